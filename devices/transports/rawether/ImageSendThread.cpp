#include "ImageSendThread.h"

#include "PcapAdapter.h"
#include "RawEtherLog.h"

#include <QImage>

#include <pthread.h>

#include <cstring>

// A picture that comes after the exit's last one is dropped: said only when asked for.
Q_LOGGING_CATEGORY(lcDroppedPictures, "orvexa.rawether.dropped", QtInfoMsg)

namespace {

constexpr uchar kReadBackCommand = 0x28;
// After a firmware block or a read-back the next command is due two runs later.
constexpr int kPaceAfterQuickCommand = ImageSendThread::kRunsPerCommand - 2;

} // namespace

ImageSendThread::ImageSendThread(PcapAdapter& adapter, QObject* parent)
    : QObject(parent)
    , m_adapter(adapter)
    , m_thread(&ImageSendThread::loop, this)
{
}

ImageSendThread::~ImageSendThread()
{
    {
        std::lock_guard<std::mutex> locker(m_stateMutex);
        m_stopping = true;
    }
    m_stateChanged.notify_all();
    m_thread.join();
    // Kept for an adapter that never came back, as an update's end marker is.
    if (!m_commands.isEmpty())
        qCWarning(lcRawEther, "commands that never went out: %d, the first 0x%02x", m_commands.size(),
                  m_commands.oldest().command);
}

int ImageSendThread::queueCommand(const uchar* data, uint length, uchar command, uchar card, uint extra)
{
    std::lock_guard<std::mutex> locker(m_runMutex);
    if (!m_commands.push(data, length, command, card, extra)) {
        qCDebug(lcRawEther, "command 0x%02x refused: no payload", command);
        return -1;
    }
    m_waiting = m_commands.size();
    return 0;
}

int ImageSendThread::sendCommandNow(const uchar* data, uint length, uchar command, uchar card, uint extra,
                                    Unsent unsent)
{
    std::lock_guard<std::mutex> locker(m_runMutex);
    if (!m_commands.isEmpty())
        qCInfo(lcRawEther, "%d waiting commands dropped for command 0x%02x", m_commands.size(), command);
    m_commands.clear();
    if (!m_commands.push(data, length, command, card, extra)) {
        m_waiting = 0;
        return PcapAdapter::NoData;
    }
    int result = PcapAdapter::NotOpen;
    if (m_enabled && m_adapter.isOpen()) {
        CommandFrame::build(m_commands.oldest(), m_frame);
        result = sendLeadingCopies();
    }
    if (result == PcapAdapter::Sent || unsent == Unsent::Dropped)
        m_commands.clear();
    m_waiting = m_commands.size();
    return result;
}

void ImageSendThread::takePicture(const QImage* picture)
{
    if (m_sending)
        return;
    if (m_exit) {
        qCDebug(lcDroppedPictures, "========================");
        return;
    }
    if (picture)
        start(*picture);
}

void ImageSendThread::takeRows(std::shared_ptr<IPictureRows> rows)
{
    if (m_sending || m_exit || !rows)
        return;
    m_rows = std::move(rows);
    // These rows are packed into the picture buffer: the packed picture is no longer the last one.
    m_packedKey = 0;
    start();
}

void ImageSendThread::takeLastPicture(const QImage* picture)
{
    if (!m_sending && m_exit && picture)
        start(*picture);
}

bool ImageSendThread::waitUntilIdle(int timeoutMs)
{
    std::unique_lock<std::mutex> locker(m_stateMutex);
    const auto idle = [this] { return !m_sending; };
    if (timeoutMs < 0) {
        m_stateChanged.wait(locker, idle);
        return true;
    }
    return m_stateChanged.wait_for(locker, std::chrono::milliseconds(timeoutMs), idle);
}

void ImageSendThread::start(const QImage& picture)
{
    // No run is in progress, so the picture buffer is the caller's to write. A
    // refused picture still runs, without rows: queued commands ride on pictures.
    // The picture packed last, unchanged (its cache key the same: the desktop
    // where nothing was drawn), goes out again as it is packed.
    const qint64 key = picture.cacheKey();
    if (key == 0 || key != m_packedKey) {
        m_packedKey = m_picture.copyFrom(picture) ? key : 0;
        ++m_packs;
    }
    start();
}

void ImageSendThread::start()
{
    std::lock_guard<std::mutex> locker(m_stateMutex);
    m_sending = true;
    m_pictureWaiting = true;
    m_stateChanged.notify_all();
}

void ImageSendThread::loop()
{
    // Named, so that top, perf and /proc tell the sending apart from the rest of the program.
    pthread_setname_np(pthread_self(), kThreadName);
    while (waitForPicture()) {
        sendPicture();
        finishRun();
    }
}

bool ImageSendThread::waitForPicture()
{
    std::unique_lock<std::mutex> locker(m_stateMutex);
    m_stateChanged.wait(locker, [this] { return m_pictureWaiting || m_stopping; });
    m_pictureWaiting = false;
    return !m_stopping;
}

void ImageSendThread::finishRun()
{
    // Let go before the run ends: the picture's owner may be gone meanwhile.
    m_rows.reset();
    std::lock_guard<std::mutex> locker(m_stateMutex);
    m_sending = false;
    m_stateChanged.notify_all();
}

void ImageSendThread::sendPicture()
{
    std::lock_guard<std::mutex> locker(m_runMutex);
    // Before the link watch has opened the adapter every frame would fail: the
    // run is skipped, so queued commands wait for a link that can carry them.
    if (!m_enabled || !m_adapter.isOpen())
        return;
    std::memset(m_frame, 0, sizeof m_frame);
    const bool command = prepareCommand();
    // A command counts as sent only once its copies left; until then it stays
    // first in the queue for a later run (a link that is down keeps the adapter
    // open, and its sends fail).
    if (sendLeadingCopies() == PcapAdapter::Sent && command)
        reportCommandSent();
    sendRows();
}

bool ImageSendThread::prepareCommand()
{
    // Capped so that years of pictures without commands cannot overflow it.
    m_pace = qMin(m_pace + 1, kRunsPerCommand);
    if (m_commands.isEmpty() || m_pace < kRunsPerCommand)
        return false;
    const CommandEntry& entry = m_commands.oldest();
    const bool quick = entry.command == CommandFrame::kFirmwareBlock || entry.command == kReadBackCommand;
    m_pace = quick ? kPaceAfterQuickCommand : 0;
    CommandFrame::build(entry, m_frame);
    return true;
}

int ImageSendThread::sendLeadingCopies()
{
    for (int copy = 0; copy < CommandFrame::kCopies; ++copy) {
        CommandFrame::setCopyNumber(m_frame, copy);
        const bool last = copy == CommandFrame::kCopies - 1;
        const int result = noteSendResult(m_adapter.sendFrame(m_frame, CommandFrame::kLength, last), last);
        if (result != PcapAdapter::Sent)
            return result;
    }
    return PcapAdapter::Sent;
}

void ImageSendThread::reportCommandSent()
{
    const CommandQueue::Progress progress = m_commands.retireOldest();
    m_waiting = m_commands.size();
    if (progress.finished)
        emit signalProcessFinished();
    else
        emit signalProcessRatio(progress.total, progress.done);
}

void ImageSendThread::sendRows()
{
    if (m_rows) {
        m_rows->read([this](const PixelRows& rows) { sendRowsOf(rows); });
        return;
    }
    if (m_picture.width() <= 0 || m_picture.height() <= 0)
        return;
    // The rows may be sent from the picture buffer itself: the adapter hands them
    // all to the kernel before the run ends and the next picture may overwrite it.
    noteSendResult(m_adapter.sendRows(m_picture.pixels(), m_picture.width(), m_picture.height()), true);
}

void ImageSendThread::sendRowsOf(const PixelRows& rows)
{
    // The adapter packs the rows into the picture buffer, which is the run's own
    // until it ends.
    if (rows.width > 0 && rows.height > 0) {
        ++m_packs;
        noteSendResult(m_adapter.sendRows(rows, m_picture), true);
    }
}

int ImageSendThread::noteSendResult(int result, bool flushed)
{
    // A frame only queued tells nothing about the link: sending works again once a flush went out.
    const bool failing = result != PcapAdapter::Sent;
    if (failing != m_sendFailing && (failing || flushed)) {
        m_sendFailing = failing;
        if (failing)
            qCDebug(lcRawEther, "Package send error %d\n", result);
        else
            qCDebug(lcRawEther, "packages sent again");
    }
    return result;
}

#include "moc_ImageSendThread.cpp"
