#include "output/FileOut.h"

#include "IMessageEngine.h"
#include "output/FrameQueue.h"
#include "surface/FrameRecord.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// How many recordings began in this process, which numbers them: a failure carries
// a number (see reportFailure).
std::atomic<uint64_t> recordingsBegun{0};

// Part files made in this process, which number them.
std::atomic<uint64_t> partsMade{0};
// Names tried for one part file before giving up: others are taken by part files
// of other processes, or left behind by a crash.
constexpr int kMostPartNames = 100;

} // namespace

FileOut::FileOut(int64_t segmentLimit) : segmentLimit_(segmentLimit) {}

FileOut::~FileOut()
{
    finishFile(true);
}

int FileOut::open(IMessageEngine* engine, FrameQueue* queue, const QString& path, int64_t)
{
    finishFile(true);
    if (!engine || !queue)
        return -1;
    engine_ = engine;
    queue_ = queue;
    header_.setOpenTime(engine->clock().calendarSeconds());
    header_.setLastFile(true);
    if (!createFile(path))
        return -1;
    basePath_ = path;
    segment_ = 1;
    number_ = ++recordingsBegun;
    return 0;
}

int FileOut::work()
{
    busy_ = true;
    writeReadyFrames();
    busy_ = false;
    return 0;
}

void FileOut::kick()
{
    if (!busy_ && engine_)
        engine_->resume(this, 0);
}

void FileOut::close()
{
    if (!file_)
        return;
    writeReadyFrames();
    finishFile(true);
    // Left only when a write failed; the recording is over.
    queue_->clear();
}

void FileOut::writeReadyFrames()
{
    if (!queue_)
        return;
    while (FrameRecord* frame = queue_->takeReady()) {
        const bool written = writeFrame(*frame);
        queue_->putFree(frame);
        if (!written) {
            reportFailure(false);
            return;
        }
        if (file_->size() >= segmentLimit_)
            continueInNewFile();
    }
}

bool FileOut::createFile(const QString& path)
{
    filePath_ = path;
    firstFrame_ = true;
    header_.setFrameCount(0);
    const QByteArray zeros(RecordingHeader::FramesOffset - RecordingHeader::Size, '\0');
    const bool ok = openPartFile(path) && rewriteHeader() && file_->write(zeros) == zeros.size() && file_->flush();
    if (!ok) {
        error_ = QCoreApplication::translate("FileOut", "cannot write %1: %2").arg(file_->fileName(), file_->errorString());
        if (file_->isOpen())
            file_->remove();
        file_.reset();
    }
    return ok;
}

// A part file of its own: a recording of the same name that is still being
// finished, or another screen's, writes one too, and neither may cut the other's
// short or rename it.
bool FileOut::openPartFile(const QString& path)
{
    // Unbuffered: a frame that failed to reach the file must not stay in a buffer
    // and land later, behind frames the header counts.
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered;
    for (int tried = 0; tried < kMostPartNames; ++tried) {
        file_ = std::make_unique<QFile>(QStringLiteral("%1.%2.part").arg(path).arg(++partsMade));
        if (file_->open(mode))
            return true;
        if (!file_->exists())
            return false;
    }
    return false;
}

bool FileOut::rewriteHeader()
{
    header_.seal();
    const qint64 end = file_->size();
    return file_->seek(0)
        && file_->write(reinterpret_cast<const char*>(header_.data()), RecordingHeader::Size) == RecordingHeader::Size
        && file_->seek(std::max<qint64>(end, RecordingHeader::Size)) && file_->flush();
}

bool FileOut::writeFrame(const FrameRecord& frame)
{
    if (!file_)
        return false;
    uint32_t bytes = 0;
    const uint8_t* pixels = storedPixels(frame, bytes);
    if (!pixels)
        return true; // nothing this format can hold; not a failure of the file
    // The frame reaches the file before the header counts it. A frame cut off is
    // taken back, so the frames after it sit where the count puts them.
    const qint64 end = file_->pos();
    if (file_->write(reinterpret_cast<const char*>(pixels), bytes) != static_cast<qint64>(bytes)) {
        file_->resize(end);
        file_->seek(end);
        return false;
    }
    if (firstFrame_)
        header_.setFirstFrame(frame.width, frame.height, bytes);
    else
        header_.addFrame();
    firstFrame_ = false;
    return rewriteHeader();
}

const uint8_t* FileOut::storedPixels(const FrameRecord& frame, uint32_t& bytes)
{
    if (frame.width <= 0 || frame.height <= 0)
        return nullptr;
    const size_t storedLine = (size_t(frame.width) * 3 + 3) & ~size_t(3);
    bytes = static_cast<uint32_t>(storedLine * size_t(frame.height));
    if (frame.bitsPerPixel == 24 && size_t(frame.bytesPerLine) == storedLine)
        return frame.pixels();
    // Only 32-bit frames convert: reading any other with 4 bytes a pixel would run past it.
    if (frame.bitsPerPixel != 32 || size_t(frame.bytesPerLine) < size_t(frame.width) * 4)
        return nullptr;
    converted_.assign(bytes, 0);
    for (int32_t y = 0; y < frame.height; ++y) {
        const uint8_t* from = frame.pixels() + size_t(y) * size_t(frame.bytesPerLine);
        uint8_t* to = converted_.data() + size_t(y) * storedLine;
        for (int32_t x = 0; x < frame.width; ++x, from += 4, to += 3)
            std::memcpy(to, from, 3);
    }
    return converted_.data();
}

void FileOut::finishFile(bool over)
{
    if (!file_)
        return;
    const bool ok = rewriteHeader() && ::fsync(file_->handle()) == 0;
    file_->close();
    const bool named = ok
        && std::rename(QFile::encodeName(file_->fileName()).constData(), QFile::encodeName(filePath_).constData()) == 0;
    file_.reset();
    if (!named)
        reportFailure(over); // the part file stays, valid up to its last header
}

void FileOut::continueInNewFile()
{
    header_.setLastFile(false);
    finishFile(false);
    ++segment_;
    header_.setLastFile(true);
    // Without a file the next write fails and reports it.
    createFile(basePath_ + QString::number(segment_));
}

void FileOut::reportFailure(bool over)
{
    // A recording still running counts as the last one begun, whatever began beside it.
    const uint64_t recording = over ? number_ : recordingsBegun.load();
    if (engine_)
        engine_->post(OutputFailedEvent, &recording, sizeof recording, nullptr, 0);
}

bool FileOut::isOutdated(const void* failure)
{
    if (!failure)
        return false;
    uint64_t begun = 0;
    std::memcpy(&begun, failure, sizeof begun);
    return begun < recordingsBegun;
}
