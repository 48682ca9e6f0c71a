#pragma once

#include "output/DataOut.h"
#include "output/RecordingHeader.h"

#include <QString>

#include <atomic>
#include <memory>
#include <vector>

class QFile;
struct FrameRecord;

// Records frames into a ".bp" file for the stand-alone controller: the header,
// zeros up to byte 1024, then every frame as a 24-bit picture, top row first.
// Near 4 GiB the recording continues in a file named by the path followed by 2,
// 3, ... Each file is written as "<name>.<n>.part", a part file no other
// recording writes, with its header rewritten after every frame, so a recording
// cut off by a crash is a valid one of the frames it holds; the file takes its
// name when finished, and only then replaces an earlier recording of that name
// (the recording finished last keeps it).
class FileOut final : public DataOut {
public:
    // 0.95 x 4 GiB: the format's sizes are 32 bits.
    static constexpr int64_t DefaultSegmentLimit = 4080218932;
    // Recordings start from the engine's interval; a file output is never paused.
    static constexpr int FrameInterval = 40;
    // The event posted to every object when a frame cannot be written or a file
    // not finished. Its parameter names the recording, for isOutdated.
    static constexpr int OutputFailedEvent = 17;

    // A failure of a recording that was over before another began: a late one,
    // which must not end the recordings begun after it. A failure of a recording
    // still running is reported again at its next frame.
    static bool isOutdated(const void* failure);

    explicit FileOut(int64_t segmentLimit = DefaultSegmentLimit);

    // Starts a recording at path; -1 when the file cannot be made.
    int open(IMessageEngine* engine, FrameQueue* queue, const QString& path, int64_t frameBytes) override;
    // One write pass over the ready frames, run by the engine after kick.
    int work() override;
    // Resumes the write pass in the engine unless one is running.
    void kick() override;
    // Writes what is still queued and finishes the file; nothing when none is open.
    void close() override;
    QString errorString() const override { return error_; }
    bool isFile() const override { return true; }
    void setInterval(int) override {}
    int interval() const override { return FrameInterval; }

    bool isOpen() const { return file_ != nullptr; }

private:
    ~FileOut() override;

    void writeReadyFrames();
    bool createFile(const QString& path);
    bool openPartFile(const QString& path);
    bool writeFrame(const FrameRecord& frame);
    // The header as it stands, sealed, over the one at the start of the file.
    bool rewriteHeader();
    // The frame's pixels as stored: 24-bit rows padded to 4 bytes. Null for a
    // frame this output cannot convert.
    const uint8_t* storedPixels(const FrameRecord& frame, uint32_t& bytes);
    // over: the recording ends with this file, rather than going on in the next.
    void finishFile(bool over);
    void continueInNewFile();
    void reportFailure(bool over);

    const int64_t segmentLimit_;
    IMessageEngine* engine_ = nullptr;
    FrameQueue* queue_ = nullptr;
    std::atomic<bool> busy_{false};
    std::unique_ptr<QFile> file_;
    QString filePath_; // the name the file takes when finished
    bool firstFrame_ = true;
    RecordingHeader header_;
    QString basePath_;
    int segment_ = 1;
    uint64_t number_ = 0; // the recording's number among those begun in this process
    std::vector<uint8_t> converted_;
    QString error_;
};
