// The player as an operator works with it through a day, on a project of two
// named screens an earlier session saved: a notice laid over the playing screens
// where the notice window puts it, moved while it plays, and the screens' names
// after the project was saved and the player started again. The built programs
// run under an X server of the test's own; the test looks at the screen and
// clicks and types as a person would.
#include "BlockWatch.h"
#include "DesktopUser.h"
#include "LockFile.h"
#include "PlayBar.h"
#include "RowCapture.h"
#include "SavedSession.h"
#include "StartedProcesses.h"
#include "TemporaryHome.h"
#include "TemporaryRuntimeDir.h"
#include "TestApplication.h"
#include "VethTestbed.h"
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

#include <csignal>
#include <memory>
#include <utility>
#include <unistd.h>

namespace {

const QString kProgramDir = QStringLiteral(ORVEXA_PROGRAM_DIR);

const SavedSession::Screen kHall{QPoint(0, 0), QSize(320, 160), QRect(0, 0, 320, 160), {}, {}, QStringLiteral("Hall")};
const SavedSession::Screen kGate{QPoint(0, 200), QSize(320, 160), QRect(0, 0, 320, 160), {}, {}, QStringLiteral("Gate")};

constexpr int kLeftButton = 1;
constexpr int kKeyPaceMs = 150;
// The notice's bands: 64 high, at the top or at the bottom of a 160 high screen.
const QRect kUpperBand(0, 0, 320, 64);
const QRect kLowerBand(0, 96, 320, 64);
constexpr int kLeastNoticePixels = 50;
// Where a view writes its name first, and the name every view had before it kept its screen's.
const QSize kLabelArea(80, 18);
const QString kDefaultName = QString::fromUtf8("屏幕1");
// Settings -> Screen Size, and its window (in Chinese).
const char* const kSettingsMenu = "设置";
const char* const kScreenSize = "屏幕尺寸";
const char* const kScreenSizeTitle = "多屏设置";
// Where its first row, its StartX and StartY fields and its Apply button lie in the
// window (fixed).
const QPoint kFirstRow(140, 118);
const QPoint kStartXField(107, 71);
const QPoint kStartYField(237, 71);
const QPoint kApplyButton(395, 294);
// Three screens side by side and below, their pictures filling them.
const SavedSession::Screen kLeft{QPoint(0, 0), QSize(160, 80), QRect(0, 0, 160, 80), {}, {}, QStringLiteral("L")};
const SavedSession::Screen kRight{QPoint(160, 0), QSize(160, 80), QRect(0, 0, 160, 80), {}, {}, QStringLiteral("R")};
const SavedSession::Screen kBelow{QPoint(0, 80), QSize(160, 80), QRect(0, 0, 160, 80), {}, {}, QStringLiteral("B")};
// Where the first screen is moved to on the desktop, and with it the container: left
// of the main window, which a stopped player shows.
const QPoint kMovedTo(0, 400);
// Inside a stopped view, clear of the names and places it writes on itself.
const QRect kBackgroundPatch(20, 36, 40, 24);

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

    // With a network namespace, the player (and the configurator it starts) runs in it.
    void startPlayer(const QString& networkNamespace = QString())
    {
        player.setProcessEnvironment(x->clientEnvironment());
        player.setProcessChannelMode(QProcess::MergedChannels);
        player.setStandardOutputFile(home.path(QStringLiteral("programs.log")), QIODevice::Append);
        if (networkNamespace.isEmpty())
            player.start(kProgramDir + QStringLiteral("/Orvexa"), QStringList());
        else
            player.start(QStringLiteral("ip"), {QStringLiteral("netns"), QStringLiteral("exec"), networkNamespace,
                                                kProgramDir + QStringLiteral("/Orvexa")});
        ASSERT_TRUE(player.waitForStarted(kLongWaitMs));
    }

    // Ends the player and every program it started, as a crash or a power cut would.
    void endPrograms()
    {
        killProcessesStartedHere(static_cast<pid_t>(x->processId()));
        player.waitForFinished(5000);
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

    // Each screen shows its picture's top left quarter where it stands on the desktop.
    static bool showsPicturesAt(DesktopUser& user, const QList<QPoint>& places)
    {
        for (const QPoint& place : places) {
            const QImage seen = user.look(QRect(place + QPoint(4, 4), QSize(1, 1)));
            if ((seen.pixel(0, 0) & 0xFFFFFF) != SavedSession::kQuarters[0])
                return false;
        }
        return true;
    }

    // The view at place shows the default background picture, drawn from its corner.
    static bool showsDefaultBackground(DesktopUser& user, const QPoint& place)
    {
        const QImage expected = QImage(kProgramDir + QStringLiteral("/images/meigui.png"))
                                    .copy(kBackgroundPatch)
                                    .convertToFormat(QImage::Format_RGB32);
        const QImage seen = user.look(kBackgroundPatch.translated(place)).convertToFormat(QImage::Format_RGB32);
        if (expected.isNull() || seen.size() != expected.size())
            return false;
        int alike = 0;
        for (int y = 0; y < seen.height(); ++y) {
            for (int x = 0; x < seen.width(); ++x) {
                const QColor a = seen.pixelColor(x, y);
                const QColor b = expected.pixelColor(x, y);
                alike += qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 12 ? 1 : 0;
            }
        }
        return alike == seen.width() * seen.height();
    }

    // The lines of the program's ends log, one for each of its processes that ended.
    QStringList endsOf(const char* program) const
    {
        QFile file(runtime.filePath(QString::fromLatin1(program) + QStringLiteral("-ends.log")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    TemporaryHome home;
    TemporaryRuntimeDir runtime;
    std::unique_ptr<XvfbServer> x;
    std::unique_ptr<VethTestbed> bed;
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
    const QList<QPoint> bar = PlayBar::shownButtons(user, PlayBar::kPlayingButtons, PlayBar::kPlayingButtons);
    ASSERT_EQ(bar.size(), PlayBar::kPlayingButtons);

    // Insert -> Insert Notify.
    const int popups = user.shownPopups();
    user.click(bar[PlayBar::kInsertButton], kLeftButton);
    ASSERT_TRUE(waitUntil([&] { return user.shownPopups() > popups; })) << "no insert menu";
    type(user, XK_Down);
    type(user, XK_Return);
    ASSERT_TRUE(waitUntil([&] { return user.shownWindow(QStringLiteral("通知设置")).has_value(); }))
        << "no notice window";
    // Keys typed before the window takes the focus go to the one behind it; a busy
    // player activates it a while after it shows.
    ASSERT_TRUE(waitUntil([&] { return user.focusedTitle() == QStringLiteral("通知设置"); }))
        << "the notice window does not take the keys";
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

// The X server goes while the screens play: the player saves its project as its
// exit does, and its ends log, and the daemon's, say that the display's
// connection broke rather than a bare exit(). The service, told to quit by the
// player on the way out or losing the display itself, says why it ended too.
TEST_F(PlayerSessionSystemTest, ALostDisplayIsTheReasonGivenAndThePlayerSavesItsProject)
{
    const QString project = home.path(QStringLiteral("Documents/KVLEDDataV5/unnamed/unnamed.kvpro"));
    ASSERT_NO_FATAL_FAILURE(startPlayer());
    const qint64 playerPid = player.processId();
    {
        // Gone before the server: Xlib would end the test with it.
        DesktopUser user(x->display());
        ASSERT_TRUE(user.isConnected());
        ASSERT_TRUE(waitUntil([&] { return showsProgram(user); }, kLongWaitMs)) << "the screens do not play";
    }
    ASSERT_TRUE(
        waitUntil([&] { return ipc::LockFile::isHeld("OrvexaDeamonV5") && ipc::LockFile::isHeld("QuenmarV5"); }))
        << "the daemon and the service do not run";
    const QDateTime before = QFileInfo(project).lastModified();
    watchFor(1100); // a new modification time

    ASSERT_EQ(::kill(static_cast<pid_t>(x->processId()), SIGKILL), 0);
    ASSERT_TRUE(player.waitForFinished(kLongWaitMs)) << "the player outlives its display";
    EXPECT_GT(QFileInfo(project).lastModified(), before) << "the project is not saved";
    const QStringList playerEnds = endsOf("Orvexa").filter(QStringLiteral("(process %1,").arg(playerPid));
    EXPECT_EQ(playerEnds.size(), 1) << playerEnds.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(playerEnds.value(0).contains(QStringLiteral(") ends: The X11 connection broke")))
        << playerEnds.join(QLatin1Char('\n')).toStdString();
    // Each ends apart from the player; the first line is its first process's.
    EXPECT_TRUE(waitUntil([&] { return !endsOf("OrvexaDeamonV5").isEmpty() && !endsOf("QuenmarV5").isEmpty(); },
                          kLongWaitMs));
    EXPECT_TRUE(endsOf("OrvexaDeamonV5").value(0).contains(QStringLiteral(") ends: The X11 connection broke")))
        << endsOf("OrvexaDeamonV5").join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(endsOf("QuenmarV5").value(0).contains(QStringLiteral("exit() was called")))
        << endsOf("QuenmarV5").join(QLatin1Char('\n')).toStdString();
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
        const QList<QPoint> playing = PlayBar::shownButtons(user, PlayBar::kPlayingButtons, PlayBar::kPlayingButtons);
        ASSERT_EQ(playing.size(), PlayBar::kPlayingButtons);
        user.click(playing[PlayBar::kStopButton], kLeftButton);
        for (const SavedSession::Screen& screen : {kHall, kGate}) {
            EXPECT_TRUE(waitUntil([&] { return showsName(user, screen); }, kLongWaitMs))
                << screen.name.toStdString() << " is not written on its view";
        }
        if (start == 1)
            break;
        const QList<QPoint> stopped = PlayBar::shownButtons(user, PlayBar::kLeastStoppedButtons, PlayBar::kLeastStoppedButtons + 1);
        ASSERT_GE(stopped.size(), PlayBar::kLeastStoppedButtons);
        const QDateTime before = QFileInfo(project).lastModified();
        watchFor(1100); // a new modification time
        user.click(stopped[PlayBar::kSaveButton], kLeftButton);
        ASSERT_TRUE(waitUntil([&] { return QFileInfo(project).lastModified() > before; })) << "not saved";
        endPrograms();
    }
}

// Screen Size moves the first of three screens, and with it their container; the
// player ends as a power cut would end it. At the next start every screen stands
// where it was, its picture at its place in the container in the frame block and
// in what the configurator sends, and stopped, each shows the default background
// picture.
TEST_F(PlayerSessionSystemTest, ScreenPlacesAndBackgroundsOutliveARestart)
{
    const QString unavailable = VethTestbed::unavailableReason();
    if (!unavailable.isEmpty())
        GTEST_SKIP() << unavailable.toStdString();
    // Ended after the programs that run in it, in TearDown.
    bed = std::make_unique<VethTestbed>();
    ASSERT_TRUE(bed->isUp()) << bed->error().toStdString();
    const QList<SavedSession::Screen> screens{kLeft, kRight, kBelow};
    const QString failure = SavedSession::write(screens, bed->localInterface());
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    DesktopUser user(x->display());
    ASSERT_TRUE(user.isConnected());
    ASSERT_NO_FATAL_FAILURE(startPlayer(bed->localNamespace()));
    const QList<QPoint> before{QPoint(0, 0), kRight.position, kBelow.position};
    ASSERT_TRUE(waitUntil([&] { return showsPicturesAt(user, before); }, kLongWaitMs)) << "the screens do not play";
    // Stopped, the main window shows its menus.
    const QList<QPoint> bar = PlayBar::shownButtons(user, PlayBar::kPlayingButtons, PlayBar::kPlayingButtons);
    ASSERT_EQ(bar.size(), PlayBar::kPlayingButtons);
    user.click(bar[PlayBar::kStopButton], kLeftButton);
    ASSERT_GE(PlayBar::shownButtons(user, PlayBar::kLeastStoppedButtons, PlayBar::kLeastStoppedButtons + 1).size(),
              PlayBar::kLeastStoppedButtons);

    const std::optional<QRect> main = user.waitForWindow(QString::fromUtf8(PlayBar::kMainWindowTitle));
    ASSERT_TRUE(main.has_value());
    const std::optional<QRect> settings = user.waitForText(*main, QString::fromUtf8(kSettingsMenu));
    ASSERT_TRUE(settings.has_value()) << "the main window shows no Settings menu";
    const int popups = user.shownPopups();
    user.click(settings->center(), kLeftButton);
    ASSERT_TRUE(waitUntil([&] { return user.shownPopups() > popups; })) << "no Settings menu";
    const QRect menu(QPoint(main->left(), settings->bottom() + 1), main->bottomRight());
    ASSERT_TRUE(user.clickText(menu, QString::fromUtf8(kScreenSize))) << "the Settings menu shows no Screen Size";
    const std::optional<QRect> dialog = user.waitForWindow(QString::fromUtf8(kScreenSizeTitle));
    ASSERT_TRUE(dialog.has_value()) << "no Screen Size window";
    user.click(dialog->topLeft() + kFirstRow, kLeftButton);
    watchFor(kKeyPaceMs);
    for (const auto& [field, value] :
         {std::make_pair(kStartXField, kMovedTo.x()), std::make_pair(kStartYField, kMovedTo.y())}) {
        user.click(dialog->topLeft() + field, kLeftButton);
        watchFor(kKeyPaceMs);
        type(user, XK_a, XK_Control_L);
        user.type(QString::number(value));
        watchFor(kKeyPaceMs);
    }
    user.click(dialog->topLeft() + kApplyButton, kLeftButton);
    QList<SavedSession::Screen> moved = screens;
    moved[0].position = kMovedTo;
    for (int i = 1; i < moved.size(); ++i)
        moved[i].position += kMovedTo;
    // Each stopped view where it was moved, named as its screen, on the default background.
    const auto standsStopped = [&](const SavedSession::Screen& screen) {
        return showsName(user, screen) && showsDefaultBackground(user, screen.position);
    };
    for (const SavedSession::Screen& screen : moved) {
        const bool there = waitUntil([&] { return standsStopped(screen); }, kLongWaitMs);
        if (!there)
            user.snapshot(QStringLiteral("screen-size-applied"));
        ASSERT_TRUE(there) << screen.name.toStdString() << " did not move to " << screen.position.x() << ", "
                           << screen.position.y();
    }
    // Written once the screens have moved.
    ASSERT_TRUE(waitUntil(
        [&] { return QFileInfo::exists(home.path(QStringLiteral("Documents/KVLEDDataV5/ledScreen.kvrctcfg"))); }));
    endPrograms();

    const QSize print = SavedSession::printArea(screens);
    RowCapture capture(bed->peerNamespace(), bed->peerInterface(), print);
    ASSERT_TRUE(capture.waitUntilCapturing()) << capture.error().toStdString();
    BlockWatch block(print);
    ASSERT_NO_FATAL_FAILURE(startPlayer(bed->localNamespace()));
    QList<QPoint> after;
    for (const SavedSession::Screen& screen : moved)
        after << screen.position;
    EXPECT_TRUE(waitUntil([&] { return showsPicturesAt(user, after); }, kLongWaitMs))
        << "the screens do not play where they were moved";
    // The container moved with the first screen: inside it every screen keeps its place.
    EXPECT_TRUE(waitUntil(
        [&] { return block.state() == 1 && SavedSession::showsPictures(block.lastFrame(), screens); }, kLongWaitMs))
        << "the frame block does not show each screen's picture at its place; state " << block.state();
    const int64_t shown = RowCapture::nowMs();
    EXPECT_TRUE(waitUntil([&] { return block.sentAfter(capture, shown); }, kLongWaitMs))
        << capture.framesReceived() << " frames but no picture of the block's";
    const QList<QPoint> playing = PlayBar::shownButtons(user, PlayBar::kPlayingButtons, PlayBar::kPlayingButtons);
    ASSERT_EQ(playing.size(), PlayBar::kPlayingButtons);
    user.click(playing[PlayBar::kStopButton], kLeftButton);
    for (const SavedSession::Screen& screen : moved) {
        EXPECT_TRUE(waitUntil([&] { return standsStopped(screen); }, kLongWaitMs))
            << screen.name.toStdString() << " is not stopped at " << screen.position.x() << ", "
            << screen.position.y() << " on the default background";
    }
}

} // namespace
