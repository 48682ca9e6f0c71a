#include "MessageLog.h"
#include "RunWithoutSharedMemory.h"
#include "SharedFrameMemory.h"
#include "SharedMemoryConnection.h"
#include "SharedMemorySegments.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <QSemaphore>

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/shm.h>
#include <sys/socket.h>

namespace {

using ServerAccess = SharedMemoryConnection::ServerAccess;

// Pixels no two nearby of which are alike, written into the picture's own memory.
void paintPattern(QImage& picture)
{
    auto* pixels = reinterpret_cast<QRgb*>(picture.bits());
    const int width = picture.bytesPerLine() / 4;
    for (int i = 0; i < width * picture.height(); ++i)
        pixels[i] = qRgb((i % width) & 0xFF, (i / width) & 0xFF, (i * 7) & 0xFF);
}

// A window of the test's own, on a connection of its own, mapped at a known place
// outside any window manager's control and filled with its background.
class TestWindow {
public:
    TestWindow(const QRect& geometry, QRgb background)
        : m_connection(xcb_connect(nullptr, nullptr)), m_size(geometry.size())
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        const uint32_t values[] = {background & 0xFFFFFFu, 1};
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, int16_t(geometry.x()),
                          int16_t(geometry.y()), uint16_t(geometry.width()), uint16_t(geometry.height()), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(m_connection, m_window);
        roundTrip();
    }
    ~TestWindow()
    {
        destroy();
        xcb_disconnect(m_connection);
    }
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    quint32 id() const { return m_window; }
    // Gone once this returns.
    void destroy()
    {
        if (m_window == 0)
            return;
        xcb_destroy_window(m_connection, m_window);
        m_window = 0;
        roundTrip();
    }
    // What the window shows, as the server reads it back.
    QImage shown() const
    {
        xcb_get_image_reply_t* reply = xcb_get_image_reply(
            m_connection,
            xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_window, 0, 0, uint16_t(m_size.width()),
                          uint16_t(m_size.height()), ~0u),
            nullptr);
        if (!reply)
            return QImage();
        QImage picture(m_size, QImage::Format_RGB32);
        const auto* pixels = reinterpret_cast<const quint32*>(xcb_get_image_data(reply));
        for (int y = 0; y < m_size.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < m_size.width(); ++x)
                row[x] = 0xFF000000u | pixels[y * m_size.width() + x];
        }
        std::free(reply);
        return picture;
    }

private:
    void roundTrip() { std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)); }

    xcb_connection_t* m_connection;
    xcb_window_t m_window = 0;
    QSize m_size;
};

// What another client of the display can do without being told any segment: try
// the resource ids of every client in turn, asking the server to grab a pixel of
// the desktop into each (ShmGetImage). How many such writes the server carried out.
int writesByTryingIds()
{
    constexpr uint32_t kClientsTried = 32;
    constexpr uint32_t kIdsTried = 64;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;
    // Each client's ids lie in a range of its own, one range after another.
    const uint32_t clientRange = setup->resource_id_mask + 1;
    std::vector<xcb_shm_get_image_cookie_t> tries;
    for (uint32_t client = 1; client <= kClientsTried; ++client) {
        for (uint32_t id = 0; id < kIdsTried; ++id)
            tries.push_back(xcb_shm_get_image(connection, root, 0, 0, 1, 1, ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP,
                                              client * clientRange + id, 0));
    }
    int written = 0;
    for (const xcb_shm_get_image_cookie_t& attempt : tries) {
        xcb_generic_error_t* error = nullptr;
        xcb_shm_get_image_reply_t* reply = xcb_shm_get_image_reply(connection, attempt, &error);
        written += reply ? 1 : 0;
        std::free(reply);
        std::free(error);
    }
    xcb_disconnect(connection);
    return written;
}

// The X server's process: the peer of a connection to it.
pid_t serverProcess(xcb_connection_t* connection)
{
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (getsockopt(xcb_get_file_descriptor(connection), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return 0;
    return credentials.pid;
}

class SharedFrameMemoryTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_memory = SharedFrameMemory::forDisplay();
        if (!m_memory)
            GTEST_SKIP() << "no memory shared with an X server here";
    }

    std::shared_ptr<SharedFrameMemory> m_memory;
};

constexpr QRgb kBackground = 0xFF204060u;

// The image asked for: black, of the size and format, in shared memory only when it
// is RGB32 and not small.
TEST_F(SharedFrameMemoryTest, SharesOnlyLargeRgb32Images)
{
    struct Case {
        const char* what;
        QSize size;
        QImage::Format format;
        bool shared;
    };
    const Case cases[] = {
        {"a frame", QSize(1920, 1080), QImage::Format_RGB32, true},
        {"just large enough", QSize(256, 256), QImage::Format_RGB32, true},
        {"small", QSize(255, 256), QImage::Format_RGB32, false},
        {"with alpha", QSize(1920, 1080), QImage::Format_ARGB32_Premultiplied, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage picture = m_memory->image(c.size, c.format);
        EXPECT_EQ(picture.size(), c.size);
        EXPECT_EQ(picture.format(), c.format);
        EXPECT_EQ(m_memory->holds(picture), c.shared);
        QImage black(c.size, c.format);
        black.fill(Qt::black);
        EXPECT_EQ(picture, black);
        EXPECT_FALSE(m_memory->holds(picture.copy())) << "a copy lies in memory of its own";
    }
}

// The server draws the part of the picture at its place in the window, only inside
// the clip; the rest of the window keeps its background.
TEST_F(SharedFrameMemoryTest, PutsThePartAtItsPlaceOnlyInsideTheClip)
{
    const QRect windowArea(100, 80, 400, 300);
    struct Case {
        const char* what;
        QRect source;
        QPoint to;
        QRegion clip;
    };
    const Case cases[] = {
        {"all of it", QRect(0, 0, 512, 256), QPoint(0, 0), QRegion(0, 0, 400, 300)},
        {"a part, clipped to two rectangles", QRect(40, 30, 200, 100), QPoint(10, 20),
         QRegion(0, 0, 120, 60) + QRegion(150, 50, 60, 200)},
        {"a part past the picture's edge", QRect(450, 200, 120, 120), QPoint(250, 150), QRegion(0, 0, 400, 300)},
        {"a part before the picture's corner", QRect(-20, -10, 100, 100), QPoint(30, 40), QRegion(0, 0, 400, 300)},
        {"nothing inside the clip", QRect(0, 0, 512, 256), QPoint(0, 0), QRegion()},
    };
    QImage picture = m_memory->image(QSize(512, 256), QImage::Format_RGB32);
    paintPattern(picture);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWindow window(windowArea, kBackground);
        QImage expected(windowArea.size(), QImage::Format_RGB32);
        expected.fill(kBackground);
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                const QPoint from = QPoint(x, y) - c.to + c.source.topLeft();
                if (c.clip.contains(QPoint(x, y)) && c.source.contains(from) && picture.rect().contains(from))
                    expected.setPixel(x, y, picture.pixel(from));
            }
        }
        ASSERT_TRUE(m_memory->put(picture, c.source, window.id(), c.to, c.clip));
        EXPECT_TRUE(waitUntil([&] { return window.shown() == expected; }));
    }
}

// Nothing is drawn of a picture not in the memory, nor on a window that is not there.
TEST_F(SharedFrameMemoryTest, RefusesPicturesNotHeldAndWindowsNotThere)
{
    TestWindow window(QRect(0, 0, 300, 300), kBackground);
    const QImage plain = m_memory->image(QSize(16, 16), QImage::Format_RGB32);
    EXPECT_FALSE(m_memory->put(plain, plain.rect(), window.id(), QPoint(0, 0), plain.rect()));
    const QImage held = m_memory->image(QSize(300, 300), QImage::Format_RGB32);
    TestWindow gone(QRect(0, 0, 300, 300), kBackground);
    const quint32 goneId = gone.id();
    gone.destroy();
    EXPECT_FALSE(m_memory->put(held, held.rect(), goneId, QPoint(0, 0), held.rect()));
    EXPECT_TRUE(held.isDetached());
}

// The picture put stays referenced until the server has read it, and then goes: the
// writer may draw into it again.
TEST_F(SharedFrameMemoryTest, KeepsThePictureUntilTheServerReadIt)
{
    TestWindow window(QRect(0, 0, 512, 256), kBackground);
    QImage picture = m_memory->image(QSize(512, 256), QImage::Format_RGB32);
    paintPattern(picture);
    const QImage next = m_memory->image(QSize(512, 256), QImage::Format_RGB32);
    ASSERT_TRUE(m_memory->put(picture, picture.rect(), window.id(), QPoint(0, 0), picture.rect()));
    EXPECT_FALSE(picture.isDetached());
    EXPECT_TRUE(waitUntil([&] {
        m_memory->put(next, next.rect(), window.id(), QPoint(0, 0), next.rect());
        return picture.isDetached();
    }));
    EXPECT_TRUE(waitUntil([&] { return window.shown() == next; }));
}

// Puts to windows destroyed meanwhile, which the server refuses, hold no picture for
// ever; the next window of the same number is drawn on.
TEST_F(SharedFrameMemoryTest, PutsToWindowsGoneHoldNothing)
{
    QImage picture = m_memory->image(QSize(256, 256), QImage::Format_RGB32);
    paintPattern(picture);
    for (int i = 0; i < 100; ++i) {
        TestWindow window(QRect(0, 0, 256, 256), kBackground);
        const quint32 id = window.id();
        ASSERT_TRUE(m_memory->put(picture, picture.rect(), id, QPoint(0, 0), picture.rect()));
        window.destroy();
        m_memory->put(picture, picture.rect(), id, QPoint(0, 0), picture.rect());
    }
    TestWindow living(QRect(0, 0, 256, 256), kBackground);
    const QImage other = m_memory->image(QSize(256, 256), QImage::Format_RGB32);
    EXPECT_TRUE(waitUntil([&] {
        m_memory->put(other, other.rect(), living.id(), QPoint(0, 0), other.rect());
        return picture.isDetached();
    }));
    EXPECT_TRUE(m_memory->put(picture, picture.rect(), living.id(), QPoint(0, 0), picture.rect()));
    EXPECT_TRUE(waitUntil([&] { return living.shown() == picture; }));
}

// Another client of the display can name any segment by trying ids. A frame's
// segment is the server's to read only: what that client asks the server to
// write into it is refused. A grab's segment, which the server must write, is
// found and written the same way.
TEST_F(SharedFrameMemoryTest, AnotherClientOfTheDisplayCannotWriteAFrame)
{
    constexpr QRgb kFrameColour = 0xFF123456u;
    QImage frame = m_memory->image(QSize(256, 256), QImage::Format_RGB32);
    ASSERT_TRUE(m_memory->holds(frame));
    frame.fill(kFrameColour);
    QString reason;
    const std::unique_ptr<SharedMemoryConnection> grabs = SharedMemoryConnection::connect(reason);
    ASSERT_TRUE(grabs) << reason.toStdString();
    QString failure;
    const SharedMemoryConnection::Segment grab = grabs->attach(4096, ServerAccess::ReadWrite, failure);
    ASSERT_NE(grab.id, 0u) << failure.toStdString();
    std::memset(grab.address, 0xA5, 4096);

    EXPECT_GE(writesByTryingIds(), 1);
    EXPECT_NE(*static_cast<const quint32*>(grab.address), 0xA5A5A5A5u)
        << "the search finds a segment the server writes";
    EXPECT_EQ(frame.pixel(0, 0), kFrameColour) << "a frame is written through the server";
    grabs->detach(grab.id, true);
    shmdt(grab.address);
}

// A segment is marked for removal before the server is asked to attach it, so a
// process killed while it waits for the server leaves none behind; the server
// still attaches the marked segment.
TEST_F(SharedFrameMemoryTest, ASegmentIsMarkedForRemovalBeforeTheServerAttachesIt)
{
    constexpr size_t kBytes = 123 * 4096;
    QString reason;
    const std::unique_ptr<SharedMemoryConnection> server = SharedMemoryConnection::connect(reason);
    ASSERT_TRUE(server) << reason.toStdString();
    const pid_t serverPid = serverProcess(server->connection());
    ASSERT_GT(serverPid, 0);

    SharedMemoryConnection::Segment segment;
    QString failure;
    // The server, held still, answers the attach only once it is let go.
    ASSERT_EQ(::kill(serverPid, SIGSTOP), 0);
    std::thread attaching([&] { segment = server->attach(kBytes, ServerAccess::ReadOnly, failure); });
    const bool markedWhileWaiting = waitUntil([&] { return segmentsOfThisProcess(kBytes, true) == 1; });
    ::kill(serverPid, SIGCONT);
    attaching.join();

    EXPECT_TRUE(markedWhileWaiting) << segmentsOfThisProcess(kBytes) << " segments, none marked";
    ASSERT_NE(segment.id, 0u) << failure.toStdString();
    server->detach(segment.id, true);
    shmdt(segment.address);
    EXPECT_TRUE(waitUntil([&] { return segmentsOfThisProcess(kBytes) == 0; }));
}

// An image's segment goes with its last copy, the server letting it go too; images
// outlive the memory that made them (under AddressSanitizer too).
TEST_F(SharedFrameMemoryTest, ImagesOutliveTheMemoryAndTheirSegmentsGoWithThem)
{
    const QSize size(640, 480);
    const size_t bytes = size_t(size.width()) * size_t(size.height()) * 4;
    {
        const QImage dropped = m_memory->image(size, QImage::Format_RGB32);
        EXPECT_EQ(segmentsOfThisProcess(bytes), 1);
    }
    EXPECT_TRUE(waitUntil([&] { return segmentsOfThisProcess(bytes) == 0; })) << "with the memory there";
    std::vector<QImage> kept;
    for (int i = 0; i < 3; ++i)
        kept.push_back(m_memory->image(size, QImage::Format_RGB32));
    EXPECT_EQ(segmentsOfThisProcess(bytes), 3);
    m_memory.reset();
    for (QImage& picture : kept) {
        paintPattern(picture);
        EXPECT_EQ(picture.pixel(5, 7), qRgb(5, 7, (7 * 640 + 5) * 7 & 0xFF));
    }
    kept.clear();
    EXPECT_TRUE(waitUntil([&] { return segmentsOfThisProcess(bytes) == 0; }));
}

// Images made on one thread, put and let go on another, as the engine and the GUI
// thread do (under ThreadSanitizer too): every one shown, none left.
TEST_F(SharedFrameMemoryTest, ImagesMadeOnOneThreadArePutAndFreedOnAnother)
{
    const QSize size(256, 256);
    const size_t bytes = size_t(size.width()) * size_t(size.height()) * 4;
    TestWindow window(QRect(QPoint(0, 0), size), kBackground);
    constexpr int kFrames = 200;
    std::mutex mutex;
    std::deque<QImage> frames;
    QSemaphore free(4);
    QSemaphore ready;
    std::thread engine([&] {
        for (int i = 0; i < kFrames; ++i) {
            free.acquire();
            QImage frame = m_memory->image(size, QImage::Format_RGB32);
            frame.fill(qRgb(i, 255 - i, 0));
            {
                std::lock_guard<std::mutex> lock(mutex);
                frames.push_back(frame);
            }
            ready.release();
        }
    });
    int put = 0;
    for (int i = 0; i < kFrames; ++i) {
        ready.acquire();
        QImage frame;
        {
            std::lock_guard<std::mutex> lock(mutex);
            frame = frames.front();
            frames.pop_front();
        }
        put += m_memory->put(frame, frame.rect(), window.id(), QPoint(0, 0), frame.rect()) ? 1 : 0;
        frame = QImage();
        free.release();
    }
    engine.join();
    EXPECT_EQ(put, kFrames);
    m_memory.reset();
    EXPECT_TRUE(waitUntil([&] { return segmentsOfThisProcess(bytes) == 0; }));
}

// The memory asked for in a process of its own, on the platform and display the
// environment names: none, said once in the log.
TEST(SharedFrameMemoryChild, NoneAndSaidOnce)
{
    if (qEnvironmentVariableIsEmpty("ORVEXA_SHM_FRAME_CHILD"))
        GTEST_SKIP() << "run by WhereMemoryCannotBeSharedThereIsNone";
    MessageLog log;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(SharedFrameMemory::forDisplay(), nullptr);
    expectSaidOnceWhy(log, "ORVEXA_SHM_FRAME_REASON");
}

TEST(SharedFrameMemory, WhereMemoryCannotBeSharedThereIsNone)
{
    runWithoutSharedMemory(QStringLiteral("SharedFrameMemoryChild.*"), QStringLiteral("ORVEXA_SHM_FRAME_CHILD"),
                           QStringLiteral("ORVEXA_SHM_FRAME_REASON"));
}

} // namespace
