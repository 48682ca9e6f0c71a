#include "GuardProcess.h"

#include "IProcessControl.h"
#include "IpcFrame.h"
#include "LocalServer.h"
#include "LockFile.h"
#include "ProcessFunctions.h"
#include "ProcessTable.h"
#include "RecordReader.h"
#include "StartSettingsFile.h"
#include "SystemSettings.h"
#include "TimeOfDay.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcGuard, "orvexa.daemon")

const std::string kPlayerPresenceKey = "orvexa";

// Windows of the timed start, exit and restart, in milliseconds from the setting's
// time to now (start, restart) or from now to the setting's time (exit).
constexpr int kWindowFirstMs = 1;
constexpr int kWindowLastMs = 4999;
constexpr int kRestartToleranceMs = 999;

using Shots = GuardClock::Shots;

} // namespace

GuardProcess::GuardProcess(GuardSetup setup, GuardClock& clock, process::IProcessControl& processes, QObject* parent)
    : QObject(parent)
    , setup_(std::move(setup))
    , clock_(clock)
    , processes_(processes)
    , server_(new localsocket::LocalServer(this))
    , uptime_(clock.timeOfDay())
    , watchTickTimer_(clock.createTimer(Shots::Repeating, Qt::CoarseTimer, [this] { onWatchTick(); }))
    , watchCycleTimer_(clock.createTimer(Shots::Single, Qt::CoarseTimer, [this] { slotStartWatch(); }))
    , restartTimer_(clock.createTimer(Shots::Single, Qt::PreciseTimer, [this] { onRestartTimer(); }))
    , checkChangeTimer_(clock.createTimer(Shots::Single, Qt::CoarseTimer, [this] { checkChangeTimeout(); }))
    , restartWaitTimer_(clock.createTimer(Shots::Repeating, Qt::CoarseTimer, [this] { onRestartWaitTick(); }))
{
    connect(server_, &QLocalServer::newConnection, this, &GuardProcess::guardServerNewConnectionHandler);
    qCInfo(lcGuard) << "Run Guard Server ok";
    if (server_->listenOn(setup_.serverName))
        qCInfo(lcGuard) << "Guard server was Started!";
    else
        qCWarning(lcGuard) << "Guard server was UnStarted!";
    qCInfo(lcGuard) << "Operating system:" << SystemSettings::getOsName();
    watchTickTimer_->start(setup_.periods.watchTick);
    connect(this, &GuardProcess::signalStopCheckChangeThread, this, [this] { checkChangeTimer_->stop(); });
}

GuardProcess::~GuardProcess()
{
    // A connection that breaks while the daemon quits is no crash to answer.
    if (client_)
        unhookCrash(client_);
    sendPlayerFrame(IpcFrame::kDaemonQuits);
    watchTickTimer_->stop();
    QCoreApplication::processEvents(QEventLoop::AllEvents, setup_.periods.shutdownPump);
    emit signalStopCheckChangeThread();
    SetAccelerationLevel(0);
}

bool GuardProcess::isListening() const
{
    return server_->isListening();
}

// --- connections and records ---

void GuardProcess::guardServerNewConnectionHandler()
{
    qCInfo(lcGuard) << "New Connection";
    QLocalSocket* socket = server_->nextPendingConnection();
    if (!socket)
        return;
    adopt(socket);
    client_ = socket;
    emit reloadIconImage();
}

// Gives a new connection its reader and its release on close, then the hookups.
void GuardProcess::adopt(QLocalSocket* socket)
{
    auto* reader = new localsocket::RecordReader(socket, IpcFrame::recordSizes());
    connect(reader, &localsocket::RecordReader::bytesDropped, this, [](int code, int count) {
        qCWarning(lcGuard) << "Dropped" << count << "bytes at an unknown record code" << code;
    });
    // Released on close even after it was unhooked, so no closed connection lingers.
    connect(socket, &QLocalSocket::disconnected, socket, [socket] {
        qCInfo(lcGuard) << "Client disconnected";
        socket->deleteLater();
    });
    hook(socket);
}

void GuardProcess::hook(QLocalSocket* socket)
{
    connect(socket->findChild<localsocket::RecordReader*>(), &localsocket::RecordReader::recordReceived, this,
        &GuardProcess::handleRecord);
    hookCrash(socket);
}

void GuardProcess::unhook(QLocalSocket* socket)
{
    disconnect(socket->findChild<localsocket::RecordReader*>(), &localsocket::RecordReader::recordReceived, this,
        &GuardProcess::handleRecord);
    unhookCrash(socket);
}

void GuardProcess::hookCrash(QLocalSocket* socket)
{
    connect(socket, &QLocalSocket::errorOccurred, this, &GuardProcess::slotSocketError, Qt::UniqueConnection);
}

void GuardProcess::unhookCrash(QLocalSocket* socket)
{
    disconnect(socket, &QLocalSocket::errorOccurred, this, &GuardProcess::slotSocketError);
}

void GuardProcess::handleRecord(const QByteArray& record)
{
    switch (static_cast<quint8>(record.at(0))) {
    case IpcFrame::kPlayerStarted:
        watchState_ = kPlayerStarted;
        if (settings_.CrashAutoStart) {
            startWatch();
            lastHeartbeat_ = clock_.timeOfDay();
        }
        break;
    case IpcFrame::kHeartbeat:
        lastHeartbeat_ = clock_.timeOfDay();
        break;
    case IpcFrame::kNormalClose:
        watchState_ = kPlayerClosed;
        if (client_)
            unhookCrash(client_); // the coming close is no crash
        break;
    case IpcFrame::kAllStartSettings:
        applyAllStartSettings(record);
        break;
    case IpcFrame::kOneSetting:
        applyOneSetting(record);
        break;
    case IpcFrame::kUsbPlaySettings:
        applyUsbPlay(record);
        break;
    }
}

void GuardProcess::applyAllStartSettings(const QByteArray& record)
{
    settings_ = IpcFrame::readAllStartSettings(record);
    if (settings_.OnTimeReStart)
        armRestartTimer();
    else
        restartTimer_->stop();
    if (settings_.CrashAutoStart)
        startWatch();
    else if (client_)
        unhookCrash(client_);
}

void GuardProcess::applyOneSetting(const QByteArray& record)
{
    const IpcFrame::OneSetting setting = IpcFrame::readOneSetting(record);
    switch (setting.key) {
    case IpcFrame::kRestartTimeKey:
        if (setting.on == 0) {
            restartTimer_->stop();
            break;
        }
        settings_.OnTimeReStart = true;
        settings_.RestartTime = TimeOfDay::parse(setting.text);
        armRestartTimer();
        break;
    case IpcFrame::kStartTimeKey:
        if (setting.on != 0)
            settings_.StartTime = TimeOfDay::parse(setting.text);
        break;
    case IpcFrame::kExitTimeKey:
        if (setting.on != 0)
            settings_.ExitTime = TimeOfDay::parse(setting.text);
        break;
    }
}

void GuardProcess::applyUsbPlay(const QByteArray& record)
{
    settings_.USBPlay = IpcFrame::readUsbPlay(record);
    if (settings_.USBPlay)
        sendPlayerFrame(IpcFrame::kUsbPlayOn);
}

void GuardProcess::sendPlayerFrame(quint16 value)
{
    if (!client_)
        return;
    client_->write(IpcFrame::playerFrame(value));
    client_->flush();
}

// A broken connection while the crash hookup is in place: the player crashed. A
// connection that has been replaced by a newer one no longer speaks for the player.
void GuardProcess::slotSocketError(QLocalSocket::LocalSocketError error)
{
    if (sender() != client_)
        return;
    qCInfo(lcGuard) << "Client connection error" << error;
    unhook(client_);
    client_ = server_->nextPendingConnection();
    if (client_)
        adopt(client_);
    restartMainProcess();
}

// --- the player's process ---

// Another install's programs, or those of another user, are none of the daemon's business.
QVector<process::ProcessEntry> GuardProcess::processesOf(const QFileInfo& program)
{
    const QString canonical = program.canonicalFilePath();
    const QString path = canonical.isEmpty() ? program.absoluteFilePath() : canonical;
    QVector<process::ProcessEntry> ours;
    for (const process::ProcessEntry& entry : processes_.find(program.fileName()))
        if (process::ProcessTable::programPath(entry) == path)
            ours.append(entry);
    return ours;
}

QVector<process::ProcessEntry> GuardProcess::playerProcesses()
{
    return processesOf(QFileInfo(setup_.playerPath));
}

bool GuardProcess::isPlayerRunning()
{
    return !playerProcesses().isEmpty();
}

bool GuardProcess::killProcess(const QVector<process::ProcessEntry>& running, const QString& why)
{
    return !running.isEmpty() && processes_.end(running.front(), setup_.periods.endWait, why);
}

// Only the silent player's service goes with it: a configuration program the user
// opened, with its window, is left to its work and named in the log.
void GuardProcess::killPlayerAndConfigurator()
{
    killProcess(playerProcesses(), QStringLiteral("the player's heartbeat fell silent"));
    QVector<process::ProcessEntry> services;
    for (const process::ProcessEntry& entry :
         processesOf(QFileInfo(QFileInfo(setup_.playerPath).dir(), setup_.configuratorName))) {
        if (process::runsAsService(entry))
            services.append(entry);
        else
            qCInfo(lcGuard) << "The configuration program" << entry.pid << "runs with its window: left to its work";
    }
    killProcess(services, QStringLiteral("it served the player whose heartbeat fell silent"));
}

void GuardProcess::startPlayer()
{
    qCInfo(lcGuard) << "Starting the player" << setup_.playerPath;
    if (!processes_.startDetached(setup_.playerPath, {}))
        qCWarning(lcGuard) << "The player did not start";
}

void GuardProcess::restartMainProcess()
{
    if (isPlayerRunning())
        return;
    startPlayer();
    client_ = server_->nextPendingConnection();
}

void GuardProcess::autoStartMainProcess()
{
    if (!ipc::LockFile::isHeld(kPlayerPresenceKey))
        startPlayer();
}

// The player is not heard closing once unhooked: asked to exit, it counts as closed
// normally, so neither the crash hookup nor the heartbeat check brings it back.
void GuardProcess::exitMainProcess()
{
    if (!client_)
        return;
    sendPlayerFrame(IpcFrame::kExitRequest);
    unhook(client_);
    watchState_ = kPlayerClosed;
}

// --- watching ---

void GuardProcess::scheduleWatch()
{
    watchCycleTimer_->start(setup_.periods.watchCycle);
}

void GuardProcess::startWatch()
{
    if (watchState_ == kPlayerStarted)
        scheduleWatch();
}

void GuardProcess::slotStartWatch()
{
    if (watchState_ != kPlayerStarted)
        return;
    if (isPlayerRunning()) {
        if (client_)
            hookCrash(client_);
        scheduleWatch();
        sendPlayerFrame(IpcFrame::kWatching);
    }
    if (settings_.CrashAutoStart)
        checkChangeTimer_->start(setup_.periods.heartbeatCheck);
}

void GuardProcess::checkChangeTimeout()
{
    if (!settings_.CrashAutoStart)
        return;
    const QTime now = clock_.timeOfDay();
    const bool watched = watchState_ == kPlayerStarted || watchState_ == kRestartedAfterSilence;
    if (watched && TimeOfDay::msecsBetween(lastHeartbeat_, now) > setup_.periods.heartbeatSilence) {
        qCInfo(lcGuard) << "No heartbeat since" << lastHeartbeat_ << "- restarting the player";
        lastHeartbeat_ = now;
        watchState_ = kRestartedAfterSilence;
        killPlayerAndConfigurator();
        restartMainProcess();
    }
    checkChangeTimer_->start(setup_.periods.heartbeatCheck);
}

void GuardProcess::onWatchTick()
{
    const QTime now = clock_.timeOfDay();
    const int sinceStart = (TimeOfDay::msecsBetween(uptime_, now) + TimeOfDay::kDayMs) % TimeOfDay::kDayMs;
    if (sinceStart < setup_.periods.startupGrace || (!settings_.OnTimeStart && !settings_.OnTimeExit))
        return;
    // Measured across midnight: a start at 23:59:58 or an exit at 00:00:00 has its
    // window too.
    const int pastStart = TimeOfDay::msecsUntilNext(settings_.StartTime, now);
    if (settings_.OnTimeStart && pastStart >= kWindowFirstMs && pastStart <= kWindowLastMs) {
        restartMainProcess();
        return;
    }
    const int toExit = TimeOfDay::msecsUntilNext(now, settings_.ExitTime);
    if (settings_.OnTimeExit && toExit >= kWindowFirstMs && toExit <= kWindowLastMs) {
        qCInfo(lcGuard).noquote() << QStringLiteral("Timed exit at %1: asking the player to exit")
                                         .arg(settings_.ExitTime.toString(Qt::ISODate));
        exitMainProcess();
    }
}

// --- timed restart: a precise single shot at RestartTime's next occurrence ---

// Today when RestartTime is still ahead, else tomorrow: a restart time earlier in
// the day than now is not lost, and the restart just done is not done again.
void GuardProcess::armRestartTimer()
{
    if (!settings_.RestartTime.isValid())
        return;
    const int untilRestart = TimeOfDay::msecsUntilNext(clock_.timeOfDay(), settings_.RestartTime);
    restartTimer_->start(untilRestart > 0 ? untilRestart : TimeOfDay::kDayMs);
}

// The timer runs on the monotonic clock: after the wall clock moved, it falls
// outside the tolerance and is armed again for RestartTime's next occurrence.
void GuardProcess::onRestartTimer()
{
    // A restart time that could not be read never falls due.
    if (!settings_.OnTimeReStart || !settings_.RestartTime.isValid())
        return;
    const int untilRestart = TimeOfDay::msecsBetween(clock_.timeOfDay(), settings_.RestartTime);
    if (untilRestart >= -kRestartToleranceMs && untilRestart <= 0) {
        qCInfo(lcGuard).noquote() << QStringLiteral("Daily restart at %1: asking the player to exit, to start it again")
                                         .arg(settings_.RestartTime.toString(Qt::ISODate));
        exitMainProcess();
        restartOncePlayerEnded();
    }
    armRestartTimer();
}

// The asked player needs a moment to close; the daemon looks for it again meanwhile
// rather than blocking its event loop.
void GuardProcess::restartOncePlayerEnded()
{
    if (!isPlayerRunning()) {
        restartMainProcess();
        return;
    }
    restartWaitLeft_ = setup_.periods.restartWait;
    restartWaitTimer_->start(setup_.periods.restartPoll);
}

void GuardProcess::onRestartWaitTick()
{
    restartWaitLeft_ -= setup_.periods.restartPoll;
    if (!isPlayerRunning()) {
        restartWaitTimer_->stop();
        restartMainProcess();
    } else if (restartWaitLeft_ <= 0) {
        restartWaitTimer_->stop();
        qCWarning(lcGuard) << "The player still runs" << setup_.periods.restartWait
                           << "ms after the exit request: the daily restart leaves it running";
    }
}

// --- start-up ---

void GuardProcess::slotLoadAtttrs()
{
    emit reLoadIcon();
    StartSettingsFile::read(setup_.startSettingsPath, settings_);
    if (settings_.AutoStart)
        autoStartMainProcess();
    if (settings_.CrashAutoStart)
        startWatch();
    else if (client_)
        unhookCrash(client_);
}

#include "moc_GuardProcess.cpp"
