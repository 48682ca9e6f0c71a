#include "output/VideoOut.h"

#include "archive/DataFolder.h"
#include "IMessageEngine.h"
#include "output/FileOut.h"
#include "output/IFrameMaker.h"
#include "output/NetOut.h"
#include "output/RecordingName.h"
#include "records/RECORD_INFO.h"
#include "surface/DisplaySub.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <utility>

VideoOut::VideoOut(IMessageEngine* engine, DisplaySub* surface, const RECORD_INFO* recording)
    : engine_(engine), surface_(surface), recording_(recording)
{
}

VideoOut::~VideoOut()
{
    if (dataOut_)
        dataOut_->release();
}

VideoOut::EndedRun::EndedRun(DataOut* out, std::unique_ptr<FrameQueue> queue, std::shared_ptr<const RecordingName> name)
    : out_(out), queue_(std::move(queue)), name_(std::move(name))
{
}

VideoOut::EndedRun::EndedRun(EndedRun&& other) noexcept
    : out_(std::exchange(other.out_, nullptr)), queue_(std::move(other.queue_)), name_(std::move(other.name_))
{
}

VideoOut::EndedRun& VideoOut::EndedRun::operator=(EndedRun&& other) noexcept
{
    if (this != &other) {
        finish();
        out_ = std::exchange(other.out_, nullptr);
        queue_ = std::move(other.queue_);
        name_ = std::move(other.name_);
    }
    return *this;
}

void VideoOut::EndedRun::finish()
{
    if (!out_)
        return;
    out_->close();
    out_->release();
    out_ = nullptr;
    queue_.reset();
    name_.reset();
}

int VideoOut::open()
{
    std::lock_guard<std::mutex> run(runLock_);
    if (open_)
        return 0;
    QString target = blockName_;
    if (recording_) {
        QString path = QString::fromStdString(recording_->outputPath);
        if (path.isEmpty())
            path = defaultRecordingPath();
        // Kept while the path stays: the screen's recordings keep their file at
        // every switch of act, whichever screen recorded since.
        if (!recordingName_ || recordingName_->requested() != path)
            recordingName_ = RecordingName::claim(path, screenNumber_);
        target = recordingName_->path();
    }
    ensureDataOut(recording_ != nullptr);
    if (!queue_)
        queue_ = std::make_unique<FrameQueue>();
    if (!engine_ || dataOut_->open(engine_, queue_.get(), target, surface_->imageSize()) != 0)
        return -1;
    dataOut_->setInterval(DefaultInterval);
    engine_->registerObject(this, 0);
    open_ = true;
    return 0;
}

VideoOut::EndedRun VideoOut::end()
{
    std::lock_guard<std::mutex> run(runLock_);
    if (!open_)
        return {};
    open_ = false;
    // Once unregistered, no work of either runs; a start of this output that has
    // not run yet never will, so its data output is registered or never will be.
    engine_->unregisterObject(this, 0);
    engine_->unregisterObject(dataOut_, 0);
    return EndedRun(std::exchange(dataOut_, nullptr), std::move(queue_), recordingName_);
}

QString VideoOut::errorString() const
{
    std::lock_guard<std::mutex> run(runLock_);
    if (!engine_)
        return QCoreApplication::translate("VideoOut", "no message engine");
    return dataOut_ ? dataOut_->errorString() : QString();
}

void VideoOut::setDataOut(DataOut* out)
{
    std::lock_guard<std::mutex> run(runLock_);
    if (open_)
        return;
    out->addRef();
    if (dataOut_)
        dataOut_->release();
    dataOut_ = out;
}

void VideoOut::ensureDataOut(bool file)
{
    if (dataOut_ && dataOut_->isFile() != file) {
        dataOut_->release();
        dataOut_ = nullptr;
    }
    if (dataOut_)
        return;
    dataOut_ = file ? static_cast<DataOut*>(new FileOut) : new NetOut;
    dataOut_->addRef();
}

void VideoOut::pause()
{
    std::lock_guard<std::mutex> run(runLock_);
    if (!dataOut_)
        return;
    savedInterval_ = dataOut_->interval();
    dataOut_->setInterval(0);
}

void VideoOut::resume()
{
    std::lock_guard<std::mutex> run(runLock_);
    if (!dataOut_ || !open_ || dataOut_->interval() != 0)
        return;
    dataOut_->setInterval(savedInterval_);
    engine_->resume(this, 0);
}

int VideoOut::start()
{
    addRef();
    engine_->registerObject(dataOut_, 0);
    return 1;
}

int VideoOut::work()
{
    const int64_t startedMs = engine_->clock().tickMs();
    if (maker_)
        maker_->makeFrame();
    if (dataOut_->writeFrom(*surface_, maker_))
        return untilNextFrame(startedMs);
    FrameRecord* spare = queue_->takeFree();
    if (FrameRecord* frame = surface_->grabFrame(spare)) {
        queue_->putReady(frame);
        dataOut_->kick();
    } else {
        queue_->putFree(spare);
    }
    return untilNextFrame(startedMs);
}

int VideoOut::untilNextFrame(int64_t startedMs)
{
    const int interval = dataOut_->interval();
    if (interval <= 0)
        return interval;
    // From one due time to the next, as a periodic timer keeps it: the time a frame
    // takes and a late wake-up do not put every later frame back. A frame later than
    // a whole period (a pause, a stalled machine) starts the count again, and so does
    // one well before its due time: the first of a run opened again within a period.
    const int64_t late = startedMs - dueMs_;
    dueMs_ = dueMs_ != 0 && late >= -kEarlyWakeMs && late < interval ? dueMs_ + interval : startedMs + interval;
    return int(std::max<int64_t>(1, dueMs_ - engine_->clock().tickMs()));
}

QString VideoOut::defaultRecordingPath()
{
    const QString folder = dataFolderPath();
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("KV_P7.bp"));
}
