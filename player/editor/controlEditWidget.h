#pragma once

#include <vector>

#include "ItemType.h"
#include "controlEditWidgetForm.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class Act;
class ActContent;
class ColorLedScreen;
class CommonDlgAttrWidget;
class CopyAndPaste;
class DisplayDevice;
class DisplayDeviceManager;
class DisplayScreenWidget;
class EditorClipboardHost;
class FragmentAttrWidget;
class IRendererProbe;
class Material;
class OfficeInterFace;
class QProgressBar;
class QTreeWidgetItem;
struct FragmentData;
struct MaterialBase;

// The program tree pane of the main window: for the screen chosen in its combo, the
// screen's programs (acts) and under each its windows. It holds the editor's
// current selection in two independent pairs, the current top act and top window
// (those of the screen's global act) and the current normal act and window, and
// shows the program attribute panel or the window attribute editor for the node
// clicked. The tree is rebuilt from the model; nodes carry uid, kind and object.
//
// The pane reaches the main window, its screens and views only through
// topMainWidget::instance(). Everything runs on the GUI thread.
class controlEditWidget : public QWidget {
    Q_OBJECT
public:
    // Probes the player's renderer library.
    explicit controlEditWidget(QWidget* parent = nullptr);
    // Probes through the given renderer probe.
    controlEditWidget(QWidget* parent, IRendererProbe& probe);
    ~controlEditWidget() override;

    void setCurrentAct(Act* act);
    void setCurrentWindow(ActContent* window);
    // The record of a material: the material that owns it becomes current, for the
    // kinds the editor edits.
    void setCurrentMaterial(MaterialBase* record);
    Act* currentAct() const { return m_currentAct; }
    Act* currentTopAct() const { return m_currentTopAct; }
    ActContent* currentWindow() const { return m_currentWindow; }
    ActContent* currentTopWindow() const { return m_currentTopWindow; }
    Material* currentMaterial() const { return m_currentMaterial; }
    // The edited window: the current top window when it alone is set, the current
    // window when it alone is set, otherwise the window editor's window, failing
    // that the current top window.
    ActContent* editedWindow() const;
    // The edited window, else the last window of the current screen's last act.
    ActContent* currentOrLastWindow() const;
    // The edited window's size; 256 x 128 when there is none.
    QSize currentWindowSize() const;
    // False when the renderer cannot draw OpenGL 1.20 effects: no coloured text then.
    bool openglEffects() const { return m_openglEffects; }

    FragmentAttrWidget* fragmentAttrWidget() const { return m_fragmentPanel; }
    CommonDlgAttrWidget* commonDlgAttrWidget() const { return m_windowPanel; }
    CopyAndPaste* copyAndPaste() const { return m_copyAndPaste.get(); }

    void hideWindowPanel();
    void setAttributePanelFramed(bool framed);
    // Called by the window editor when it loads a window.
    void setEditedWindow(ActContent* window);
    // The windows of the act that holds this window, in the act's order; empty without an act.
    std::vector<ActContent*> findSiblingWindows(ActContent* window) const;
    void showCurrentWindowAttributes();
    void showWindowSelections(DisplayScreenWidget* view, bool highlight);
    void refreshCurrentNode();
    void clearAttributePanels();
    void clearAll();
    void setRemoveItemButtonDisabled(bool disabled);
    void forwardVideoProgress(int playTime, Material* material);
    // Sets the combo's index without choosing the screen.
    void setScreenComboIndex(int index);

    // The "Path" value of a registry key; empty when the key or value is missing.
    static QString readAppPathValue(const QString& key);
    static QString removeLineBreaks(const QString& text);
    // The kind of a file that can be inserted over the screens, by its suffix:
    // 20 Flash, 21 video, 14 GIF, 11 picture, 0 any other.
    static int checkSuffixType(const QString& suffix);

public slots:
    void initSystem();
    void slotRefershTree(QTreeWidgetItem* reselect = nullptr);
    void slotChangeFragmentAttributes(FragmentData* data);
    void slotChangeWindowAttributes(ActContent* window);
    void slotClickedNode(QTreeWidgetItem* node, int column);
    void insertComboxItem(QList<DisplayDevice*>* screens);
    void insertComboxItem(QList<ColorLedScreen*>* screens);
    void slotRemoveComboxItem(int index);
    void slotComboxSelected(int index);
    void slotEnableButtons(bool on);
    void slotDisableAllSettingPanel();
    void slotSetSelections();
    void slotProgropbarValue(int value);
    void slotTextedit(QString) {}
    void slotSetTextedit(QString, int) {}
    // The window editor's level list chose a stacking place for the edited window;
    // reordering the act's windows is not done yet.
    void changeSpacialWindowLevel(int) {}

signals:
    void changeSaveFlag();
    void signalProgropbarValue(int value);
    void signalTextedit(QString text);
    void signalSetTextedit(QString text, int value);
    void signalDisableResourceMenu(bool disable);
    void signalClickTreeNodeType(ItemType kind);
    // A window moved in its act's order; the window editor shows its new level.
    void signalSorted(ActContent* window);

protected:
    void changeEvent(QEvent* event) override;

private:
    // A screen's combo entry: its name, cut to three characters from four on, and the number.
    struct ScreenEntry {
        QString name;
        int screenId;
    };

    void translateKindNames();
    void probeRenderer(IRendererProbe& probe);
    void makePanels(IRendererProbe& probe);
    void setUpTree();
    void connectSignals();
    void fillScreenCombo(const QList<ScreenEntry>* screens);
    void showActWindows(DisplayScreenWidget* view, Act* act);
    void clickAct(int kind, QTreeWidgetItem* node);
    void clickWindow(QTreeWidgetItem* node);
    Material* materialOfRecord(MaterialBase* record) const;
    void remember(QTreeWidgetItem* node);
    void rememberObject(const QVariant& object);

    DisplayDeviceManager* m_deviceManager = nullptr;
    Act* m_currentTopAct = nullptr;
    Act* m_currentAct = nullptr;
    ActContent* m_currentTopWindow = nullptr;
    ActContent* m_currentWindow = nullptr;
    Material* m_currentMaterial = nullptr;
    controlEditWidgetForm ui;
    FragmentAttrWidget* m_fragmentPanel = nullptr;
    CommonDlgAttrWidget* m_windowPanel = nullptr;
    QList<ActContent*> m_shownWindows;
    // Act, GlobalAct, FileWindow, GlobalFileWindow, SimpleTextFileWindow,
    // ColoredTextFileWindow, GlobalSimpleTextFileWindow, GlobalColoredTextFileWindow, TempletAct.
    std::array<QString, 9> m_kindNames;
    QProgressBar* m_progressBar = nullptr;
    // A detached copy of the node last clicked: only its uid or object is used.
    std::unique_ptr<QTreeWidgetItem> m_lastClickedNode;
    std::unique_ptr<OfficeInterFace> m_officeInterface;
    std::unique_ptr<EditorClipboardHost> m_clipboardHost;
    std::unique_ptr<CopyAndPaste> m_copyAndPaste;
    QList<QTreeWidgetItem*> m_selectedItems;
    bool m_openglEffects = true;
};

// Shows the main window's current screen view, with highlight switches on its
// window marks, and makes the window its current window.
void showWindowSelection(ActContent* window, bool highlight);
