#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QLocalSocket;
struct LEDGlobalData;

// The player's link to the watchdog daemon: its start, the connection to
// "DaemonServer", the records the player sends and the daemon's commands. A
// daemon holds its lock a little before it listens: the connection is tried again
// every 500 ms for up to 30 s, then, said once, every 3000 ms until it comes. Once linked it
// does not try again until the daemon says it is going away; then it polls every
// 3000 ms until the daemon runs and links again.
class DaemonLink : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // Whether the daemon holds its presence key.
        std::function<bool()> isRunning;
        // Starts the daemon without waiting for it.
        std::function<void()> start;
        // Calls back once after the delay, on this thread.
        std::function<void(int delayMs, std::function<void()> callback)> singleShot;
    };
    // Hooks left empty take the presence lock "OrvexaDeamonV5", the program
    // "OrvexaDeamonV5.exe" and QTimer. settings is the live record, settingsPath
    // the start-settings file.
    DaemonLink(LEDGlobalData& settings, QString settingsPath, Hooks hooks = {}, QObject* parent = nullptr);

    static constexpr const char* kServerName = "DaemonServer";
    static constexpr int kRecheckMs = 3000;
    static constexpr int kConnectWaitMs = 6000;
    static constexpr int kConnectRetryMs = 500;
    static constexpr int kConnectTries = 60;
    static constexpr int kSlowRetryMs = 3000;

    // Starts the daemon unless it runs.
    void startDaemon();
    // Reads the settings file (or writes it when missing), connects (now or on a
    // later try), sends the settings and, with CrashAutoStart, asks to be watched;
    // linked once connected.
    // Answers what went wrong with the file, for the user: a file that cannot be
    // read is left as it is.
    struct FileProblem {
        bool reading = false;
        QString error; // empty when nothing went wrong
    };
    FileProblem linkDaemonWithStartSettings();
    bool isLinked() const { return m_linked; }
    bool isConnected() const;

    void sendStartSettings();
    // Sends the settings when the daemon runs, as the start-settings window's apply does.
    void sendStartSettingsIfRunning();
    // The normal end: 0x18 with 1.
    void sendDaemonClose();
    void closeSocket();

    // Polls the daemon; links when it runs and the link is down.
    void checkingDeamonProcess();

signals:
    // The daemon orders the player to exit (0x10 with 2).
    void exitOrdered();

private:
    void tryToConnect();
    void sendShort(quint8 code);
    void handleRecord(const QByteArray& record);

    LEDGlobalData& m_settings;
    QString m_settingsPath;
    Hooks m_hooks;
    QLocalSocket* m_socket;
    bool m_linked = false;
    // While a connection is tried again after a pause.
    bool m_connecting = false;
    int m_failedTries = 0;
    bool m_otherUsersServerTold = false;
};
