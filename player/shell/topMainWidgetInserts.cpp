// Content the operator puts over the running screens from the main window:
// inserted files, the notice, a temporary PowerPoint show and the score board,
// and the music slots that decide when an act's music plays.
#include "topMainWidget.h"

#include "ControlScheduling.h"
#include "DisplayRefreshSetting.h"
#include "DisplayScreenWidget.h"
#include "DlgScoreManager.h"
#include "HubScoreBoardHost.h"
#include "IBackgroundMusic.h"
#include "InsertFileDialog.h"
#include "WindowPlacement.h"
#include "NoticeSettingWidget.h"
#include "PlayLogWidget.h"
#include "PlayPPTWidget.h"
#include "TimingCommandWidget.h"
#include "controlEditWidget.h"
#include "overlay/MaterialSpots.h"
#include "overlay/Notice.h"
#include "overlay/PPTPlayer.h"
#include "playback/DisplayDevice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

MaterialSpots* topMainWidget::insertSpots()
{
    if (!m_spots && m_deviceManager && m_deviceManager->engine()) {
        m_ownSpots = std::make_unique<MaterialSpots>(*m_deviceManager->engine());
        m_spots = m_ownSpots.get();
    }
    return m_spots;
}

DisplayDevice* topMainWidget::screenOfNumber(int screen) const
{
    return screen >= 1 && screen <= m_deviceList.size() ? m_deviceList.at(screen - 1) : nullptr;
}

void topMainWidget::attachInsertScreens(int screen)
{
    if (screen == -1) {
        for (DisplayDevice* device : qAsConst(m_deviceList))
            m_spots->attachDevice(device);
    } else if (DisplayDevice* device = screenOfNumber(screen)) {
        m_spots->attachDevice(device);
    }
}

void topMainWidget::slotInsertGlobalFile()
{
    m_insertedFiles.clear();
    if (MaterialSpots* spots = insertSpots())
        spots->setFileSource(&m_insertedFiles);
    if (!m_insertDialog) {
        m_insertDialog = new InsertFileDialog;
        m_insertDialog->setDialogs(*m_dialogs);
        connect(m_insertDialog, &InsertFileDialog::signalInsertPlayFile, this, &topMainWidget::slotStartInsertPlayFile);
        connect(m_insertDialog, &InsertFileDialog::signalStopPlayFile, this, &topMainWidget::slotStopInsertPlayFile);
        connect(m_insertDialog, &InsertFileDialog::signalInsertSingleFile, this, &topMainWidget::slotSpotsItemPlay);
    }
    m_insertDialog->setScreenList(screenIdList());
    if (m_insertDialog->exec() == 0)
        slotStopInsertPlayFile();
}

void topMainWidget::slotStartInsertPlayFile()
{
    if (!m_insertDialog)
        return;
    slotStopInsertPlayFile();
    m_insertScreen = m_insertDialog->currentScreenIndex();
    const QString first = m_insertedFiles.start(m_insertDialog->fileList());
    if (first.isEmpty())
        return;
    showInsertedFile(controlEditWidget::checkSuffixType(QFileInfo(first).suffix()), QDir::toNativeSeparators(first),
                     m_insertScreen, true);
}

void topMainWidget::slotStopInsertPlayFile()
{
    if (!m_insertDialog || !m_spots)
        return;
    m_insertScreen = m_insertDialog->currentScreenIndex();
    // Every screen that took the inserted content gets its own picture back, not
    // the one the dialog's list shows now: another may have been chosen since.
    m_spots->detachDevice(nullptr);
    m_insertedFiles.clear();
}

void topMainWidget::slotSpotsItemPlay(QString path)
{
    if (!m_spots || path.isEmpty())
        return;
    m_insertedFiles.repeat(path);
    if (m_insertDialog)
        m_insertScreen = m_insertDialog->currentScreenIndex();
    showInsertedFile(controlEditWidget::checkSuffixType(QFileInfo(path).suffix()), path, m_insertScreen, true);
}

void topMainWidget::showInsertedFile(int type, const QString& path, int screen, bool attach)
{
    if (!m_spots)
        return;
    if (attach)
        attachInsertScreens(screen);
    m_spots->showFile(path, type);
}

QStringList topMainWidget::screenIdList()
{
    rebuildDeviceList();
    QStringList numbers;
    for (const DisplayDevice* screen : qAsConst(m_deviceList))
        numbers << QString::number(screen->data().screenId);
    return numbers;
}

QStringList topMainWidget::screenNameList()
{
    rebuildDeviceList();
    QStringList names;
    for (const DisplayDevice* screen : qAsConst(m_deviceList))
        names << nameOf(*screen);
    return names;
}

Notice* topMainWidget::ledNotice()
{
    if (!m_notice && m_deviceManager) {
        m_ownNotice = std::make_unique<Notice>(*m_deviceManager);
        m_notice = m_ownNotice.get();
    }
    return m_notice;
}

void topMainWidget::ensureNoticeDialog()
{
    ledNotice();
    if (m_noticeDialog || !m_currentDevice || !m_notice)
        return;
    const LEDScreenData& screen = m_currentDevice->data();
    m_noticeDialog = new NoticeSettingWidget(nullptr, screen.screenWidth, screen.screenHeight);
    m_noticeDialog->setDialogs(*m_dialogs);
    qRegisterMetaType<NotifyData*>("NotifyData*");
    connect(m_noticeDialog, &NoticeSettingWidget::signalDataChanged, this, &topMainWidget::NotifyWindowDataChanged);
    connect(m_noticeDialog, &NoticeSettingWidget::positionChanged, this, &topMainWidget::NotifyWindowPositionChanged);
    connect(m_noticeDialog, &NoticeSettingWidget::signalStopNotice, this, &topMainWidget::slotStopNotify);
    m_notice->windowData().width = screen.screenWidth;
    m_notice->textData().simpletext = tr("Korvane LED Control System").toStdString();
    m_noticeDialog->setNotifyData(&m_notice->notifyData());
    m_noticeDialog->raise();
    m_noticeDialog->show();
}

void topMainWidget::slotNewNoticeDlg()
{
    ensureNoticeDialog();
    if (!m_noticeDialog || !m_currentDevice)
        return;
    const LEDScreenData& screen = m_currentDevice->data();
    m_noticeDialog->setScreenSize(screen.screenWidth, screen.screenHeight);
    m_noticeDialog->setNotifyData(&m_notice->notifyData());
    m_noticeDialog->setScreenList(screenIdList());
    if (m_outputWindow)
        placeBesideContainer(m_noticeDialog);
    m_noticeDialog->raise();
    m_noticeDialog->show();
    // Beside the screens, as far as the desktop reaches.
    WindowPlacement::moveIntoDesktop(m_noticeDialog);
}

// The model's screen position for the screen number chosen in the notice window (-1 all).
int topMainWidget::noticeTarget() const
{
    const int number = m_noticeDialog->currentScreenIndex();
    return number == -1 ? -1 : number - 1;
}

void topMainWidget::slotPlayNotify()
{
    if (m_noticeDialog && m_notice)
        m_notice->show(noticeTarget(), 0);
}

void topMainWidget::slotStopNotify()
{
    if (m_noticeDialog && m_notice)
        m_notice->hide(noticeTarget());
}

namespace {

// The fields of the notice window's record that the notice takes over. The window
// edits the notice's own record in place, so from may be to: the screens place
// windows by LeftBorder and TopBorder, which the window never writes.
void takeNoticeGeometry(const WindowData& from, WindowData& to)
{
    to.x = from.x;
    to.y = from.y;
    to.width = from.width;
    to.height = from.height;
    to.LeftBorder = from.x;
    to.TopBorder = from.y;
    to.orbWidth = from.orbWidth;
    to.orbHeight = from.orbHeight;
}

void takeNoticeText(const SingleLineTxtData& from, SingleLineTxtData& to)
{
    copyTextLook(from, to);
    to.simpletext = from.simpletext;
    to.FromFile = from.FromFile;
    to.FilePath = from.FilePath;
}

} // namespace

void topMainWidget::NotifyWindowDataChanged(NotifyData* data)
{
    if (!data || !m_notice)
        return;
    m_notice->hide(-1);
    NotifyData& own = m_notice->notifyData();
    takeNoticeGeometry(data->window(), own.window());
    if (data != &own)
        takeNoticeText(data->text(), own.text());
    if (m_currentScreenView)
        m_currentScreenView->hide();
    m_notice->show(m_noticeDialog ? noticeTarget() : -1, 0);
    if (m_currentScreenView)
        m_currentScreenView->show();
}

void topMainWidget::NotifyWindowPositionChanged(NotifyData* data)
{
    if (!data || !m_notice)
        return;
    takeNoticeGeometry(data->window(), m_notice->notifyData().window());
    m_notice->moveShown();
    if (m_currentScreenView)
        m_currentScreenView->update();
}

void topMainWidget::insertTempPPt()
{
    if (!m_pptWidget) {
        m_pptWidget = new PlayPPTWidget;
        m_pptWidget->setDialogs(*m_dialogs);
        connect(m_pptWidget, &PlayPPTWidget::signalStopTempPPT, this, &topMainWidget::slotStopTempPPT);
        connect(m_pptWidget, &PlayPPTWidget::signalPauseMusic, this, &topMainWidget::slotPauseMusic);
        connect(m_pptWidget, &PlayPPTWidget::signalContinueMusic, this, &topMainWidget::slotContinueMusic);
    }
    if (!m_pptPlayer && m_deviceManager)
        m_pptPlayer = std::make_unique<PPTPlayer>(*m_deviceManager);
    m_pptWidget->setPPTPlayer(m_pptPlayer.get());
    m_pptWidget->clearTempPPTList();
    m_pptWidget->show();
    m_pptWidget->raise();
}

void topMainWidget::slotStopTempPPT()
{
    if (m_pptPlayer)
        m_pptPlayer->stop();
}

void topMainWidget::CreateSportScore()
{
    if (!m_scoreDialog) {
        m_scoreBoardHost = std::make_unique<HubScoreBoardHost>(*this);
        // The board keeps the list itself, so it sees later changes of the screens.
        ControlScheduling::instance()->setScreens(&m_deviceList);
        m_scoreDialog = new DlgScoreManager(*m_scoreBoardHost, *m_dialogs);
    }
    m_scoreDialog->show();
    m_scoreDialog->raise();
}

// The presentation's Play pauses a track that plays, and its Stop resumes one that
// is paused: toggling either way would start or stop what the other did not.
void topMainWidget::slotPauseMusic()
{
    if (m_musicPlayer && m_musicPlayer->isPlaying() && !m_musicPlayer->isPaused())
        m_musicPlayer->togglePause();
}

void topMainWidget::slotContinueMusic()
{
    if (m_playing && m_musicPlayer && m_musicPlayer->isPaused())
        m_musicPlayer->togglePause();
}

void topMainWidget::deleteToolWindows()
{
    if (m_scoreDialog) {
        // Every screen given the board draws its own acts again while the list
        // still names it; only then may the board's view go, and the list with us.
        ControlScheduling* scheduler = ControlScheduling::instance();
        scheduler->stop();
        scheduler->setScreens(nullptr);
    }
    QWidget* const windows[] = {m_insertDialog,         m_noticeDialog,   m_pptWidget,          m_scoreDialog,
                                m_displayRefreshDialog, m_playLogWidget, m_timingCommandWidget};
    for (QWidget* window : windows)
        delete window;
}
