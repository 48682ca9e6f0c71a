#pragma once

#include <QImage>
#include <QString>

#include <memory>
#include <mutex>

class IMessageEngine;
class IWorkEvent;

// One picture file being read on a worker thread, so the engine thread never waits
// for the disk. When the file has been read (or failed to), the owner's work is
// resumed through the engine; the owner then takes the picture.
class PictureLoad {
public:
    // Starts reading. The owner must detach before it goes away.
    static std::shared_ptr<PictureLoad> start(const QString& path, IMessageEngine* engine, IWorkEvent* owner);
    // Waits until no file is being read; false when that took longer than msecs.
    static bool waitForAll(int msecs);

    bool isDone();
    // The picture in the surfaces' pixel format; null when the file was missing,
    // damaged or of a format no reader knows.
    QImage takeImage();
    // The owner is gone (or lost interest): nothing is resumed any more.
    void detach();

    PictureLoad(IMessageEngine* engine, IWorkEvent* owner) : engine_(engine), owner_(owner) {}

private:
    void finish(const QImage& image);

    std::mutex mutex_;
    bool done_ = false;
    QImage image_;
    IMessageEngine* engine_;
    IWorkEvent* owner_;
};
