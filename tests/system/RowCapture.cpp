/*
 * Captures the frames an interface receives and sends, on a thread of its own inside a network
 * namespace, and rebuilds from them the whole pictures and the commands. Leading frames open a
 * picture, row frames must then fill it in strict order, and a picture with a gap is dropped until
 * the next leading frame. The capture thread alone moves this state on; readers get copies of the
 * results, taken under mutex_. A test calls waitUntilCapturing() before it relies on traffic being
 * seen.
 */
#include "RowCapture.h"

#include "NetnsScope.h"
#include "PrintPicture.h"
#include "WaitUntil.h"

#include <QElapsedTimer>

#include <pcap/pcap.h>
#include <poll.h>

#include <chrono>
#include <cstring>
#include <utility>

namespace {

constexpr int kRowFrameMark = 0xD1;
constexpr int kLeadingFrames = 4;
constexpr int kHeaderLength = 14;
constexpr int kPixelsPerFrame = 320;
constexpr int kLeadingFrameLength = 1038;
// A leading frame that carries a command: its mark and where its command stands.
constexpr int kCommandMark = 0xC1;
constexpr int kCommandAt = 9;
constexpr int kFirmwareBlock = 0x40;
constexpr int kReadTimeoutMs = 20;
constexpr int kFramesPerDropCount = 1000;
// Room for a few seconds of pictures, so a busy machine loses none.
constexpr int kBufferBytes = 64 << 20;

} // namespace

// Steady clock, so a change of the wall clock cannot bend an interval; compare only with times
// from this same clock.
int64_t RowCapture::nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The thread starts among the initialisers, so members that capture() uses must be declared before
// thread_ in the class.
RowCapture::RowCapture(const QString& networkNamespace, const QString& interfaceName, const QSize& print, Judge judge)
    : print_(print), judge_(std::move(judge)), thread_(&RowCapture::capture, this, networkNamespace, interfaceName)
{
}

RowCapture::~RowCapture()
{
    // Must come before the join: the capture loop ends on this flag, within about one poll
    // time-out when the wire is idle.
    stop_ = true;
    thread_.join();
}

QString RowCapture::error() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return error_;
}

// False means a failed start or the deadline passed; error() holds a text only for the former.
bool RowCapture::waitUntilCapturing()
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < hangDeadlineMs()) {
        {
            std::lock_guard<std::mutex> guard(mutex_);
            if (ready_ || !error_.isEmpty())
                return ready_;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

std::vector<RowCapture::Picture> RowCapture::wholePictures() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return pictures_;
}

std::vector<RowCapture::Command> RowCapture::commands() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return commands_;
}

void RowCapture::capture(const QString& networkNamespace, const QString& interfaceName)
{
    // A namespace is entered per thread, so the caller's stays as it was.
    NetnsScope inside(networkNamespace);
    char errors[PCAP_ERRBUF_SIZE] = {};
    pcap_t* handle = inside.entered() ? pcap_create(interfaceName.toLocal8Bit().constData(), errors) : nullptr;
    if (handle) {
        // Lengths are judged by what was captured: a limit under 1038 bytes would leave no leading
        // frame recognised.
        pcap_set_snaplen(handle, 2048);
        pcap_set_promisc(handle, 1);
        pcap_set_immediate_mode(handle, 1);
        pcap_set_buffer_size(handle, kBufferBytes);
        pcap_set_timeout(handle, kReadTimeoutMs);
        // A blocking read may not return while no frame comes, whatever its
        // time-out: the loop below waits on the descriptor itself, and sees the stop.
        const bool active = pcap_activate(handle) >= 0;
        if (!active)
            std::strncpy(errors, pcap_geterr(handle), sizeof errors - 1);
        if (!active || pcap_setnonblock(handle, 1, errors) < 0) {
            pcap_close(handle);
            handle = nullptr;
        }
    }
    {
        std::lock_guard<std::mutex> guard(mutex_);
        if (handle)
            ready_ = true;
        else
            error_ = QStringLiteral("no capture on %1 in %2: %3")
                         .arg(interfaceName, networkNamespace, QString::fromLocal8Bit(errors));
    }
    if (!handle)
        return;
    pollfd readable = {pcap_get_selectable_fd(handle), POLLIN, 0};
    while (!stop_) {
        pcap_pkthdr* header = nullptr;
        const unsigned char* data = nullptr;
        const int got = pcap_next_ex(handle, &header, &data);
        if (got == 1)
            takeFrame(data, static_cast<int>(header->caplen), nowMs());
        // Counted when idle, and every 1000 frames under steady traffic, when the idle case may
        // not come.
        if (got == 0 || frames_ % kFramesPerDropCount == 0)
            countDrops(handle);
        if (got == 0)
            poll(&readable, 1, kReadTimeoutMs);
        else if (got < 0)
            break;
    }
    countDrops(handle);
    pcap_close(handle);
}

// On the capture's own thread: the handle is not shared.
void RowCapture::countDrops(pcap_t* handle)
{
    pcap_stat counted {};
    if (pcap_stats(handle, &counted) == 0)
        dropped_ = static_cast<int>(counted.ps_drop + counted.ps_ifdrop);
}

void RowCapture::takeCommand(const unsigned char* data)
{
    const uint8_t command = data[kCommandAt];
    const uint32_t extra = command == kFirmwareBlock
                               ? uint32_t(data[10] | data[11] << 8 | data[12] << 16 | uint32_t(data[13]) << 24)
                               : data[11];
    // takeFrame() raises picturesBegun_ only after this call, so a command in the first picture's
    // leading frames is stored with 0.
    std::lock_guard<std::mutex> guard(mutex_);
    commands_.push_back({command, extra, data[kHeaderLength], picturesBegun_});
}

void RowCapture::takeFrame(const unsigned char* data, int length, int64_t nowMs)
{
    ++frames_;
    // Row frames cannot be mistaken for this: 1038 - 14 = 1024 bytes is no whole number of 3-byte
    // pixels.
    const bool leading = length == kLeadingFrameLength && data[1] < kLeadingFrames;
    if (leading || (length >= kHeaderLength && data[0] == kRowFrameMark)) {
        ++transportFrames_;
        // The first of a picture's leading frames that came, whichever copy it is.
        if (leading && !afterLeading_) {
            if (data[0] == kCommandMark && data[kCommandAt] != 0)
                takeCommand(data);
            ++picturesBegun_;
        }
        afterLeading_ = leading;
    }
    if (leading) {
        // A leading frame of the next picture: any of them, should the first be lost.
        if (nextFrame_ != 0) {
            // nextFrame_ is 0 while a fresh picture awaits its first row, so repeated leading
            // frames do not clear it again.
            current_ = QByteArray(3 * print_.width() * print_.height(), '\0');
            nextFrame_ = 0;
            firstRowMs_ = -1;
        }
        return;
    }
    if (length < kHeaderLength || data[0] != kRowFrameMark || nextFrame_ < 0)
        return;
    // Bytes 05 10 give 0x1005: row 5, part 1, which starts at pixel 320. At a width of 400 a row
    // has 2 parts, so this is frame 11, and its count must be 80.
    const int position = data[10] | data[11] << 8;
    const int row = position & 0x0FFF;
    const int part = position >> 12;
    const int first = part * kPixelsPerFrame;
    const int count = (data[12] | data[13] << 8) + 1;
    const int partsPerRow = (print_.width() + kPixelsPerFrame - 1) / kPixelsPerFrame;
    // Rows go out in order, and the parts of each row: any other frame means one was lost.
    if (row * partsPerRow + part != nextFrame_ || first + count > print_.width() || kHeaderLength + 3 * count > length
        || (first + count < print_.width() && count != kPixelsPerFrame)) {
        nextFrame_ = -1;
        return;
    }
    if (firstRowMs_ < 0)
        firstRowMs_ = nowMs;
    std::memcpy(current_.data() + 3 * (static_cast<size_t>(row) * print_.width() + first), data + kHeaderLength,
                static_cast<size_t>(3 * count));
    if (++nextFrame_ == partsPerRow * print_.height()) {
        nextFrame_ = -1;
        // Judged before the lock is taken, so readers do not wait on it; without a judge each
        // picture counts as right.
        const bool right = !judge_ || judge_(current_);
        std::lock_guard<std::mutex> guard(mutex_);
        pictures_.push_back({nowMs, PrintPicture::key(current_), firstRowMs_, right});
    }
}
