/*
 * Reads picture files on a small shared pool of threads and hands each result back through its
 * PictureLoad. start queues a job; a worker reads and converts the picture, then finish stores it
 * and wakes the owner, which can take it. The pool's mutex guards the queue and the busy count,
 * while each load has its own mutex for its result and owner pointer.
 */
#include "PictureLoad.h"

#include "DamagedPictures.h"
#include "playback/Material.h"
#include "surface/DisplaySub.h"

#include <QImageReader>

#include <condition_variable>
#include <deque>
#include <functional>
#include <thread>
#include <vector>

namespace {
// A few threads that read picture files one after the other; joined at exit.
class Readers {
public:
    Readers()
    {
        for (int i = 0; i < kThreads; ++i)
            threads_.emplace_back([this] { serve(); });
    }
    ~Readers()
    {
        {
            std::lock_guard<std::mutex> guard(mutex_);
            quit_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_)
            t.join();
    }
    void run(std::function<void()> job)
    {
        {
            std::lock_guard<std::mutex> guard(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }
    // An empty queue is not enough, as a job already taken may still be reading.
    bool waitIdle(int msecs)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return idle_.wait_for(lock, std::chrono::milliseconds(msecs), [this] { return jobs_.empty() && busy_ == 0; });
    }

private:
    static constexpr int kThreads = 2;

    void serve()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return quit_ || !jobs_.empty(); });
            // Checked before the queue, so jobs not yet begun are dropped at exit; the destructor
            // waits only for those running.
            if (quit_)
                return;
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            // Counted before the lock is let go, or waitIdle could see an empty queue and no busy
            // thread while this job has yet to run.
            ++busy_;
            lock.unlock();
            job();
            lock.lock();
            --busy_;
            if (jobs_.empty() && busy_ == 0)
                idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    int busy_ = 0;
    bool quit_ = false;
    std::vector<std::thread> threads_;
};

Readers& readers()
{
    static Readers instance;
    return instance;
}

// A file known to fail is not opened again; its remembered reason is returned instead. On success
// error stays empty. The conversion is done here to keep its cost off the engine's thread.
QImage readPicture(const QString& path, QString& error)
{
    error = DamagedPictures::instance().knownFailure(path);
    if (!error.isEmpty())
        return QImage();
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull()) {
        error = reader.errorString();
        DamagedPictures::instance().remember(path, error);
        return image;
    }
    return image.convertToFormat(DisplaySub::kFormat);
}
} // namespace

std::shared_ptr<PictureLoad> PictureLoad::start(const QString& path, Material* owner)
{
    auto load = std::make_shared<PictureLoad>(owner);
    // The job holds its own share of the load, so the load outlives an owner that lets go of it
    // before the read ends.
    readers().run([load, path] {
        QString error;
        const QImage image = readPicture(path, error);
        load->finish(image, error);
    });
    return load;
}

bool PictureLoad::waitForAll(int msecs)
{
    return readers().waitIdle(msecs);
}

void PictureLoad::finish(const QImage& image, const QString& error)
{
    std::lock_guard<std::mutex> guard(mutex_);
    image_ = image;
    error_ = error;
    done_ = true;
    // Called with the mutex held, so detach cannot return while the owner is being woken. For the
    // same reason wake must not call back into this load on this thread.
    if (owner_)
        owner_->wake();
}

bool PictureLoad::isDone()
{
    std::lock_guard<std::mutex> guard(mutex_);
    return done_;
}

// Moves the picture out: a second call gets a null image, as does one made before the load is
// done.
QImage PictureLoad::takeImage()
{
    std::lock_guard<std::mutex> guard(mutex_);
    QImage taken;
    taken.swap(image_);
    return taken;
}

void PictureLoad::detach()
{
    std::lock_guard<std::mutex> guard(mutex_);
    owner_ = nullptr;
}

QString PictureLoad::errorString()
{
    std::lock_guard<std::mutex> guard(mutex_);
    return error_;
}
