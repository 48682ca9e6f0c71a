#include "ImageSendThread.h"
#include "LinkCapture.h"
#include "PcapAdapter.h"
#include "PictureBuffer.h"
#include "RawTestSupport.h"
#include "RawVethFixture.h"
#include "RowSlicer.h"
#include "TransmitRing.h"

#include "MessageLog.h"
#include "PacketSocket.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

using Frames = std::vector<QByteArray>;

// A frame the far end's network stack leaves alone (a row frame's header),
// carrying its number.
QByteArray ringFrame(int number, int length = 974)
{
    QByteArray frame = QByteArray::fromHex("d1000100000000010000") + QByteArray(length - 10, char(number * 7));
    frame.replace(10, 4, QByteArray(reinterpret_cast<const char*>(&number), 4)).truncate(length);
    return frame;
}

Frames ringFrames(int first, int count)
{
    Frames frames;
    for (int i = first; i < first + count; ++i)
        frames.push_back(ringFrame(i));
    return frames;
}

void append(TransmitRing& ring, const Frames& frames)
{
    for (const QByteArray& frame : frames) {
        // A row's way: the header apart from the pixels.
        const auto* bytes = reinterpret_cast<const uchar*>(frame.constData());
        const int head = qMin(14, frame.size());
        ring.append(bytes, head, bytes + head, frame.size() - head);
    }
}

// Where two captures part, or empty when they are the same.
std::string firstDifference(const Frames& got, const Frames& expected)
{
    for (size_t i = 0; i < std::min(got.size(), expected.size()); ++i) {
        if (got[i] != expected[i])
            return "frame " + std::to_string(i) + " differs";
    }
    if (got.size() != expected.size())
        return std::to_string(got.size()) + " frames instead of " + std::to_string(expected.size());
    return {};
}

// The frames of a run of picture, as the image thread cuts them.
Frames framesOf(const QImage& picture)
{
    Frames frames;
    for (int copy = 0; copy < 4; ++copy) {
        frames.emplace_back(1038, '\0');
        frames.back()[1] = static_cast<char>(copy);
    }
    PictureBuffer buffer;
    EXPECT_TRUE(buffer.copyFrom(picture));
    RowSlicer::slice(buffer.pixels(), buffer.width(), buffer.height(),
                     [&](const uchar* header, const uchar* pixels, int bytes) {
                         frames.push_back(QByteArray(reinterpret_cast<const char*>(header), RowSlicer::kHeaderLength)
                                          + QByteArray(reinterpret_cast<const char*>(pixels), bytes));
                         return 0;
                     });
    return frames;
}

class TransmitRingTest : public RawVethFixture {
protected:
    void SetUp() override
    {
        RawVethFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ring = std::make_unique<TransmitRing>(veth->localInterface().toLocal8Bit());
        ASSERT_TRUE(ring->isOpen()) << ring->error().toStdString();
    }

    Frames capture(size_t count) { return LinkCapture::frames(veth->peer(), static_cast<int>(count)); }

    std::unique_ptr<TransmitRing> ring;
};

TEST_F(TransmitRingTest, AFrameTheKernelFindsMalformedIsAnErrorAndTheRestOfItsBurstIsGivenUp)
{
    Frames frames = ringFrames(0, 5);
    frames[2] = frames[2].left(8); // shorter than an Ethernet header
    append(*ring, frames);
    const TransmitRing::Outcome outcome = ring->flush();
    EXPECT_EQ(outcome.refused, 1);
    EXPECT_EQ(outcome.lost, 2) << "the frames behind it would have left out of order";
    EXPECT_EQ(firstDifference(capture(2), Frames(frames.begin(), frames.begin() + 2)), "");
    EXPECT_TRUE(LinkCapture::quiet(veth->peer()));

    const Frames next = ringFrames(5, 3);
    append(*ring, next);
    EXPECT_TRUE(ring->flush().complete()) << "the refused slot is the ring's again";
    EXPECT_EQ(firstDifference(capture(3), next), "");
}

TEST_F(TransmitRingTest, FramesOfALinkThatIsDownAreGivenUpAndTheRingCarriesOnOnceItIsUp)
{
    ASSERT_TRUE(setLink(veth->localInterface(), {QStringLiteral("down")}));
    append(*ring, ringFrames(0, 2 * TransmitRing::kBurst + 88));
    const TransmitRing::Outcome outcome = ring->flush();
    EXPECT_EQ(outcome.lost, 2 * TransmitRing::kBurst + 88);
    EXPECT_EQ(outcome.refused, 0);

    ASSERT_TRUE(setLink(veth->localInterface(), {QStringLiteral("up")}));
    // More than a lap of the ring, started where the given-up frames lay.
    const Frames frames = ringFrames(1000, TransmitRing::kSlots + 300);
    append(*ring, frames);
    EXPECT_TRUE(ring->flush().complete());
    EXPECT_EQ(firstDifference(capture(frames.size()), frames), "");
    EXPECT_TRUE(LinkCapture::quiet(veth->peer()));
}

TEST_F(TransmitRingTest, AWholePictureLeavesAsThePerRowPathSendsIt)
{
    const QImage picture = LinkCapture::patternedPicture(1920, 1080);
    const Frames frames = framesOf(picture);
    ASSERT_EQ(static_cast<int>(frames.size()), LinkCapture::framesOfPicture(1920, 1080));
    {
        // The per-row path: one send() for each frame.
        PacketSocket perRow(veth->localInterface());
        ASSERT_TRUE(perRow.isOpen()) << perRow.error().toStdString();
        for (const QByteArray& frame : frames)
            ASSERT_TRUE(perRow.send(frame));
    }
    const Frames perRow = capture(frames.size());
    ASSERT_EQ(firstDifference(perRow, frames), "");
    ASSERT_TRUE(LinkCapture::quiet(veth->peer()));

    ring.reset(); // the adapter sets up a ring of its own
    for (const PcapAdapter::Transmit transmit : {PcapAdapter::Transmit::Ring, PcapAdapter::Transmit::Bursts}) {
        SCOPED_TRACE(transmit == PcapAdapter::Transmit::Ring ? "ring" : "bursts");
        PcapAdapter adapter(transmit);
        ASSERT_EQ(adapter.open(veth->localInterface()), 0);
        ImageSendThread thread(adapter);
        thread.takePicture(&picture);
        ASSERT_TRUE(thread.waitUntilIdle(hangDeadlineMs()));
        EXPECT_EQ(firstDifference(capture(frames.size()), perRow), "");
        EXPECT_TRUE(LinkCapture::quiet(veth->peer()));
    }
}

// As a real adapter's, the far end's receive runs apart from the sender, so the
// ring's slots come free while the sender writes its next lap: pictures of many
// laps each, one after another, still leave whole and in order.
TEST_F(TransmitRingTest, PicturesOfManyLapsLeaveWholeWhenTheFarEndReceivesApart)
{
    ASSERT_TRUE(veth->receiveApart()) << veth->error().toStdString();
    const QImage picture = LinkCapture::patternedPicture(1920, 1080);
    const Frames frames = framesOf(picture);
    ASSERT_GT(frames.size(), size_t(3 * TransmitRing::kSlots));
    ring.reset(); // the adapter sets up a ring of its own
    PcapAdapter adapter(PcapAdapter::Transmit::Ring);
    ASSERT_EQ(adapter.open(veth->localInterface()), 0);
    ImageSendThread thread(adapter);
    for (int picturesSent = 1; picturesSent <= 3; ++picturesSent) {
        SCOPED_TRACE("picture " + std::to_string(picturesSent));
        thread.takePicture(&picture);
        ASSERT_TRUE(thread.waitUntilIdle(hangDeadlineMs()));
        EXPECT_EQ(firstDifference(capture(frames.size()), frames), "");
    }
    EXPECT_TRUE(LinkCapture::quiet(veth->peer()));
}

TEST_F(TransmitRingTest, AFrameLongerThanTheMtuAllowsIsRefusedAndTheOthersFollowInOrder)
{
    ring.reset();
    ASSERT_TRUE(setLink(veth->localInterface(), {QStringLiteral("mtu"), QStringLiteral("600")}));
    struct Case {
        PcapAdapter::Transmit transmit;
        int result;
    };
    for (const Case& c : {Case{PcapAdapter::Transmit::Ring, PcapAdapter::Refused},
                          Case{PcapAdapter::Transmit::Bursts, PcapAdapter::ShortBurst}}) {
        SCOPED_TRACE(c.transmit == PcapAdapter::Transmit::Ring ? "ring" : "bursts");
        PcapAdapter adapter(c.transmit);
        ASSERT_EQ(adapter.open(veth->localInterface()), 0);
        Frames frames;
        for (int i = 0; i < 6; ++i)
            frames.push_back(ringFrame(i, i == 3 ? 615 : 614));
        int result = PcapAdapter::Sent;
        for (size_t i = 0; i < frames.size(); ++i) {
            const auto* bytes = reinterpret_cast<const uchar*>(frames[i].constData());
            result = adapter.sendFrame(bytes, 14, bytes + 14, frames[i].size() - 14, i + 1 == frames.size());
            if (i + 1 < frames.size()) {
                EXPECT_EQ(result, PcapAdapter::Sent) << "frame " << i << " is only queued";
            }
        }
        EXPECT_EQ(result, c.result);
        frames.erase(frames.begin() + 3);
        EXPECT_EQ(firstDifference(capture(frames.size()), frames), "");
        EXPECT_TRUE(LinkCapture::quiet(veth->peer()));
    }
}

// A frame of 32-bit pixels lying elsewhere, read as a picture of another size:
// cut where the picture is smaller, black where it is larger. whole() turns false
// after wholeFor looks.
class HeldRows : public IPictureRows {
public:
    HeldRows(QImage frame, QSize picture) : m_frame(std::move(frame)), m_picture(picture) {}

    bool read(const std::function<void(const PixelRows&)>& send) override
    {
        PixelRows rows = PixelRows::of(m_frame);
        rows.width = m_picture.width();
        rows.height = m_picture.height();
        rows.shown = m_frame.size().boundedTo(m_picture);
        rows.whole = [this] { return m_looks++ < wholeFor; };
        send(rows);
        return true;
    }
    // The picture a sender of QImages is handed for the same.
    QImage asPicture() const
    {
        QImage picture(m_picture, QImage::Format_RGB32);
        picture.fill(Qt::black);
        const QSize shown = m_frame.size().boundedTo(m_picture);
        for (int y = 0; y < shown.height(); ++y)
            std::memcpy(picture.scanLine(y), m_frame.constScanLine(y), size_t(shown.width()) * 4);
        return picture;
    }

    int wholeFor = 1 << 30;

private:
    QImage m_frame;
    QSize m_picture;
    int m_looks = 0;
};

TEST_F(TransmitRingTest, APictureReadFromWhereItLiesLeavesAsItsPackedCopyDoes)
{
    ring.reset(); // the adapter sets up a ring of its own
    const QImage frame = LinkCapture::patternedPicture(1000, 300);
    struct Case {
        const char* what;
        QSize picture;
    };
    for (const PcapAdapter::Transmit transmit : {PcapAdapter::Transmit::Ring, PcapAdapter::Transmit::Bursts}) {
        PcapAdapter adapter(transmit);
        ASSERT_EQ(adapter.open(veth->localInterface()), 0);
        ImageSendThread thread(adapter);
        for (const Case& c : {Case{"cut", QSize(961, 250)}, Case{"black beyond", QSize(1283, 302)},
                              Case{"wider than is sent", QSize(4100, 2)},
                              Case{"bands of rows, numbers wrapped", QSize(2, 4200)}}) {
            SCOPED_TRACE(std::string(transmit == PcapAdapter::Transmit::Ring ? "ring, " : "bursts, ") + c.what);
            auto rows = std::make_shared<HeldRows>(frame, c.picture);
            const Frames frames = framesOf(rows->asPicture());
            thread.takeRows(rows);
            ASSERT_TRUE(thread.waitUntilIdle(hangDeadlineMs()));
            EXPECT_EQ(rows.use_count(), 1) << "let go once the run ended";
            EXPECT_EQ(firstDifference(capture(frames.size()), frames), "");
            EXPECT_TRUE(LinkCapture::quiet(veth->peer()));
        }
    }
}

// An unchanged desktop offered again is neither packed nor copied again: its frames
// go out again from where they were packed, byte for byte as before and whole,
// either way of sending; the same picture read from where it lies, packed straight
// into the ring, goes out as the packed one.
TEST_F(TransmitRingTest, AnUnchangedPictureSentAgainLeavesByteIdenticalAndWhole)
{
    ASSERT_TRUE(veth->receiveApart()) << veth->error().toStdString();
    const QImage picture = LinkCapture::patternedPicture(1920, 270);
    const Frames frames = framesOf(picture);
    ring.reset(); // the adapter sets up a ring of its own
    for (const PcapAdapter::Transmit transmit : {PcapAdapter::Transmit::Ring, PcapAdapter::Transmit::Bursts}) {
        SCOPED_TRACE(transmit == PcapAdapter::Transmit::Ring ? "ring" : "bursts");
        PcapAdapter adapter(transmit);
        ASSERT_EQ(adapter.open(veth->localInterface()), 0);
        ImageSendThread thread(adapter);
        std::vector<Frames> sent;
        for (int offer = 0; offer < 3; ++offer) {
            if (offer < 2)
                thread.takePicture(&picture);
            else
                thread.takeRows(std::make_shared<HeldRows>(picture, picture.size()));
            ASSERT_TRUE(thread.waitUntilIdle(hangDeadlineMs()));
            sent.push_back(capture(frames.size()));
        }
        EXPECT_EQ(firstDifference(sent[0], frames), "") << "the first, packed";
        EXPECT_EQ(firstDifference(sent[1], sent[0]), "") << "again, unchanged";
        EXPECT_EQ(firstDifference(sent[2], sent[0]), "") << "read from where it lies";
        EXPECT_EQ(thread.picturesPacked(), 2) << "the unchanged picture is not packed again";
        EXPECT_TRUE(LinkCapture::quiet(veth->peer()));
    }
}

TEST_F(TransmitRingTest, APictureWhoseMemoryIsCutWhileItGoesOutStopsWhereItWasCut)
{
    ring.reset();
    PcapAdapter adapter;
    ASSERT_EQ(adapter.open(veth->localInterface()), 0);
    ImageSendThread thread(adapter);
    auto rows = std::make_shared<HeldRows>(LinkCapture::patternedPicture(700, 40), QSize(700, 40));
    rows->wholeFor = 50;
    const Frames frames = framesOf(rows->asPicture());
    thread.takeRows(rows);
    ASSERT_TRUE(thread.waitUntilIdle(hangDeadlineMs()));
    EXPECT_EQ(firstDifference(capture(4 + 50), Frames(frames.begin(), frames.begin() + 4 + 50)), "");
    EXPECT_TRUE(LinkCapture::quiet(veth->peer())) << "nothing read after the cut goes out";
}

// Every captured frame is whole: one of the four leading frames or the row
// frame of picture that its header names.
std::string firstTornFrame(const Frames& got, const QImage& picture)
{
    std::map<QByteArray, QByteArray> byPosition; // bytes 10 to 11 of a row frame
    const Frames expected = framesOf(picture);
    for (auto frame = expected.begin() + 4; frame != expected.end(); ++frame)
        byPosition[frame->mid(10, 2)] = *frame;
    for (size_t i = 0; i < got.size(); ++i) {
        const bool leading = std::find(expected.begin(), expected.begin() + 4, got[i]) != expected.begin() + 4;
        const auto row = byPosition.find(got[i].mid(10, 2));
        if (!leading && (row == byPosition.end() || row->second != got[i]))
            return "frame " + std::to_string(i) + " is torn";
    }
    return {};
}

TEST_F(TransmitRingTest, ReopeningTheAdapterWhileAPictureGoesOutSendsOnlyWholeFrames)
{
    ring.reset();
    PcapAdapter adapter;
    ASSERT_EQ(adapter.open(veth->localInterface()), 0);
    ImageSendThread thread(adapter);
    const QImage picture = LinkCapture::patternedPicture(1920, 200);
    for (int round = 0; round < 30; ++round) {
        thread.takePicture(&picture);
        // The ring goes, with frames in it, while the image thread fills it.
        ASSERT_EQ(adapter.open(veth->localInterface()), 0);
        ASSERT_TRUE(thread.waitUntilIdle(hangDeadlineMs()));
    }
    thread.takePicture(&picture);
    ASSERT_TRUE(thread.waitUntilIdle(hangDeadlineMs()));
    const Frames got = LinkCapture::frames(veth->peer(), 1 << 20, 1000);
    EXPECT_GE(got.size(), framesOf(picture).size()) << "at least the last picture arrives";
    EXPECT_EQ(firstTornFrame(got, picture), "");
}

TEST_F(TransmitRingTest, AnAdapterWithoutARingSaysSoOnce)
{
    ring.reset();
    MessageLog log;
    PcapAdapter adapter;
    // The capture of every adapter at once has no adapter of its own to bind a ring to.
    for (int open = 0; open < 2; ++open)
        ASSERT_EQ(adapter.open(QStringLiteral("any")), 0);
    EXPECT_EQ(log.lines().filter(QStringLiteral("no transmit ring on any")).size(), 1);
}

} // namespace
