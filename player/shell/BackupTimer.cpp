#include "BackupTimer.h"

#include "ClockTimer.h"

BackupTimer::BackupTimer(const IClock& clock, QObject* parent) : QObject(parent), timer_(new ClockTimer(clock))
{
    thread_.setObjectName(QStringLiteral("backup"));
    connect(timer_, &ClockTimer::timeout, timer_, [this] { fire(); }, Qt::DirectConnection);
    timer_->moveToThread(&thread_);
}

BackupTimer::~BackupTimer()
{
    if (thread_.isRunning()) {
        QMetaObject::invokeMethod(timer_, &ClockTimer::stop, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    delete timer_;
}

void BackupTimer::arm(int intervalMs)
{
    QMetaObject::invokeMethod(timer_, [timer = timer_, intervalMs] { timer->start(intervalMs); }, Qt::QueuedConnection);
    if (!thread_.isRunning())
        thread_.start(QThread::InheritPriority);
}

void BackupTimer::stop()
{
    QMetaObject::invokeMethod(timer_, &ClockTimer::stop, Qt::QueuedConnection);
}

void BackupTimer::checkDue()
{
    if (thread_.isRunning())
        QMetaObject::invokeMethod(timer_, &ClockTimer::checkDue, Qt::BlockingQueuedConnection);
}

void BackupTimer::fire()
{
    // Single shot: the receiver arms the next interval when it wants one.
    timer_->stop();
    emit timeout();
}
