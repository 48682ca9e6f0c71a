#include "WeatherRequests.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace {

class RequestThread : public QThread {
public:
    RequestThread()
    {
        setObjectName(QStringLiteral("weather requests"));
        start();
        std::unique_lock<std::mutex> lock(mutex_);
        ready_.wait(lock, [this] { return receiver_ != nullptr; });
    }

    // The job goes through a queue of its own, under a lock that ThreadSanitizer
    // sees (it cannot see Qt's event queue); the event only wakes the thread.
    void post(WeatherRequests::Job job)
    {
        std::lock_guard<std::mutex> guard(mutex_);
        if (!receiver_)
            return;
        jobs_.push_back(std::move(job));
        QMetaObject::invokeMethod(receiver_, [this] { runJobs(); }, Qt::QueuedConnection);
    }

    // Ends the event loop; what was in flight is dropped with the manager.
    void end()
    {
        quit();
        wait();
        // Taking the lock the thread took last orders its last steps before the
        // object goes, in a way ThreadSanitizer sees (it cannot see into QThread).
        std::lock_guard<std::mutex> guard(mutex_);
    }

protected:
    void run() override
    {
        QNetworkAccessManager manager;
        QObject receiver;
        {
            std::lock_guard<std::mutex> guard(mutex_);
            manager_ = &manager;
            receiver_ = &receiver;
        }
        ready_.notify_all();
        exec();
        {
            std::lock_guard<std::mutex> guard(mutex_);
            receiver_ = nullptr;
            manager_ = nullptr;
        }
        // A reply dropped unfinished tells nobody: its caller has gone with the process.
        for (QNetworkReply* reply : manager.findChildren<QNetworkReply*>()) {
            QObject::disconnect(reply, nullptr, nullptr, nullptr);
            delete reply;
        }
    }

private:
    void runJobs()
    {
        std::deque<WeatherRequests::Job> jobs;
        QNetworkAccessManager* manager = nullptr;
        {
            std::lock_guard<std::mutex> guard(mutex_);
            jobs.swap(jobs_);
            manager = manager_;
        }
        for (WeatherRequests::Job& job : jobs)
            job(*manager);
    }

    std::mutex mutex_;
    std::deque<WeatherRequests::Job> jobs_;
    std::condition_variable ready_;
    QNetworkAccessManager* manager_ = nullptr;
    QObject* receiver_ = nullptr;
};

std::mutex instanceMutex;
RequestThread* instance = nullptr;

void endRequests()
{
    RequestThread* thread = nullptr;
    {
        std::lock_guard<std::mutex> guard(instanceMutex);
        thread = instance;
        instance = nullptr;
    }
    if (!thread)
        return;
    thread->end();
    delete thread;
}

} // namespace

namespace WeatherRequests {

void post(Job job)
{
    std::lock_guard<std::mutex> guard(instanceMutex);
    // Each application object has a thread of its own, from its first job to its end.
    if (!QCoreApplication::instance() || QCoreApplication::closingDown())
        return;
    if (!instance) {
        instance = new RequestThread();
        qAddPostRoutine(endRequests);
    }
    instance->post(std::move(job));
}

} // namespace WeatherRequests
