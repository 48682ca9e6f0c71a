#pragma once

#include "GuardClock.h"
#include "ProcessEntry.h"
#include "StartSettings.h"

#include <QLocalSocket>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <memory>

class QFileInfo;

namespace localsocket {
class LocalServer;
}
namespace process {
class IProcessControl;
}

// The periods of the daemon, in milliseconds.
struct GuardPeriods {
    int watchTick = 3000;       // the timed start and exit look at the clock this often
    int startupGrace = 3000;    // after the daemon's start, the same time of day is skipped
    int watchCycle = 3000;      // a run of the watch cycle comes this long after it is scheduled
    int heartbeatCheck = 5000;  // the heartbeat check fires this long after the last watch run
    int heartbeatSilence = 60000; // a longer silence restarts the player
    int endWait = 3000;         // longest wait for an ended program to quit, and again once killed
    int restartWait = 10000;    // longest wait at the daily restart for the asked player to end
    int restartPoll = 500;      // while waiting so, the player is looked for this often
    int shutdownPump = 500;     // events still handled when the daemon quits
};

// What the daemon works on.
struct GuardSetup {
    QString playerPath;         // absolute path of the player `Orvexa`, beside the daemon
    QString configuratorName = QStringLiteral("QuenmarV5"); // beside the player; its service ends with a silent player
    QString startSettingsPath;  // the player's "startcfg.kvsetting"
    QString serverName = QStringLiteral("DaemonServer");
    GuardPeriods periods;
};

// The watchdog daemon's main object: keeps the player running, restarts it after a
// crash or a silence, and applies its timed start, exit and restart.
//
// The player connects to the local server "DaemonServer" (same user only) and
// sends records (IpcFrame); the daemon answers with 128-byte frames of code 0x10 to
// the connection that arrived last, the current client. Whether the player runs is
// decided each time from the process list: only a process of the same user and
// session running the very executable the daemon starts counts; the player is
// always started detached, so it is never the daemon's child.
//
// Everything runs on the thread that owns the object, driven by its event loop and
// the clock's timers. Destroying it is the daemon's normal quit: the current client
// is told so (frame value 3).
class GuardProcess : public QObject {
    Q_OBJECT
public:
    // The watch state: what the player last said, or that the daemon restarted it.
    enum WatchState { kPlayerStarted = 0, kPlayerClosed = 1, kRestartedAfterSilence = 2 };

    GuardProcess(GuardSetup setup, GuardClock& clock, process::IProcessControl& processes, QObject* parent = nullptr);
    ~GuardProcess() override;

    bool isListening() const;
    WatchState watchState() const { return watchState_; }
    const StartSettings& settings() const { return settings_; }
    QTime lastHeartbeat() const { return lastHeartbeat_; }
    QLocalSocket* currentClient() const { return client_; }

public slots:
    // Reads the start-settings file and acts on it; called once after start-up.
    void slotLoadAtttrs();
    // Starts the player unless its presence key is held.
    void autoStartMainProcess();
    // Starts the player unless it runs, and lets go of the current client.
    void restartMainProcess();
    // Asks the player to exit, and reads nothing more from its connection; the
    // coming close counts as a normal one.
    void exitMainProcess();
    // Schedules a run of the watch cycle while the player counts as started.
    void startWatch();
    // One run of the watch cycle.
    void slotStartWatch();
    // The heartbeat check.
    void checkChangeTimeout();

signals:
    // Stops the heartbeat check timer; emitted when the daemon quits.
    void signalStopCheckChangeThread();
    // The tray icon should be loaded and shown again.
    void reLoadIcon();
    // The tray icon's image should be loaded again, its visibility unchanged.
    void reloadIconImage();

private:
    void guardServerNewConnectionHandler();
    void slotSocketError(QLocalSocket::LocalSocketError error);
    void handleRecord(const QByteArray& record);
    void applyAllStartSettings(const QByteArray& record);
    void applyOneSetting(const QByteArray& record);
    void applyUsbPlay(const QByteArray& record);
    void onWatchTick();
    void onRestartTimer();
    void restartOncePlayerEnded();
    void onRestartWaitTick();

    void adopt(QLocalSocket* socket);
    void hook(QLocalSocket* socket);
    void unhook(QLocalSocket* socket);
    void hookCrash(QLocalSocket* socket);
    void unhookCrash(QLocalSocket* socket);
    void scheduleWatch();
    void armRestartTimer();
    void sendPlayerFrame(quint16 value);
    void startPlayer();
    QVector<process::ProcessEntry> playerProcesses();
    // The running copies of program started from its own file: this install's, this user's.
    QVector<process::ProcessEntry> processesOf(const QFileInfo& program);
    bool isPlayerRunning();
    bool killProcess(const QVector<process::ProcessEntry>& running, const QString& why);
    void killPlayerAndConfigurator();

    const GuardSetup setup_;
    GuardClock& clock_;
    process::IProcessControl& processes_;
    localsocket::LocalServer* server_;
    QPointer<QLocalSocket> client_;
    StartSettings settings_;
    WatchState watchState_ = kPlayerStarted;
    QTime lastHeartbeat_;
    const QTime uptime_;
    std::unique_ptr<GuardTimer> watchTickTimer_;
    std::unique_ptr<GuardTimer> watchCycleTimer_;
    std::unique_ptr<GuardTimer> restartTimer_;
    std::unique_ptr<GuardTimer> checkChangeTimer_;
    std::unique_ptr<GuardTimer> restartWaitTimer_;
    int restartWaitLeft_ = 0;
};
