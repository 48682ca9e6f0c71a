#pragma once

#include "FrameBlockWriter.h"
#include "output/DataOut.h"

#include <memory>

// Publishes frames in the shared frame block that the configuration program
// reads (see ipc::FrameBlockWriter for the block and its named objects).
class NetOut final : public DataOut {
public:
    NetOut() = default;

    // Creates the block named name for frames of frameBytes. Open already for
    // another size: the block is made again for the new one.
    int open(IMessageEngine* engine, FrameQueue* queue, const QString& name, int64_t frameBytes) override;
    // Copies every ready frame into the block, at once in the caller's thread.
    int work() override;
    void kick() override { work(); }
    // Marks the block closed and removes it.
    void close() override;
    QString errorString() const override;
    bool isFile() const override { return false; }
    void setInterval(int ms) override;
    int interval() const override;
    // Publishes the surface's new frame straight from its front picture: only the
    // rows where it differs from the frame published before, when the maker knows.
    bool writeFrom(DisplaySub& surface, const IFrameMaker* maker) override;

    bool isOpen() const { return writer_ && writer_->isOpen(); }
    size_t blockSize() const { return writer_ ? writer_->blockSize() : 0; }

private:
    ~NetOut() override;

    FrameQueue* queue_ = nullptr;
    std::unique_ptr<ipc::FrameBlockWriter> writer_;
    // The cache key of the picture published last.
    qint64 published_ = 0;
};
