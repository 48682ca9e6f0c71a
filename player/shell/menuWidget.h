#pragma once

#include "ItemType.h"
#include "ProjectState.h"
#include "menuWidgetForm.h"

#include <QList>
#include <QPixmap>
#include <QWidget>

class IMenuHost;
class IRendererProbe;
class QAction;
class QMenu;
class QMenuBar;

namespace dialogs {
class IDialogs;
}

// The title bar of the player's frameless main window: icon, title, the menu bar
// with every command of the player, and the minimise and close buttons. It owns the
// open project's state and runs the project commands (new, open, save, save as,
// add template); the other entries go to the main window's slots.
class menuWidget : public QWidget {
    Q_OBJECT
public:
    // The renderer's OpenGL version decides whether the coloured-text entries exist.
    menuWidget(QWidget* parent, IMenuHost& host, dialogs::IDialogs& dialogs, IRendererProbe& probe);
    ~menuWidget() override;

    // Connects every entry: the project commands here, the others to the main
    // window's slots of the same names. Called after the program tree exists; a
    // second call adds no connection.
    void connectMenus(QObject* hub);

    // Where the project commands ask their questions from now on.
    void setDialogs(dialogs::IDialogs& dialogs) { m_dialogs = &dialogs; }

    ProjectState& projectState() { return m_state; }
    bool needsSaving() const { return m_state.needsSaving(); }
    QString projectPath() const { return m_state.projectPath(); }
    QString lastLoadedPath() const { return m_state.lastLoadedPath(); }
    void setProjectPath(const QString& path) { m_state.setProjectPath(path); }
    // Save Project where it writes without asking; a program that belongs to no file
    // is not saved (logged).
    bool saveWithoutAsking();
    // Save Project as; false when cancelled or nothing could be written.
    bool saveUnderChosenName();
    // Kind 39 loads a template act; any other kind a project file. False when
    // nothing could be loaded.
    bool loadProjectFile(const QString& path, int kind);
    // 0 English, 1 Chinese, 2 traditional Chinese; other values change nothing.
    void setMenuBarWidth(int language);
    // The start settings and the screen layout into the data folder; the two values
    // are those of the screen-size dialog and change nothing here.
    void saveSettingsAndLayout(bool changed, int screenIndex);
    void setCloseDisabled(bool disabled);
    bool openGLEntries() const { return m_openGLEntries; }

    QMenuBar* menuBar() const { return m_menuBar; }
    // The entry with this (untranslated) text; null when there is none.
    QAction* action(const QString& text) const;
    QPushButton* minimizeButton() const { return ui.pBtn_min; }
    QPushButton* closeButton() const { return ui.pBtn_close; }
    QWidget* menuArea() const { return ui.widget_menubar; }

signals:
    void signalPlayerMinimize();
    void signalPlayerClose();
    void signalBackupProject();
    void signalExportProjectToUSB();
    void buttonsEnable(bool on);
    void removeAll();
    void stopLEDTimer();
    void signalAddNewCommonActWindow();
    void refreshTree();
    void disableAllSettingPanel();
    // The language numbers of setMenuBarWidth.
    void signalChangeLanguage(int language);
    void signalChangeSkin(int theme);

public slots:
    void newProject();
    void openPro();
    void slotDefaultSave();
    void saveas();
    void open();
    void about();
    void slotLanguageChanged();
    void slotSkinChanged();
    void slotScreenDisplayTest();
    void slotEnableMenuByItemType(ItemType kind);
    void slotSetProjectNewest() { m_state.setSaved(false); }
    void slotExistNewest(bool saved) { m_state.setSaved(saved); }
    // The program tree's resource-menu switch; the menu keeps its entries as they are.
    void disableResourceMenu(bool) {}

protected:
    void changeEvent(QEvent* event) override;

private:
    // Save Project: the project's own file, or the default project for a new one; a
    // program that belongs to no file asks for one as Save Project as does. False
    // when nothing was saved (cancelled, or reported).
    bool saveToDefaultTarget();
    struct Entry;
    static const QList<Entry>& entries();

    void setUpLook();
    // The title label as wide as its text, at least the form's width.
    void fitTitle();
    void buildMenus();
    QMenu* menuOf(const Entry& entry);
    void retranslateMenus();
    // Asks whether to save the current project first; false when the user cancels.
    bool offerToSave();
    // Saves to the file and makes it the project's; false, with a warning, when the
    // program could not be written.
    bool saveTo(const QString& target);
    void startFirstAct();
    QString sourceTextOfSender() const;

    menuWidgetForm ui;
    IMenuHost& m_host;
    dialogs::IDialogs* m_dialogs;
    QMenuBar* m_menuBar = nullptr;
    // Menus and submenus with their untranslated titles.
    QList<QPair<QMenu*, const char*>> m_menus;
    QList<QAction*> m_actions;
    QPixmap m_logo;
    ProjectState m_state;
    bool m_openGLEntries = true;
};
