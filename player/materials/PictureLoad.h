#pragma once

#include <QImage>
#include <QString>

#include <memory>
#include <mutex>

class Material;

// One picture file being read on a worker thread, so the engine thread never waits
// for the disk. When the file has been read (or failed to), the owner is woken
// (unless it was paused meanwhile) and takes the picture in its work.
class PictureLoad {
public:
    // Starts reading. The owner must detach before it goes away.
    static std::shared_ptr<PictureLoad> start(const QString& path, Material* owner);
    // Waits until no file is being read; false when that took longer than msecs.
    static bool waitForAll(int msecs);

    bool isDone();
    // The picture in the surfaces' pixel format; null when the file was missing,
    // damaged or of a format no reader knows.
    QImage takeImage();
    // Why the picture is null.
    QString errorString();
    // The owner is gone (or lost interest): nothing is resumed any more.
    void detach();

    explicit PictureLoad(Material* owner) : owner_(owner) {}

private:
    void finish(const QImage& image, const QString& error);

    std::mutex mutex_;
    bool done_ = false;
    QImage image_;
    QString error_;
    Material* owner_;
};
