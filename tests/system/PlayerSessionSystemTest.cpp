// The player as an operator works with it through a day, on a project of two
// named screens an earlier session saved: a notice laid over the playing screens
// where the notice window puts it, moved while it plays, and the screens' names
// after the project was saved and the player started again. The built programs
// run under an X server of the test's own; the test looks at the screen and
// clicks and types as a person would.
#include "DesktopUser.h"
#include "SavedSession.h"
#include "StartedProcesses.h"
#include "TemporaryHome.h"
#include "TemporaryRuntimeDir.h"
#include "TestApplication.h"
#include "WaitUntil.h"
#include "WatchFor.h"
#include "XvfbServer.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <memory>
#include <unistd.h>

namespace {

const QString kProgramDir = QStringLiteral(ORVEXA_PROGRAM_DIR);

const SavedSession::Screen kHall{QPoint(0, 0), QSize(320, 160), QRect(0, 0, 320, 160), {}, {}, QStringLiteral("Hall")};
const SavedSession::Screen kGate{QPoint(0, 200), QSize(320, 160), QRect(0, 0, 320, 160), {}, {}, QStringLiteral("Gate")};

constexpr int kLeftButton = 1;
constexpr int kKeyPaceMs = 150;
// The main window's title at the first start (in Chinese).
const char* const kMainWindowTitle = "Orvexa 播放器";
// The play bar: playing, previous, pause, stop, next, show, insert and minimise;
// stopped, new and save come first, nine or ten buttons (the colourful text
// button needs the OpenGL renderer's effects).
constexpr int kPlayingButtons = 7;
constexpr int kStopButton = 2;
constexpr int kInsertButton = 5;
constexpr int kLeastStoppedButtons = 9;
constexpr int kSaveButton = 1;
// The notice's bands: 64 high, at the top or at the bottom of a 160 high screen.
const QRect kUpperBand(0, 0, 320, 64);
const QRect kLowerBand(0, 96, 320, 64);
constexpr int kLeastNoticePixels = 50;
// Where a view writes its name first, and the name every view had before it kept its screen's.
const QSize kLabelArea(80, 18);
const QString kDefaultName = QString::fromUtf8("屏幕1");

// The middles of the play bar's buttons, left to right, in a picture of the main
// window: the bar is of one colour, its buttons framed in grey.
QList<QPoint> barButtons(const QImage& window, const QPoint& origin)
{
    const QRgb bar = qRgb(147, 212, 218);
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < window.height(); ++y) {
        int coloured = 0;
        for (int x = 0; x < window.width(); ++x)
            coloured += (window.pixel(x, y) & 0xFFFFFF) == (bar & 0xFFFFFF) ? 1 : 0;
        if (coloured > window.width() / 4) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    QList<QPoint> middles;
    if (top < 0)
        return middles;
    // The buttons' frames are raised: light on the left, dark on the right.
    const int y = (top + bottom) / 2;
    const auto grey = [&](int x, int level) {
        const QColor c = window.pixelColor(x, y);
        return qAbs(c.red() - level) < 6 && qAbs(c.green() - level) < 6 && qAbs(c.blue() - level) < 6;
    };
    for (int x = 0; x < window.width(); ++x) {
        if (!grey(x, 168))
            continue;
        int right = x + 1;
        while (right < window.width() && !grey(right, 112))
            ++right;
        if (right == window.width())
            break;
        middles << origin + QPoint((x + right) / 2, y);
        x = right;
    }
    return middles;
}

// Where a screen view writes its name first, as the view draws it: the font and
// place of its labels, on the colour around them. The pixels of the text alone.
QImage nameLabel(const QString& name, const QColor& around, const QSize& size)
{
    QImage label(size, QImage::Format_RGB32);
    label.fill(around);
    QFont font(QString::fromUtf8("微软雅黑"));
    font.setWeight(75);
    font.setPixelSize(14);
    QPainter painter(&label);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(2, painter.fontMetrics().height() - 5, name);
    return label;
}

// How alike the white of two pictures of one size is: the share of their white
// pixels that both have.
double whiteAlike(const QImage& a, const QImage& b)
{
    const auto white = [](const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) >= 250; };
    int both = 0;
    int either = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            both += white(a, x, y) && white(b, x, y) ? 1 : 0;
            either += white(a, x, y) || white(b, x, y) ? 1 : 0;
        }
    }
    return either ? double(both) / either : 0.0;
}

class PlayerSessionSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fonts for drawing what the screens should show; the test itself shows nothing.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        ensureApplication<QGuiApplication>();
        if (geteuid() != 0)
            GTEST_SKIP() << "runs in namespaces of its own, which needs root";
        if (qEnvironmentVariableIsEmpty("ORVEXA_PRIVATE_NAMESPACES") || getpid() != 1)
            GTEST_SKIP() << "runs in namespaces of its own: start it through ctest (in-private-namespaces.sh)";
        ASSERT_TRUE(runtime.isValid());
        QFile::setPermissions(runtime.filePath(QString()), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                | QFileDevice::ExeOwner);
        x = std::make_unique<XvfbServer>(1280, 800);
        ASSERT_FALSE(x->display().isEmpty()) << x->error().toStdString();
        const QString failure = SavedSession::write({kHall, kGate}, QString());
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    }

    void TearDown() override
    {
        if (x)
            endPrograms();
    }

    void startPlayer()
    {
        player.setProcessEnvironment(x->clientEnvironment());
        player.setProcessChannelMode(QProcess::MergedChannels);
        player.setStandardOutputFile(home.path(QStringLiteral("programs.log")), QIODevice::Append);
        player.start(kProgramDir + QStringLiteral("/Orvexa"), QStringList());
        ASSERT_TRUE(player.waitForStarted(kLongWaitMs));
    }

    // Ends the player and every program it started, as a crash or a power cut would.
    void endPrograms()
    {
        killProcessesStartedHere(static_cast<pid_t>(x->processId()));
        player.waitForFinished(5000);
    }

    // The main window's play bar once it shows between least and most buttons, left to right.
    QList<QPoint> playBar(DesktopUser& user, int least, int most)
    {
        QList<QPoint> buttons;
        waitUntil(
            [&] {
                const std::optional<QRect> main = user.shownWindow(QString::fromUtf8(kMainWindowTitle));
                buttons = main ? barButtons(user.look(*main), main->topLeft()) : QList<QPoint>();
                return buttons.size() >= least && buttons.size() <= most;
            },
            kLongWaitMs);
        return buttons;
    }

    static void type(DesktopUser& user, unsigned long key, unsigned long held = 0)
    {
        user.press(key, held);
        watchFor(kKeyPaceMs);
    }

    // Both screens show their pictures' top left quarter.
    static bool showsProgram(DesktopUser& user)
    {
        for (const SavedSession::Screen& screen : {kHall, kGate}) {
            const QImage seen = user.look(QRect(screen.position + QPoint(4, 4), QSize(1, 1)));
            if ((seen.pixel(0, 0) & 0xFFFFFF) != SavedSession::kQuarters[0])
                return false;
        }
        return true;
    }

    // The notice's white letters lie in that band of the screen, and nowhere else on it.
    static bool noticeIn(DesktopUser& user, const SavedSession::Screen& screen, const QRect& band)
    {
        const QImage seen = user.look(QRect(screen.position, screen.size));
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < seen.height(); ++y) {
            for (int x = 0; x < seen.width(); ++x) {
                if (qGray(seen.pixel(x, y)) >= 250)
                    ++(band.contains(x, y) ? inside : outside);
            }
        }
        return inside > kLeastNoticePixels && outside == 0;
    }

    // The view's first label is the screen's name, not another.
    static bool showsName(DesktopUser& user, const SavedSession::Screen& screen)
    {
        const QImage seen = user.look(QRect(screen.position, kLabelArea));
        const QColor around = seen.pixelColor(seen.width() - 1, seen.height() - 1);
        const double own = whiteAlike(seen, nameLabel(screen.name, around, kLabelArea));
        const double other = whiteAlike(seen, nameLabel(kDefaultName, around, kLabelArea));
        return own > 0.9 && other < 0.5;
    }

    TemporaryHome home;
    TemporaryRuntimeDir runtime;
    std::unique_ptr<XvfbServer> x;
    QProcess player;
};

// The notice window edits where the notice goes; "Play" shows it there on every
// screen, and a position button moves it while it plays.
TEST_F(PlayerSessionSystemTest, ANoticeShowsWhereItIsPutAndMovesWhileItPlays)
{
    DesktopUser user(x->display());
    ASSERT_TRUE(user.isConnected());
    ASSERT_NO_FATAL_FAILURE(startPlayer());
    ASSERT_TRUE(waitUntil([&] { return showsProgram(user); }, kLongWaitMs)) << "the screens do not play";
    const QList<QPoint> bar = playBar(user, kPlayingButtons, kPlayingButtons);
    ASSERT_EQ(bar.size(), kPlayingButtons);

    // Insert -> Insert Notify.
    const int popups = user.shownPopups();
    user.click(bar[kInsertButton], kLeftButton);
    ASSERT_TRUE(waitUntil([&] { return user.shownPopups() > popups; })) << "no insert menu";
    type(user, XK_Down);
    type(user, XK_Return);
    // Keys typed before it holds the focus would go elsewhere.
    ASSERT_TRUE(user.focusWindow(QStringLiteral("通知设置"))) << "no notice window with the focus";
    // The window opens on "StartX:"; two fields on, "StartY:" takes 96, the lower band of the screens.
    type(user, XK_Tab);
    type(user, XK_Tab);
    type(user, XK_9);
    type(user, XK_6);
    // Height, the four position buttons and the screen choice lie between it and "Play".
    for (int field = 0; field < 7; ++field)
        type(user, XK_Tab);
    type(user, XK_space);
    for (const SavedSession::Screen& screen : {kHall, kGate}) {
        EXPECT_TRUE(waitUntil([&] { return noticeIn(user, screen, kLowerBand); }, kLongWaitMs))
            << "no notice in the lower band of " << screen.name.toStdString();
    }

    // Back to "Top", while the notice plays.
    for (int field = 0; field < 5; ++field)
        type(user, XK_Tab, XK_Shift_L);
    type(user, XK_space);
    for (const SavedSession::Screen& screen : {kHall, kGate}) {
        EXPECT_TRUE(waitUntil([&] { return noticeIn(user, screen, kUpperBand); }, kLongWaitMs))
            << "the notice did not move to the top of " << screen.name.toStdString();
    }
}

// Each screen view shows its screen's name, also after the player saved the project
// and started on it again.
TEST_F(PlayerSessionSystemTest, TheScreensShowTheirNamesAfterASaveAndANewStart)
{
    DesktopUser user(x->display());
    ASSERT_TRUE(user.isConnected());
    const QString project = home.path(QStringLiteral("Documents/KVLEDDataV5/unnamed/unnamed.kvpro"));
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "first start" : "after the save");
        ASSERT_NO_FATAL_FAILURE(startPlayer());
        ASSERT_TRUE(waitUntil([&] { return showsProgram(user); }, kLongWaitMs)) << "the screens do not play";
        const QList<QPoint> playing = playBar(user, kPlayingButtons, kPlayingButtons);
        ASSERT_EQ(playing.size(), kPlayingButtons);
        user.click(playing[kStopButton], kLeftButton);
        for (const SavedSession::Screen& screen : {kHall, kGate}) {
            EXPECT_TRUE(waitUntil([&] { return showsName(user, screen); }, kLongWaitMs))
                << screen.name.toStdString() << " is not written on its view";
        }
        if (start == 1)
            break;
        const QList<QPoint> stopped = playBar(user, kLeastStoppedButtons, kLeastStoppedButtons + 1);
        ASSERT_GE(stopped.size(), kLeastStoppedButtons);
        const QDateTime before = QFileInfo(project).lastModified();
        watchFor(1100); // a new modification time
        user.click(stopped[kSaveButton], kLeftButton);
        ASSERT_TRUE(waitUntil([&] { return QFileInfo(project).lastModified() > before; })) << "not saved";
        endPrograms();
    }
}

} // namespace
