#include "DesktopGrab.h"
#include "DesktopPainter.h"
#include "MessageLog.h"
#include "RunWithoutSharedMemory.h"
#include "SharedMemoryDesktopGrab.h"
#include "SharedMemorySegments.h"
#include "WaitUntil.h"
#include "XvfbServer.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <sys/resource.h>
#include <unistd.h>

#include <memory>

namespace {

// A picture no two nearby pixels of which are alike, so that a shifted, cut or
// mirrored grab differs from it.
QImage pattern(const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] = qRgb(x & 0xFF, y & 0xFF, (x / 256 * 64 + y / 256 * 16 + x + 3 * y) & 0xFF);
    }
    return picture;
}

// A window at a known place showing a picture, outside any window manager's control.
class PictureWindow : public QWidget {
public:
    PictureWindow(const QRect& geometry, QImage picture)
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::BypassWindowManagerHint), m_picture(std::move(picture))
    {
        setGeometry(geometry);
        setAttribute(Qt::WA_OpaquePaintEvent);
        show();
    }
    void setPicture(QImage picture)
    {
        m_picture = std::move(picture);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, m_picture); }

private:
    QImage m_picture;
};

long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

QRect desktop()
{
    return QGuiApplication::primaryScreen()->geometry();
}

// Grabs until the picture is expected: the window shows once the server has drawn
// it, and only a hang ends the wait.
bool grabsAsExpected(SharedMemoryDesktopGrab& grab, const QRect& rect, const QImage& expected)
{
    return waitUntil([&] { return grab.grab(rect) == expected; });
}

// The area away from the desktop's corner, in two sizes and back: each grab is the
// picture drawn there, pixel for pixel, as the Qt screen grab sees it too.
TEST(SharedMemoryDesktopGrab, GrabsWhatIsDrawnAtTheAreaInEachSizeAndAfterAChange)
{
    SharedMemoryDesktopGrab grab;
    const QRect areas[] = {QRect(200, 150, 320, 240), QRect(90, 70, 1000, 700), QRect(200, 150, 320, 240)};
    for (const QRect& area : areas) {
        SCOPED_TRACE(QStringLiteral("%1x%2 at %3,%4").arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y())
                         .toStdString());
        const QImage drawn = pattern(area.size());
        PictureWindow window(area, drawn);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(grabsAsExpected(grab, area, drawn));
        EXPECT_TRUE(grab.sharesMemory());
        EXPECT_EQ(grab.grab(area), DesktopGrab::grab(area));
    }
}

// An area past the desktop's edge: the part on the desktop as drawn, the rest black.
TEST(SharedMemoryDesktopGrab, TheAreaOffTheDesktopIsBlack)
{
    const QRect area(desktop().right() - 99, desktop().bottom() - 49, 300, 200);
    const QImage drawn = pattern(area.size());
    PictureWindow window(area, drawn);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QImage expected(area.size(), QImage::Format_RGB32);
    expected.fill(Qt::black);
    QPainter(&expected).drawImage(QPoint(0, 0), drawn, QRect(0, 0, 100, 50));

    SharedMemoryDesktopGrab grab;
    EXPECT_TRUE(grabsAsExpected(grab, area, expected));
    EXPECT_TRUE(grab.sharesMemory());
}

// Picture after picture the server writes into the same memory, and this process
// touches no page it has not touched before: a fresh picture of this size would
// fault about 1,000 times.
TEST(SharedMemoryDesktopGrab, RepeatedGrabsReuseTheImageWithoutPageFaults)
{
    const QRect area(40, 60, 1200, 900);
    const QImage drawn = pattern(area.size());
    PictureWindow window(area, drawn);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    SharedMemoryDesktopGrab grab;
    ASSERT_TRUE(grabsAsExpected(grab, area, drawn));
    const uchar* memory = grab.grab(area).constBits();

    constexpr int kGrabs = 40;
    int elsewhere = 0;
    const long faultsBefore = minorFaults();
    for (int i = 0; i < kGrabs; ++i) {
        if (grab.grab(area).constBits() != memory)
            ++elsewhere;
    }
    const long faults = minorFaults() - faultsBefore;
    EXPECT_EQ(elsewhere, 0);
    EXPECT_LT(faults, kGrabs / 2);
    EXPECT_EQ(grab.grab(area), drawn);
}

// A picture kept by its taker stays as it was: the next grab goes elsewhere. It
// also outlives the grabber, grabber after grabber (under AddressSanitizer too), and
// the memory goes with the last of them.
TEST(SharedMemoryDesktopGrab, AKeptPictureStaysAsItWasOutlivesItsGrabberAndTheMemoryGoesWithIt)
{
    const QRect window(300, 200, 200, 100);
    PictureWindow shows(window, pattern(window.size()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shows));
    // Inside the window, of a size no window of the test has.
    const QRect area(310, 210, 150, 70);
    const size_t areaBytes = size_t(area.width()) * size_t(area.height()) * 4;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const QColor before = round % 2 ? Qt::red : Qt::blue;
        const QColor after = round % 2 ? Qt::yellow : Qt::green;
        QImage shown(window.size(), QImage::Format_RGB32);
        shown.fill(before);
        shows.setPicture(shown);
        QImage expected(area.size(), QImage::Format_RGB32);
        expected.fill(before);
        QImage kept;
        {
            SharedMemoryDesktopGrab grab;
            ASSERT_TRUE(grabsAsExpected(grab, area, expected));
            kept = grab.grab(area);
            shown.fill(after);
            shows.setPicture(shown);
            expected.fill(after);
            ASSERT_TRUE(grabsAsExpected(grab, area, expected));
            EXPECT_NE(grab.grab(area).constBits(), kept.constBits());
            EXPECT_EQ(segmentsOfThisProcess(areaBytes), 2);
        }
        EXPECT_EQ(kept.pixel(area.width() - 1, area.height() - 1), before.rgb());
        EXPECT_EQ(segmentsOfThisProcess(areaBytes), 1);
        kept = QImage();
        EXPECT_EQ(segmentsOfThisProcess(areaBytes), 0);
    }
}

// A grabber let go keeps no image: the memory goes with the last picture, and the
// next grab shares memory again, in a fresh image.
TEST(SharedMemoryDesktopGrab, LetGoTheMemoryGoesAndTheNextGrabSharesAgain)
{
    const QRect area(320, 220, 130, 90);
    const QImage drawn = pattern(area.size());
    PictureWindow window(area, drawn);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const size_t areaBytes = size_t(area.width()) * size_t(area.height()) * 4;
    SharedMemoryDesktopGrab grab;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(grabsAsExpected(grab, area, drawn));
        EXPECT_TRUE(grab.sharesMemory());
        EXPECT_EQ(segmentsOfThisProcess(areaBytes), 1);
        const QImage kept = grab.grab(area);
        grab.letGo();
        EXPECT_FALSE(grab.sharesMemory());
        EXPECT_EQ(kept, drawn);
        EXPECT_EQ(segmentsOfThisProcess(areaBytes), 1) << "the kept picture's";
    }
    EXPECT_EQ(segmentsOfThisProcess(areaBytes), 0);
}

// The grab in a process of its own, on the platform and display the environment
// names: the desktop grabbed the old way, said once in the log.
TEST(SharedMemoryDesktopGrabChild, GrabsTheOldWayAndSaysSoOnce)
{
    if (qEnvironmentVariableIsEmpty("ORVEXA_SHM_GRAB_CHILD"))
        GTEST_SKIP() << "run by WithoutSharedMemoryTheGrabsAreMadeTheOldWay";
    MessageLog log;
    SharedMemoryDesktopGrab grab;
    const QRect area(10, 20, 64, 32);
    for (int i = 0; i < 3; ++i) {
        const QImage grabbed = grab.grab(area);
        // The offscreen platform has no desktop to grab.
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            EXPECT_EQ(grabbed.size(), area.size());
        }
        EXPECT_EQ(grabbed, DesktopGrab::grab(area));
    }
    EXPECT_FALSE(grab.sharesMemory());
    expectSaidOnceWhy(log, "ORVEXA_SHM_GRAB_REASON");
}

// Another program paints in the area, beside it, across its edge and over the
// whole of it: the very next grab shows what it painted, read anew. Grabs with
// nothing painted there since, however many, hand out the last picture again,
// unchanged: the server was not asked for its pixels.
TEST(SharedMemoryDesktopGrab, OnlyWhatIsPaintedInTheAreaHasItReadAgainAndTheNextGrabShowsIt)
{
    const QRect area(520, 140, 240, 160);
    DesktopPainter painter;
    ASSERT_TRUE(painter.isConnected());
    painter.paint(area, 0x000000);
    SharedMemoryDesktopGrab grab;
    QImage expected(area.size(), QImage::Format_RGB32);
    expected.fill(Qt::black);
    ASSERT_EQ(grab.grab(area), expected);
    ASSERT_TRUE(grab.sharesMemory());

    const DesktopPaint cases[] = {
        {"inside", QRect(530, 150, 40, 30), 0xFF2040, true},
        {"beside", QRect(area.right() + 1, 150, 50, 50), 0x10F020, false},
        {"above", QRect(500, 20, 300, area.top() - 20), 0x3030F0, false},
        {"across the edge", QRect(700, 250, 100, 100), 0xF0F010, true},
        {"inside again", QRect(600, 200, 10, 10), 0x808080, true},
        {"one pixel at the corner", QRect(area.bottomRight(), QSize(1, 1)), 0xFFFFFF, true},
        {"over the whole", area.adjusted(-5, -5, 5, 5), 0x123456, true},
    };
    constexpr int kGrabsUnchanged = 12;
    for (const DesktopPaint& c : cases) {
        SCOPED_TRACE(c.what);
        const qint64 before = grab.grab(area).cacheKey();
        painter.paint(c.painted, c.colour);
        if (c.shows)
            QPainter(&expected).fillRect(c.painted.translated(-area.topLeft()), QColor(c.colour));
        const QImage next = grab.grab(area);
        EXPECT_EQ(next, expected);
        EXPECT_EQ(next.cacheKey() != before, c.shows) << "read anew";
        for (int i = 0; i < kGrabsUnchanged; ++i)
            EXPECT_EQ(grab.grab(area).cacheKey(), next.cacheKey()) << "read with nothing painted, grab " << i;
    }
}

// Another area, or the same after the grabber let go, is read whatever was painted.
TEST(SharedMemoryDesktopGrab, AnotherAreaOrAGrabberLetGoReadsTheDesktop)
{
    const QRect area(520, 340, 120, 80);
    DesktopPainter painter;
    ASSERT_TRUE(painter.isConnected());
    painter.paint(area.adjusted(0, 0, 40, 0), 0x4080C0);
    SharedMemoryDesktopGrab grab;
    QImage expected(area.size(), QImage::Format_RGB32);
    expected.fill(QColor(0x4080C0));
    const qint64 first = grab.grab(area).cacheKey();
    const QImage moved = grab.grab(area.translated(40, 0));
    EXPECT_NE(moved.cacheKey(), first);
    EXPECT_EQ(moved, expected);
    grab.letGo();
    painter.paint(area, 0xC08040);
    expected.fill(QColor(0xC08040));
    EXPECT_EQ(grab.grab(area), expected);
}

// The grab in a process of its own on a server that does not tell what it draws:
// every grab reads the desktop, and the log says so once.
TEST(SharedMemoryDesktopGrabChild, ReadsAtEveryGrabAndSaysSoOnce)
{
    if (qEnvironmentVariableIsEmpty("ORVEXA_SHM_GRAB_UNTOLD_CHILD"))
        GTEST_SKIP() << "run by WithoutDamageEveryGrabReadsTheDesktop";
    MessageLog log;
    const QRect area(10, 20, 64, 32);
    DesktopPainter painter;
    ASSERT_TRUE(painter.isConnected());
    SharedMemoryDesktopGrab grab;
    qint64 last = 0;
    for (QRgb colour : {0x102030u, 0x102030u, 0xA0B0C0u}) {
        painter.paint(area, colour);
        const QImage grabbed = grab.grab(area);
        EXPECT_EQ(grabbed.pixel(5, 5), colour | 0xFF000000u);
        EXPECT_NE(grabbed.cacheKey(), last);
        last = grabbed.cacheKey();
    }
    grab.letGo();
    EXPECT_FALSE(grab.grab(area).isNull());
    EXPECT_TRUE(grab.sharesMemory());
    EXPECT_EQ(log.lines().filter(QStringLiteral("read whole at every grab")).size(), 1)
        << log.lines().join('\n').toStdString();
    EXPECT_TRUE(log.mentions(QStringLiteral("no DAMAGE")));
}

TEST(SharedMemoryDesktopGrab, WithoutDamageEveryGrabReadsTheDesktop)
{
    XvfbServer withoutDamage(640, 480, {QStringLiteral("-extension"), QStringLiteral("DAMAGE")});
    ASSERT_FALSE(withoutDamage.display().isEmpty()) << withoutDamage.error().toStdString();
    QProcess child;
    QProcessEnvironment environment = withoutDamage.clientEnvironment();
    environment.insert(QStringLiteral("ORVEXA_SHM_GRAB_UNTOLD_CHILD"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=SharedMemoryDesktopGrabChild.ReadsAtEveryGrabAndSaysSoOnce")});
    ASSERT_TRUE(child.waitForFinished(hangDeadlineMs()));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

TEST(SharedMemoryDesktopGrab, WithoutSharedMemoryTheGrabsAreMadeTheOldWay)
{
    runWithoutSharedMemory(QStringLiteral("SharedMemoryDesktopGrabChild.*"), QStringLiteral("ORVEXA_SHM_GRAB_CHILD"),
                           QStringLiteral("ORVEXA_SHM_GRAB_REASON"));
}

} // namespace
