#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class CButton;
class CheckProcess;
class QCheckBox;
class QProgressBar;
class QTranslator;
class ToolsListview;
namespace localsocket {
class LocalServer;
}

// The checker's one window: a progress bar, the list of the eleven checks with
// their states and actions, the "check at start" flag box (the flag file
// "validate.kvck" in the documents folder) and the ReCheck and Close buttons.
// The player switches its language and theme through 4-byte records on the local
// socket "ToolsCheckServer". Checks and actions run in the GUI thread, so the
// window does not repaint until they return. Its translators (its own texts and
// Qt's) are installed in the application while the window lives.
class ToolsListPanel : public QWidget {
    Q_OBJECT
public:
    explicit ToolsListPanel(CheckProcess& checks, QWidget* parent = nullptr);
    ~ToolsListPanel() override;

    // The language the checker starts in (0 English, 1 simplified, 2 traditional
    // Chinese): the highest of the flag files "0.kvjudg" .. "2.kvjudg" in the
    // documents folder, simplified Chinese without one.
    static int languageFromFlagFiles();
    // The translation files of a language that exist: the checker's own (there is
    // none of traditional Chinese: its source texts show), then Qt's, which English,
    // Qt's source language, does without.
    static QStringList translationFiles(int language);

    // Listens for the player's records; false when the socket cannot be had.
    bool listenForPlayer();
    void layoutIn(const QRect& rect);
    void runChecks();
    void switchLanguage(int language);
    void changeTheme(int theme);

    int language() const { return language_; }
    ToolsListview* list() const { return list_; }
    QProgressBar* progressBar() const { return progressBar_; }
    QCheckBox* flagBox() const { return flagBox_; }
    CButton* recheckButton() const { return recheckButton_; }
    CButton* closeButton() const { return closeButton_; }

public slots:
    void slotFlagChanged(int state);
    void slotClose();
    // Ends the program whatever window is open: a message box waiting for the user
    // returns as if closed, and the window closes. From then on no check runs and
    // no row's action starts.
    void quit();
    void slotItemClicked(int index);
    void slotRecheck();
    // One whole 4-byte record of the player.
    void socketReadyReadHandler(const QByteArray& record);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The start place on a desktop too small for it would cut the window: the
    // first showing moves it in, frame and all.
    void showEvent(QShowEvent* event) override;

private:
    // The checker's texts and Qt's own in the language.
    void installTranslation(int language);
    // The window's title, flag box and buttons in the installed language.
    void retranslate();
    void buildUi();
    // The flag box as wide as its text.
    void fitFlagBox();
    CButton* makeButton();
    void applyStyleSheet(const QString& name);
    void addRow(int kind, const char* title, const QString& value, int state);
    void showProgress(int progress);
    void acceptPlayer();

    CheckProcess& checks_;
    // A translator takes itself out of the application when it goes.
    std::vector<std::unique_ptr<QTranslator>> translators_;
    int language_ = 1;
    QString flagPath_;
    int progress_ = 0;
    bool placed_ = false;
    // Set by quit: the checks take seconds, which a quitting program must not spend.
    bool quitting_ = false;
    QProgressBar* progressBar_ = nullptr;
    ToolsListview* list_ = nullptr;
    QCheckBox* flagBox_ = nullptr;
    CButton* recheckButton_ = nullptr;
    CButton* closeButton_ = nullptr;
    localsocket::LocalServer* server_ = nullptr;
};
