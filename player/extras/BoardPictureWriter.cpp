#include "BoardPictureWriter.h"

#include "SavePicture.h"

#include <QFile>

#include <utility>

BoardPictureWriter::BoardPictureWriter(const QString& path)
    : path_(path), thread_([this] { run(); })
{
}

BoardPictureWriter::~BoardPictureWriter()
{
    {
        std::lock_guard<std::mutex> guard(lock_);
        waiting_ = QImage();
        quit_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void BoardPictureWriter::post(QImage picture)
{
    {
        std::lock_guard<std::mutex> guard(lock_);
        waiting_ = std::move(picture);
    }
    wake_.notify_one();
}

void BoardPictureWriter::flush()
{
    std::unique_lock<std::mutex> guard(lock_);
    idle_.wait(guard, [this] { return waiting_.isNull() && !writing_; });
}

void BoardPictureWriter::discardAndRemove()
{
    std::unique_lock<std::mutex> guard(lock_);
    waiting_ = QImage();
    idle_.wait(guard, [this] { return !writing_; });
    // Under the lock: no write can start between the wait and the removal.
    QFile::remove(path_);
}

void BoardPictureWriter::run()
{
    std::unique_lock<std::mutex> guard(lock_);
    for (;;) {
        wake_.wait(guard, [this] { return quit_ || !waiting_.isNull(); });
        if (quit_)
            return;
        const QImage picture = std::exchange(waiting_, QImage());
        writing_ = true;
        guard.unlock();
        write(picture);
        guard.lock();
        writing_ = false;
        if (waiting_.isNull())
            idle_.notify_all();
    }
}

// Maximum compression, as the file has always been written; a failed write leaves
// the previous file in place.
void BoardPictureWriter::write(const QImage& picture) const
{
    savePicture(picture, path_, 0);
}
