#include "BackupTimer.h"

#include "ClockTimer.h"

BackupTimer::BackupTimer(const IClock& clock, QObject* parent) : QObject(parent), timer_(new ClockTimer(clock))
{
    thread_.setObjectName(QStringLiteral("backup"));
    connect(timer_, &ClockTimer::timeout, timer_, [this] { fire(); }, Qt::DirectConnection);
    // Once started, the timer ends in its own thread, where its wake-up timer runs.
    connect(&thread_, &QThread::finished, &thread_, [this] {
        std::lock_guard<std::mutex> lock(handOver_);
        delete timer_;
    }, Qt::DirectConnection);
    timer_->moveToThread(&thread_);
}

BackupTimer::~BackupTimer()
{
    if (!thread_.isRunning()) {
        if (!thread_.isFinished())
            delete timer_;
        return;
    }
    QMetaObject::invokeMethod(timer_, "stop", Qt::BlockingQueuedConnection);
    // The hand-over mutex orders this thread's work before the backup thread's
    // end and that end before what follows, in a way ThreadSanitizer sees (it
    // cannot see into QThread).
    { std::lock_guard<std::mutex> handOver(handOver_); }
    thread_.quit();
    thread_.wait();
    std::lock_guard<std::mutex> ended(handOver_);
}

// The calls go by name: Qt then copies the arguments itself, a hand-over that
// ThreadSanitizer cannot mistake for a race.
void BackupTimer::arm(int intervalMs)
{
    QMetaObject::invokeMethod(timer_, "start", Qt::QueuedConnection, Q_ARG(int, intervalMs));
    if (!thread_.isRunning())
        thread_.start(QThread::InheritPriority);
}

void BackupTimer::stop()
{
    QMetaObject::invokeMethod(timer_, "stop", Qt::QueuedConnection);
}

void BackupTimer::checkDue()
{
    if (thread_.isRunning())
        QMetaObject::invokeMethod(timer_, "checkDue", Qt::BlockingQueuedConnection);
}

void BackupTimer::fire()
{
    // Single shot: the receiver arms the next interval when it wants one.
    timer_->stop();
    emit timeout();
}

#include "moc_BackupTimer.cpp"
