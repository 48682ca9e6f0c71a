#pragma once

#include <QObject>

#include <csignal>
#include <optional>

class QSocketNotifier;

// Turns a Unix signal into a Qt signal on the thread that owns the notifier: the
// handler only writes who sent it into a socket pair, which the event loop reads.
// One notifier per signal number at a time; the socket pair behind a signal number
// stays for the process's life, so notifiers may come and go while signals land.
class UnixSignalNotifier : public QObject {
    Q_OBJECT
public:
    explicit UnixSignalNotifier(int signalNumber, QObject* parent = nullptr);
    ~UnixSignalNotifier() override;

    int signalNumber() const { return signalNumber_; }
    // Gives the signal back to the action it had before this notifier took it.
    void restore();
    // Whether the signal is still this notifier's (restore undoes it).
    bool isTaken() const { return taken_; }
    // Turns readable when the signal has come, until it is taken (takeArrival).
    int descriptor() const { return readEnd_; }

    // Who sent it, as activated tells it: senderPid 0 when no process did.
    struct Arrival {
        qint64 senderPid = 0;
        qint64 senderUid = 0;
    };
    // Takes what arrived since the last take, without the event loop: the latest
    // arrival, or nothing when none came.
    std::optional<Arrival> takeArrival();

signals:
    // senderPid and senderUid name the process that sent it; senderPid is 0 when
    // none did (the kernel, a terminal).
    void activated(qint64 senderPid, qint64 senderUid);

private:
    void readPending();

    int signalNumber_;
    int readEnd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    struct sigaction before_ {};
    bool taken_ = false;
};
