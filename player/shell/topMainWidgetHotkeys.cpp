// The global hot keys of the main window and the hot-key pop-up: act and material
// steps, pause, act choice by number and moves of the output window onto other
// monitors, all while the screens play.
#include "topMainWidget.h"

#include "DlgHotkeysAwoke.h"
#include "GlobalShortcut.h"
#include "IBackgroundMusic.h"
#include "controlEditWidget.h"
#include "playback/Act.h"
#include "playback/DisplayDevice.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>

#include <algorithm>

namespace {

// Pixels kept free between the pop-up and the right and bottom edges of the primary screen.
constexpr int kPopupRightMargin = 20;
constexpr int kPopupBottomMargin = 50;

// The key text is parsed by QKeySequence. The table stands outside the class, so each slot named
// in it must be public and take no arguments.
struct HotkeyRow {
    const char* key;
    void (topMainWidget::*slot)();
};

// In the order of registration.
const HotkeyRow kHotkeys[] = {
    {"Ctrl+F12", &topMainWidget::toggleF12Visibility},
    {"Ctrl+Up", &topMainWidget::toggleUpVisibility},
    {"Ctrl+Down", &topMainWidget::toggleDownVisibility},
    {"Ctrl+PgUp", &topMainWidget::togglePgUpVisibility},
    {"Ctrl+PgDown", &topMainWidget::togglePgDwnVisibility},
    {"Pause", &topMainWidget::togglePauseVisibility},
    {"Ctrl+1", &topMainWidget::toggleCtr1Visibility},
    {"Ctrl+2", &topMainWidget::toggleCtr2Visibility},
    {"Ctrl+3", &topMainWidget::toggleCtr3Visibility},
    {"Ctrl+4", &topMainWidget::toggleCtr4Visibility},
    {"Ctrl+5", &topMainWidget::toggleCtr5Visibility},
    {"Ctrl+6", &topMainWidget::toggleCtr6Visibility},
    {"Ctrl+7", &topMainWidget::toggleCtr7Visibility},
    {"Ctrl+8", &topMainWidget::toggleCtr8Visibility},
    {"Ctrl+9", &topMainWidget::toggleCtr9Visibility},
    {"Ctrl+F1", &topMainWidget::toggleCtrF1Visibility},
    {"Ctrl+F2", &topMainWidget::toggleCtrF2Visibility},
    {"Ctrl+F3", &topMainWidget::toggleCtrF3Visibility},
    {"Ctrl+F4", &topMainWidget::toggleCtrF4Visibility},
    {"Ctrl+F5", &topMainWidget::toggleCtrF5Visibility},
    {"Ctrl+F6", &topMainWidget::toggleCtrF6Visibility},
    {"Ctrl+F7", &topMainWidget::toggleCtrF7Visibility},
    {"Ctrl+F8", &topMainWidget::toggleCtrF8Visibility},
};

} // namespace

void topMainWidget::registerGlobalHotkeys()
{
    registerGlobalHotkeys(hotkeys::systemHotkeyBackend());
}

// Gives every table row a shortcut object with this window as parent. A second call would add a
// second set beside the first.
void topMainWidget::registerGlobalHotkeys(hotkeys::IHotkeyBackend& backend)
{
    for (const HotkeyRow& row : kHotkeys) {
        auto* shortcut = new hotkeys::GlobalShortcut(backend, this);
        // Connected before the key is set, so the first press already finds its slot.
        connect(shortcut, &hotkeys::GlobalShortcut::activated, this, row.slot);
        // A key another program holds stays without effect; nothing is reported.
        shortcut->setShortcut(QKeySequence(QLatin1String(row.key)));
    }
}

// Before first use there is no pop-up object; that counts as hidden, and showHotkeyPopup creates
// it.
void topMainWidget::toggleF12Visibility()
{
    if (m_hotkeyPopup && m_hotkeyPopup->isVisible())
        m_hotkeyPopup->hide();
    else
        showHotkeyPopup();
}

// Unlike Ctrl+F12 this never hides: a visible pop-up is filled and placed again.
void topMainWidget::slotShowHotkeysAwoke()
{
    showHotkeyPopup();
}

// Makes the pop-up on first use and keeps it for later calls, so m_clock must be set by then.
void topMainWidget::showHotkeyPopup()
{
    if (!m_hotkeyPopup)
        m_hotkeyPopup = std::make_unique<DlgHotkeysAwoke>(nullptr, *m_clock);
    // The names size the pop-up: they come before it is placed.
    m_hotkeyPopup->setPlayInfo(currentActInfo());
    // The primary screen need not lie at the desktop's origin; without any screen the
    // pop-up stays where it was.
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        const QRect screen = primary->geometry();
        // On a 1920x1080 primary screen at (1920, 0), a 300x200 pop-up goes to x = 1920 + 1920 -
        // 300 - 20 = 3520 and y = 0 + 1080 - 200 - 50 = 830.
        m_hotkeyPopup->move(screen.x() + screen.width() - m_hotkeyPopup->width() - kPopupRightMargin,
                            screen.y() + screen.height() - m_hotkeyPopup->height() - kPopupBottomMargin);
    }
    m_hotkeyPopup->popUp();
}

void topMainWidget::stepMaterials(bool forward)
{
    if (!m_playing || !m_currentDevice)
        return;
    // Stored before the null check: a screen without a current act clears m_steppedAct instead of
    // leaving the act of an earlier press in it.
    m_steppedAct = m_currentDevice->currentAct();
    if (!m_steppedAct)
        return;
    if (forward)
        m_steppedAct->nextMaterial();
    else
        m_steppedAct->previousMaterial();
}

void topMainWidget::toggleUpVisibility()
{
    stepMaterials(false);
}

void topMainWidget::toggleDownVisibility()
{
    stepMaterials(true);
}

void topMainWidget::togglePgUpVisibility()
{
    if (m_playing && m_currentDevice)
        stepScreen(m_currentDevice, false);
}

void topMainWidget::togglePgDwnVisibility()
{
    if (m_playing && m_currentDevice)
        stepScreen(m_currentDevice, true);
}

// The current act decides between pause and resume, but the call goes to the whole screen. Without
// a current act the screen counts as not paused and gets pause().
void topMainWidget::togglePauseVisibility()
{
    if (!m_playing || !m_currentDevice)
        return;
    Act* act = m_currentDevice->currentAct();
    if (act && act->isPaused())
        m_currentDevice->resume();
    else
        m_currentDevice->pause();
    // The music follows the screen: paused music resumes, playing music pauses.
    if (m_musicPlayer && m_musicPlayer->isPlaying())
        m_musicPlayer->togglePause();
}

void topMainWidget::playActByNumber(int number)
{
    if (!m_playing || !m_currentDevice)
        return;
    m_actScratchList = TimedActChoice::actsOf(m_currentDevice);
    // The top act is not counted.
    const bool topAct = std::any_of(m_actScratchList.begin(), m_actScratchList.end(),
                                    [](Act* act) { return act->data().bGlobal; });
    // The offset takes the top act to be first in the list. With it and three other acts, number 3
    // gives index 3, the last of four, and number 4 is ignored. Without a top act, number 3 gives
    // index 2.
    const size_t index = static_cast<size_t>(number - 1 + (topAct ? 1 : 0));
    if (index >= m_actScratchList.size())
        return;
    Act* act = m_actScratchList[index];
    // An act that is not stopped is left as it is rather than started again, and one without
    // content is ignored.
    if (!act->isStopped() || !act->hasContent())
        return;
    m_currentDevice->play(act, false);
    m_actMusicPending = false;
    m_editWidget->setCurrentAct(act);
    playActMusic(act);
}

void topMainWidget::toggleCtr1Visibility() { playActByNumber(1); }
void topMainWidget::toggleCtr2Visibility() { playActByNumber(2); }
void topMainWidget::toggleCtr3Visibility() { playActByNumber(3); }
void topMainWidget::toggleCtr4Visibility() { playActByNumber(4); }
void topMainWidget::toggleCtr5Visibility() { playActByNumber(5); }
void topMainWidget::toggleCtr6Visibility() { playActByNumber(6); }
void topMainWidget::toggleCtr7Visibility() { playActByNumber(7); }
void topMainWidget::toggleCtr8Visibility() { playActByNumber(8); }
void topMainWidget::toggleCtr9Visibility() { playActByNumber(9); }

// Takes the output back to the stored home position, whatever the monitor list holds.
void topMainWidget::toggleCtrF1Visibility()
{
    if (m_playing)
        moveOutput(m_homePos);
}

// Monitors count from 1 in the order of m_monitors, so number must be at least 1: number 2 reads
// entry 1 and needs two entries. A number past the end does nothing, and neither does one that
// names the primary monitor.
void topMainWidget::moveOutputToMonitor(int number)
{
    if (!m_playing || !m_outputWindow || m_monitors.size() < number)
        return;
    const MonitorInfo& monitor = m_monitors[number - 1];
    if (!monitor.primary)
        moveOutputOnto(monitor);
}

void topMainWidget::toggleCtrF2Visibility() { moveOutputToMonitor(2); }
void topMainWidget::toggleCtrF3Visibility() { moveOutputToMonitor(3); }
void topMainWidget::toggleCtrF4Visibility() { moveOutputToMonitor(4); }
void topMainWidget::toggleCtrF5Visibility() { moveOutputToMonitor(5); }
void topMainWidget::toggleCtrF6Visibility() { moveOutputToMonitor(6); }
void topMainWidget::toggleCtrF7Visibility() { moveOutputToMonitor(7); }
void topMainWidget::toggleCtrF8Visibility() { moveOutputToMonitor(8); }
