#pragma once

#include "IP7Bar.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <memory>

class IRendererProbe;
class QAction;
class QFrame;
class QGridLayout;
class QLabel;
class QMenu;
class QToolButton;

// The play bar the main window shows: square buttons with a caption under each. Its
// stopped face offers the editing commands (new project, save, the three new-window
// buttons) and the play controls; its playing face trades the editing commands for
// the insert menu and the minimise button. Every button emits a signal the main
// window carries out; the bar keeps only the look of its play button, which changes
// when the main window reports that it plays. GUI thread only.
class P7ControlPlayWidget : public QWidget, public IP7Bar {
    Q_OBJECT
public:
    // probe: whether the effect renderer can draw coloured text. playing: whether the
    // main window plays, read after each play, pause and continue.
    P7ControlPlayWidget(QWidget* parent, IRendererProbe& probe, std::function<bool()> playing);
    ~P7ControlPlayWidget() override;

    void setPlayState(int state) override;
    void setScreenButtonText(bool hideText) override;

    // The buttons and their captions, in the order of the bar's table.
    const QList<QWidget*>& buttons() const { return m_buttons; }
    const QList<QWidget*>& labels() const { return m_labels; }
    QMenu* insertMenu() const { return m_insertMenu; }
    bool isIdle() const { return m_idle; }
    bool screensRunning() const { return m_screensRunning; }

signals:
    void signalNewProject();
    void signalSaveProject();
    void signalNewPragram();
    void signalNewSimpleTxtDlg();
    void signalNewColorTextDlg();
    void signalNewCommonDlg();
    void signalNewNoticeDlg();
    void signalPlayPrevious();
    void signalAllScreenPlay();
    void signalAllScreenPause();
    void signalAllScreenContinue();
    void signalAllScreenStop();
    void signalPlayNext();
    void signalPlayerMinimize();
    void signalOpenRecordSetting();
    void signalShowOrHideScreen();
    void signalInsertPPT();
    void signalInsertScore();
    void signalInsertGlobalFile();
    void signalInsertGlobalImage();
    void signalInsertGlobalVideo();

public slots:
    void slotPlayOrPause();
    void slotAllScreenStop();
    void slotInsertTempMedia();

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Form;
    void makeInsertMenu();
    void retranslateMenu();
    // The play button's icon (a file of the bar's icon folder) and tool tip.
    void setPlayButton(const char* icon, const QString& toolTip);
    void showFace(bool playing);

    std::unique_ptr<Form> ui;
    QList<QWidget*> m_buttons;
    QList<QWidget*> m_labels;
    QMenu* m_insertMenu = nullptr;
    QAction* m_noticeAction = nullptr;
    QAction* m_pptAction = nullptr;
    QAction* m_scoreAction = nullptr;
    QAction* m_fileAction = nullptr;
    bool m_colourTextSupported = true;
    bool m_idle = true;
    bool m_screensRunning = false;
    // The show/hide caption's last state: true for the hide text.
    bool m_screenButtonHides = true;
    std::function<bool()> m_playing;
};
