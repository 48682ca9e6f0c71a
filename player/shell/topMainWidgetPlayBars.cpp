// The two play bars of the main window's play area and their connections: the P7
// bar is shown, the classic bar kept hidden; both only ask, the main window plays.
#include "topMainWidget.h"

#include "P7ControlPlayWidget.h"
#include "PixelForgeProbe.h"
#include "controlEditWidget.h"
#include "controlPlayWidget.h"
#include "menuWidget.h"

#include <QGridLayout>

// Has to run before createClassicBar, which ends by showing m_p7ControlBar, and after m_menu was
// made, because two of the signals are connected to the menu directly.
void topMainWidget::createP7Bar()
{
    // The bar gets a function instead of a value, so it reads m_playing as it is at the moment of
    // asking.
    auto* bar = new P7ControlPlayWidget(ui.widget_play, playerRendererProbe(), [this] { return m_playing; });
    ui.playLayout->addWidget(bar, 0, 0);
    m_p7ControlBar = bar;
    // The same object under a second pointer: play control reaches the bar through m_p7Bar for the
    // play state and the text of the screen button.
    m_p7Bar = bar;
    using Bar = P7ControlPlayWidget;
    connect(bar, &Bar::signalOpenRecordSetting, this, &topMainWidget::slotOpenRecordSetting);
    connect(bar, &Bar::signalAllScreenPlay, this, &topMainWidget::allScreenPlay);
    connect(bar, &Bar::signalAllScreenPause, this, &topMainWidget::allScreenPause);
    connect(bar, &Bar::signalAllScreenContinue, this, &topMainWidget::allScreenContinue);
    // allScreenStop has two overloads; qOverload<> picks the one without arguments, since the
    // signal brings no fromExit flag.
    connect(bar, &Bar::signalAllScreenStop, this, qOverload<>(&topMainWidget::allScreenStop));
    connect(bar, &Bar::signalPlayNext, this, &topMainWidget::playNextAct);
    connect(bar, &Bar::signalPlayPrevious, this, &topMainWidget::playPrevAct);
    connect(bar, &Bar::signalShowOrHideScreen, this, &topMainWidget::allScreenVisible);
    connect(bar, &Bar::signalNewProject, m_menu, &menuWidget::newProject);
    connect(bar, &Bar::signalSaveProject, m_menu, &menuWidget::slotDefaultSave);
    connect(bar, &Bar::signalNewSimpleTxtDlg, this, &topMainWidget::insertSimpleTextWindow);
    connect(bar, &Bar::signalNewColorTextDlg, this, &topMainWidget::insertColoredTextWindow);
    connect(bar, &Bar::signalNewCommonDlg, this, &topMainWidget::insertWindow);
    connect(bar, &Bar::signalPlayerMinimize, this, &topMainWidget::soltEditPlayerMinimize);
    connect(bar, &Bar::signalNewNoticeDlg, this, &topMainWidget::slotNewNoticeDlg);
    connect(bar, &Bar::signalInsertPPT, this, &topMainWidget::insertTempPPt);
    connect(bar, &Bar::signalInsertScore, this, &topMainWidget::CreateSportScore);
    connect(bar, &Bar::signalInsertGlobalFile, this, &topMainWidget::slotInsertGlobalFile);
}

// Puts the classic bar into the same grid cell as the P7 bar, so one of the two has to be hidden.
void topMainWidget::createClassicBar()
{
    auto* bar = new controlPlayWidget(ui.widget_play);
    ui.playLayout->addWidget(bar, 0, 0);
    m_classicBar = bar;
    // Although the bar is hidden, play control still calls beginRecord through m_playBar when it
    // stops, pauses or continues a recording. Leaving the bar out would cut that path.
    m_playBar = bar;
    using Bar = controlPlayWidget;
    connect(bar, &Bar::allPlaySignal, this, &topMainWidget::allScreenPlay);
    connect(bar, &Bar::allStopSignal, this, qOverload<>(&topMainWidget::allScreenStop));
    connect(bar, &Bar::signalChangePlayMode, this, &topMainWidget::slotChangePlayMode);
    connect(bar, &Bar::prevActPlaySignal, this, &topMainWidget::playPrevAct);
    connect(bar, &Bar::nextActPlaySignal, this, &topMainWidget::playNextAct);
    // This pauses the acts and leaves the frame output on, whereas the pause of the P7 bar goes
    // through allScreenPause, which switches the output off first.
    connect(bar, &Bar::pauseAllSignal, this, &topMainWidget::pauseAllActs);
    connect(bar, &Bar::continueAllSignal, this, &topMainWidget::continueAllActs);
    connect(bar, &Bar::allScreenVisibleSignal, this, &topMainWidget::allScreenVisible);
    // Runs the other way: the window reports its play status to the bar.
    connect(this, &topMainWidget::playStatusChanged, bar, &Bar::changePlayStatus);
    connect(bar, &Bar::signalPauseOrContinue, this, &topMainWidget::pauseRecord);
    connect(bar, &Bar::signalStopRecord, this, &topMainWidget::stopRecord);
    connect(this, &topMainWidget::updataLCDTime, bar, &Bar::slotUpdataLCDTime);
    connect(bar, &Bar::signalPauseTimer, this, &topMainWidget::freezeFrameTimer);
    bar->hide();
    m_p7ControlBar->show();
}
