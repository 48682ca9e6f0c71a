#pragma once

#include <QObject>

class QSocketNotifier;

// Turns a Unix signal into a Qt signal on the thread that owns the notifier: the
// handler only writes a byte into a socket pair, which the event loop reads. One
// notifier per signal number in a process.
class UnixSignalNotifier : public QObject {
    Q_OBJECT
public:
    explicit UnixSignalNotifier(int signalNumber, QObject* parent = nullptr);
    ~UnixSignalNotifier() override;

signals:
    void activated();

private:
    void readPending();

    int signalNumber_;
    int sockets_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
};
