#include "FakeDesktop.h"
#include "FrameTestPatterns.h"
#include "LedScreenManager.h"
#include "LinkCapture.h"
#include "RawEtherLinkOnVeth.h"
#include "RawTestSupport.h"
#include "output/FrameQueue.h"
#include "output/NetOut.h"
#include "WaitUntil.h"

#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <unistd.h>

namespace {

// The player's frame output publishing into a block of the test's own name.
struct PlayerOutput {
    PlayerOutput() : out(new NetOut) { out->addRef(); }
    ~PlayerOutput()
    {
        out->close();
        out->release();
    }

    bool publish(int width, int height, unsigned seed)
    {
        FrameRecord* frame = FrameRecord::allocate(width, height, 32);
        if (!frame)
            return false;
        const std::vector<uint32_t> pixels = FrameTestPatterns::frame(width, height, seed);
        std::memcpy(frame->pixels(), pixels.data(), pixels.size() * 4);
        queue.putReady(frame);
        out->kick();
        return true;
    }

    QString name = QStringLiteral("FWL%1").arg(::getpid());
    FrameQueue queue;
    NetOut* out;
};

// The transport at the local end of a veth pair; the peer reads its frames.
class LiveFramePath : public ::testing::Test {
protected:
    void SetUp() override
    {
        prepareRawTest();
        if (!veth.unavailableReason().isEmpty())
            GTEST_SKIP() << veth.unavailableReason().toStdString();
        ASSERT_TRUE(veth.error().isEmpty()) << veth.error().toStdString();
        link = rawEtherLinkOn(veth);
        link->networkDevicesOpen(0);
    }

    // Binds manager to the transport as the hub does.
    void bind(LedScreenManager& manager)
    {
        manager.setupCommunicationInterface(link.get());
        QObject::connect(&manager, &LedScreenManager::signalSendScreenImage, link.get(),
            &RawEtherLink::slotSendScreenImage);
        QObject::connect(&manager, &LedScreenManager::signalSendPictureRows, link.get(),
            &RawEtherLink::slotSendPictureRows);
    }

    // A manager of the player's block, bound as the hub binds it, after one tick at the print size.
    std::unique_ptr<LedScreenManager> tickedOnBlock(const PlayerOutput& player, QSize print)
    {
        auto manager = std::make_unique<LedScreenManager>(SystemClock::instance(), nullptr, player.name.toStdString());
        bind(*manager);
        manager->setPlayWinMode({2, 0, 0, 0, 0});
        manager->setScreenPrintWidth(print.width());
        manager->setScreenPrintHeight(print.height());
        manager->frameTick();
        return manager;
    }

    // The frames of one picture of the print size at the peer.
    std::vector<QByteArray> pictureAtPeer(QSize print)
    {
        const int expected = LinkCapture::framesOfPicture(print.width(), print.height());
        std::vector<QByteArray> frames = LinkCapture::frames(veth.peer(), expected);
        EXPECT_EQ(int(frames.size()), expected);
        return frames;
    }

    RawVethLink veth;
    std::unique_ptr<RawEtherLink> link;
};

TEST_F(LiveFramePath, ThePlayersFrameReachesThePeerAsRowsOfItsPixels)
{
    PlayerOutput player;
    ASSERT_EQ(player.out->open(nullptr, &player.queue, player.name, 800 * 10 * 4), 0);
    ASSERT_TRUE(player.publish(800, 10, 7));

    const auto manager = tickedOnBlock(player, QSize(640, 8));

    const std::vector<QByteArray> frames = pictureAtPeer(QSize(640, 8));
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(LinkCapture::checkEmptyFrames(frames, 0).toStdString(), "");
    EXPECT_EQ(LinkCapture::checkRows(frames, 4, FrameTestPatterns::expectedPicture(800, 10, 7, 640, 8)).toStdString(),
        "");
}

// The image thread reads the player's block while it sends it; meanwhile the
// manager leaves the block, comes back and is ended, picture after picture. The
// block outlives neither: the last run to read it lets it go.
TEST_F(LiveFramePath, LeavingTheBlockOrEndingTheManagerWhileItsPictureGoesOutIsSafe)
{
    PlayerOutput player;
    ASSERT_EQ(player.out->open(nullptr, &player.queue, player.name, 1920 * 200 * 4), 0);
    ASSERT_TRUE(player.publish(1920, 200, 3));
    const QSize print(1920, 200);
    for (int round = 0; round < 20; ++round) {
        auto manager = tickedOnBlock(player, print);
        if (round % 2 == 0)
            manager->setPlayWinMode({0, 0, 0, 0, 0});
        if (round % 4 == 0) {
            ASSERT_TRUE(player.publish(1920, 200, 3));
        }
        manager.reset();
        QDeadlineTimer deadline(hangDeadlineMs());
        while (link->hasUnwrittenFrames() && !deadline.hasExpired())
            std::this_thread::yield();
        ASSERT_FALSE(link->hasUnwrittenFrames());
    }
    LinkCapture::frames(veth.peer(), 1 << 20, 1000); // what the rounds sent

    const auto manager = tickedOnBlock(player, print);
    const std::vector<QByteArray> frames = pictureAtPeer(print);
    ASSERT_FALSE(HasFailure());
    const QImage expectedPicture = FrameTestPatterns::expectedPicture(1920, 200, 3, 1920, 200);
    EXPECT_EQ(LinkCapture::checkRows(frames, 4, expectedPicture).toStdString(), "");
}

// The colour maxima scale each channel of the picture that reaches the peer; full
// maxima leave the picture as the desktop shows it.
TEST_F(LiveFramePath, ColourMaximaScaleThePicturesChannelsOnTheWire)
{
    const QImage shown = LinkCapture::patternedPicture(400, 4);
    auto desktop = std::make_unique<FakeDesktop>();
    desktop->pattern = shown;
    LedScreenManager manager(SystemClock::instance(), std::move(desktop), FrameTestPatterns::blockName());
    bind(manager);
    manager.setScreenPrintWidth(shown.width());
    manager.setScreenPrintHeight(shown.height());
    const int count = LinkCapture::framesOfPicture(shown.width(), shown.height());

    struct Case {
        int red, green, blue;
    };
    for (const Case& c : {Case{200, 255, 64}, Case{0, 128, 255}, Case{255, 255, 255}}) {
        manager.setColorTemp(c.red, c.green, c.blue);
        QImage expected = shown.copy();
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                const QRgb pixel = expected.pixel(x, y);
                expected.setPixel(x, y,
                    qRgb(c.red * qRed(pixel) / 255, c.green * qGreen(pixel) / 255, c.blue * qBlue(pixel) / 255));
            }
        }
        // A picture offered while the last one is still going out is dropped.
        QDeadlineTimer deadline(hangDeadlineMs());
        while (link->hasUnwrittenFrames() && !deadline.hasExpired())
            std::this_thread::yield();
        manager.frameTick();
        const std::vector<QByteArray> frames = LinkCapture::frames(veth.peer(), count);
        ASSERT_EQ(int(frames.size()), count) << c.red;
        EXPECT_EQ(LinkCapture::checkRows(frames, 4, expected).toStdString(), "") << c.red << " " << c.blue;
    }
}

} // namespace
