// The road of the player's frames to the LED hardware, with the built programs as
// a user starts them: the player on the project an earlier session saved, under
// an X server of the test's own, in a network namespace whose veth end leads to a
// capture that stands in for the sending hardware. The player starts the
// configurator itself; the configurator reads the player's frame block and sends
// its rows on the adapter it was set to.
#include "BlockWatch.h"
#include "ConfiguratorWindows.h"
#include "archive/DataFolder.h"
#include "DesktopPainter.h"
#include "DesktopUser.h"
#include "LocalSocketPath.h"
#include "PrintPicture.h"
#include "PrivateNamespaces.h"
#include "ProgramInNamespace.h"
#include "RowCapture.h"
#include "SavedSession.h"
#include "ShownText.h"
#include "StartedProcesses.h"
#include "TemporaryHome.h"
#include "TemporaryRuntimeDir.h"
#include "TestApplication.h"
#include "VethTestbed.h"
#include "WaitUntil.h"
#include "WatchFor.h"
#include "XvfbServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kProgramDir = QStringLiteral(ORVEXA_PROGRAM_DIR);
constexpr int kLeftButton = 1;
constexpr int kRightButton = 3;
constexpr int kKeyPaceMs = 150;
// The main window's title and its Settings menu with Display Settings, at the
// first start (in Chinese); the configurator's hardware window shows from there.
const char* const kMainWindowTitle = "Orvexa 播放器";
const char* const kSettingsMenu = "设置";
const char* const kDisplaySettings = "显示屏设置";
using ConfiguratorWindows::kHardwareSettingTitle;
// Pictures looked at on the wire, each of them, once that many arrived whole: enough to
// judge what arrives (how many arrive a second is measured by bench/program-road.sh, not here).
constexpr size_t kPicturesJudged = 100;
// How long the configurator's first seconds are, for its log.
constexpr int kFirstSecondsMs = 10000;
// A little longer than the configurator's link watch takes to look again.
constexpr int kWatchPeriodMs = 6000;
// Row frames that show the rows going out (a picture of the screen is 264 of them).
constexpr int kRowsSeen = 600;
// Frames the player publishes while nothing may go out: at the standard rate of
// 25 a second the configurator would have sent as many pictures, some 50,000 frames.
constexpr int kPicturesPublished = 200;

// The configurator's own windows on its first start (in Chinese): its System menu
// and Firmware Update, its Function Card behind the access code and the card
// window's Add, which opens the multi-function card search.
namespace configurator {
const char* const kSystemMenu = "系统";
const char* const kFirmwareTitle = "固件升级";
const char* const kFunctionCard = "多功能卡";
const char* const kCardWindowTitle = "多功能卡";
const char* const kAdd = "添加";
const char* const kSearchTitle = "查找多功能卡";
// The parameter panel's "Save to hardware".
const char* const kSaveToHardware = "保存到硬件";
} // namespace configurator
// What the configurator's log says while no adapter is chosen and several have a link,
// and what Display Settings' adapter list asks for then.
const char* const kChoiceAsked = "nothing is sent until the adapter of the LED hardware is chosen";
const char* const kChooseTheAdapter = "请选择 LED 网卡";

// One screen, its container at the desktop's corner.
const SavedSession::Screen kScreen{
    QPoint(0, 0), QSize(320, 160), QRect(0, 0, 160, 160), QRect(160, 0, 160, 80), QRect(160, 80, 160, 80)};

// Clicks and waits for the menu that pops up.
bool openMenu(DesktopUser& user, const QPoint& at, int button)
{
    const int before = user.shownPopups();
    user.click(at, button);
    return waitUntil([&] { return user.shownPopups() > before; });
}

// A key, at a person's pace: a menu takes each key before the next.
void type(DesktopUser& user, unsigned long keySym)
{
    user.press(keySym);
    watchFor(kKeyPaceMs);
}

// Pixels of the text's colour inside and outside the text window.
struct TextPixels {
    int inside = 0;
    int outside = 0;
};

TextPixels textPixelsOf(const QImage& frame)
{
    TextPixels found;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if ((frame.pixel(x, y) & 0xFFFFFF) == SavedSession::kTextColour)
                ++(kScreen.textWindow.contains(x, y) ? found.inside : found.outside);
        }
    }
    return found;
}

QByteArray pictureOf(const QImage& image)
{
    return PrintPicture::fromFrame(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                                   kScreen.size);
}

class FrameRoadSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fonts for finding captions on screen; the test itself shows nothing.
        ShownText::ensureApplication();
        // Only there are the block, the programs and their leftovers this run's alone.
        const QString reason = systemTestUnavailableReason();
        if (!reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
        for (const char* program : {"Orvexa", "QuenmarV5", "OrvexaDeamonV5", "KitInspector"})
            ASSERT_TRUE(QFileInfo(kProgramDir + QLatin1Char('/') + QLatin1String(program)).isExecutable())
                << program << " is not built beside the player in " << kProgramDir.toStdString();
        ASSERT_TRUE(runtime.isValid());
        x = std::make_unique<XvfbServer>(1280, 800);
        ASSERT_FALSE(x->display().isEmpty()) << x->error().toStdString();
        bed = std::make_unique<VethTestbed>();
        ASSERT_TRUE(bed->isUp()) << bed->error().toStdString();
    }

    void TearDown() override { endPrograms(); }

    // The player lives in the local end's namespace, and the configurator it starts with it.
    void writeSession(const QList<SavedSession::Screen>& screens, const QString& adapter = QString(),
                      SavedSession::Start start = SavedSession::Start::Playing)
    {
        const QString failure =
            SavedSession::write(screens, adapter.isEmpty() ? bed->localInterface() : adapter, false, start);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    }

    // Every program started here, and every one they started, but the X server.
    void endPrograms()
    {
        if (!x)
            return;
        EXPECT_TRUE(killProcessesStartedHere(static_cast<pid_t>(x->processId()))) << "programs still run";
        player.waitForFinished(5000);
    }

    // A session whose configurator works in mode 0 on no adapter: none was ever chosen.
    void writeUnchosenSession()
    {
        QString failure = SavedSession::write({kScreen}, QString(), false, SavedSession::Start::Playing);
        if (failure.isEmpty())
            failure = SavedSession::writeHardwareConfiguration(kScreen.size, QString());
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    }

    void startPlayer() { start(QStringLiteral("Orvexa")); }

    // A program of the installation in the local end's namespace; its log, and that of
    // the programs it starts, in log().
    void start(const QString& program)
    {
        const QString path = kProgramDir + QLatin1Char('/') + program;
        ASSERT_TRUE(ProgramInNamespace::start(player, *x, bed->localNamespace(), path, log()));
    }

    void stopFromTheScreensMenu(DesktopUser& user)
    {
        ASSERT_TRUE(openMenu(user, view().center(), kRightButton)) << "no menu on the screen view";
        type(user, XK_Down);
        type(user, XK_Return);
    }

    // Settings -> Display Settings in the player's main window: the configurator's
    // hardware setting window shows.
    void openDisplaySettings(DesktopUser& user)
    {
        const std::optional<QRect> mainWindow = user.shownWindow(QString::fromUtf8(kMainWindowTitle));
        ASSERT_TRUE(mainWindow.has_value()) << "the player's main window is not shown";
        // The menu bar's title comes first: the window's top shows no other.
        const std::optional<QRect> settings = user.waitForText(*mainWindow, QString::fromUtf8(kSettingsMenu));
        ASSERT_TRUE(settings.has_value()) << "the main window shows no Settings menu";
        ASSERT_TRUE(openMenu(user, settings->center(), kLeftButton)) << "no menu opens in the main window";
        // Display Settings, under the menu's title.
        const QRect menu(QPoint(mainWindow->left(), settings->bottom() + 1), mainWindow->bottomRight());
        ASSERT_TRUE(user.clickText(menu, QString::fromUtf8(kDisplaySettings)))
            << "the Settings menu shows no Display Settings";
        ASSERT_TRUE(waitUntil([&] { return user.shownWindow(kHardwareSettingTitle).has_value(); }, kLongWaitMs))
            << "the configurator's hardware setting window is not on screen";
    }

    // In the configurator on its own: the firmware window from its System menu, then
    // the multi-function card search from the card window behind the access code.
    void openFirmwareWindowAndCardSearch(DesktopUser& user)
    {
        const QString mainTitle = ConfiguratorWindows::kMainWindowTitle;
        const std::optional<QRect> main = user.waitForWindow(mainTitle);
        ASSERT_TRUE(main) << "the configurator's main window is not shown";
        const std::optional<QRect> system = user.waitForText(*main, QString::fromUtf8(configurator::kSystemMenu));
        ASSERT_TRUE(system) << "no System menu";
        ASSERT_TRUE(openMenu(user, system->center(), kLeftButton)) << "the System menu does not open";
        const QRect menu(QPoint(main->left(), system->bottom() + 1), main->bottomRight());
        const QString firmwareTitle = QString::fromUtf8(configurator::kFirmwareTitle);
        ASSERT_TRUE(user.clickTextUntil(menu, firmwareTitle, [&] { return user.shownWindow(firmwareTitle).has_value(); }))
            << "the firmware window does not open";

        // The firmware window lies over the main window.
        ASSERT_TRUE(user.raiseWindow(mainTitle));
        const QString failure =
            ConfiguratorWindows::giveAccessCodeFor(user, *main, QString::fromUtf8(configurator::kFunctionCard));
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        const std::optional<QRect> cards = user.waitForWindow(QString::fromUtf8(configurator::kCardWindowTitle));
        ASSERT_TRUE(cards) << "the card window does not open";
        const QString searchTitle = QString::fromUtf8(configurator::kSearchTitle);
        ASSERT_TRUE(user.clickTextUntil(*cards, QString::fromUtf8(configurator::kAdd),
                                        [&] { return user.shownWindow(searchTitle).has_value(); }))
            << "the card search does not open";
    }

    QString log() const { return home.path(QStringLiteral("programs.log")); }
    // The log's end, to tell what the programs said.
    std::string logEnd() const
    {
        QFile file(log());
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll().right(3000)).toStdString() : "";
    }
    int logged(const QString& text) const
    {
        QFile file(log());
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()).count(text) : 0;
    }

    QRect view() const { return QRect(kScreen.position, kScreen.size); }

    static QString hardwareConfiguration() { return getDataDirPath() + QStringLiteral("ledconfig.kvprj"); }
    // The adapter the configurator's saved file holds as chosen.
    static QString savedAdapter()
    {
        QFile file(hardwareConfiguration());
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("(no file)");
        const QRegularExpressionMatch found =
            QRegularExpression(QStringLiteral("<netdevname>([^<]*)</netdevname>")).match(QString::fromUtf8(file.readAll()));
        return found.hasMatch() ? found.captured(1) : QStringLiteral("(none saved)");
    }
    // A file saved anew is a new file at its name.
    static ino_t fileNumber(const QString& path)
    {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
    }

    // In the configurator on its own: Screen Config, its Screen Setting behind the
    // access code, and "Save to hardware" in the parameter panel that opens.
    void saveAllToHardware(DesktopUser& user)
    {
        const QString failure = ConfiguratorWindows::openParameterPanel(user);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        const std::optional<QRect> panel = user.waitForWindow(ConfiguratorWindows::kPanelTitle);
        ASSERT_TRUE(panel) << "the parameter panel does not open";
        ASSERT_TRUE(user.clickText(*panel, QString::fromUtf8(configurator::kSaveToHardware)))
            << "the parameter panel shows no Save to hardware";
    }

    TemporaryHome home;
    TemporaryRuntimeDir runtime;
    std::unique_ptr<XvfbServer> x;
    std::unique_ptr<VethTestbed> bed;
    QProcess player;
};

TEST_F(FrameRoadSystemTest, ThePlayersFramesReachTheHardwareThroughTheConfiguratorAndStopWithIt)
{
    ASSERT_NO_FATAL_FAILURE(writeSession({kScreen}));
    // A picture on the wire is right when it shows the screen's picture at its place and
    // the text only in its window, as every frame of the block does.
    RowCapture capture(bed->peerNamespace(), bed->peerInterface(), kScreen.size, [](const QByteArray& picture) {
        const QImage shown = PrintPicture::toImage(picture, kScreen.size);
        return SavedSession::showsPictures(shown, {kScreen}) && textPixelsOf(shown).outside == 0;
    });
    ASSERT_TRUE(capture.waitUntilCapturing()) << capture.error().toStdString();
    BlockWatch block(kScreen.size);
    DesktopUser user(x->display());
    ASSERT_TRUE(user.isConnected());
    ASSERT_NO_FATAL_FAILURE(startPlayer());
    const int64_t started = RowCapture::nowMs();

    // Playing in working mode 0: the block is live and carries the program.
    ASSERT_TRUE(waitUntil([&] { return block.state() == 1 && block.frames() > 0; }, 2 * kLongWaitMs))
        << "no frame block while playing; state " << block.state();
    EXPECT_TRUE(waitUntil([&] { return SavedSession::showsPictures(block.lastFrame(), {kScreen}); }, kLongWaitMs))
        << "the frames show no picture of the known colours";
    // The text is drawn in its own window, not at the screen's corner.
    TextPixels text;
    EXPECT_TRUE(waitUntil(
        [&] {
            text = textPixelsOf(block.lastFrame());
            return text.inside > 0 && text.outside == 0;
        },
        kLongWaitMs))
        << "text pixels: " << text.inside << " inside its window, " << text.outside << " outside";

    // The hardware receives the pictures the block holds, one after the other.
    const auto madeByBlock = [&](const RowCapture::Picture& received) { return block.madePicture(received.key); };
    ASSERT_TRUE(waitUntil(
        [&] {
            const std::vector<RowCapture::Picture> pictures = capture.wholePictures();
            return std::any_of(pictures.begin(), pictures.end(),
                               [&](const RowCapture::Picture& received) { return received.right && madeByBlock(received); });
        },
        2 * kLongWaitMs))
        << capture.framesReceived() << " frames but no right picture of a frame of the block; "
        << capture.wholePictures().size() << " whole pictures";
    const size_t from = capture.wholePictures().size();
    ASSERT_TRUE(waitUntil([&] { return capture.wholePictures().size() >= from + kPicturesJudged; }, 2 * kLongWaitMs))
        << capture.wholePictures().size() - from << " whole pictures after the first of the block";
    // Each is right, judged by what it shows: on a busy machine the watch here may miss
    // frames the configurator read and sent.
    const std::vector<RowCapture::Picture> judged = capture.wholePictures();
    int wrong = 0;
    int ofTheBlock = 0;
    for (size_t i = from; i < judged.size(); ++i) {
        wrong += judged[i].right ? 0 : 1;
        ofTheBlock += madeByBlock(judged[i]) ? 1 : 0;
    }
    EXPECT_EQ(wrong, 0) << wrong << " of " << judged.size() - from << " pictures on the wire are not as the block's frames; "
                        << ofTheBlock << " are frames of the block";

    // Nothing per picture in the configurator's first seconds, once all of them have passed.
    ASSERT_TRUE(waitUntil([&] { return RowCapture::nowMs() - started >= kFirstSecondsMs; }));
    EXPECT_LE(logged(QStringLiteral("Package send error")), 1);

    // The screen view shows what the block holds.
    EXPECT_TRUE(waitUntil([&] { return block.madePicture(PrintPicture::key(pictureOf(user.look(view())))); }))
        << "the screen view shows no frame of the block";

    // Stop, from the screen's menu: the output stops, and with it the block and the view.
    ASSERT_NO_FATAL_FAILURE(stopFromTheScreensMenu(user));
    ASSERT_TRUE(waitUntil([&] { return block.state() == -1; })) << "the block is still live after Stop";
    const int framesAtStop = block.frames();
    // The clock would have moved on by then.
    watchFor(1000);
    const QImage stopped = user.look(view());
    watchFor(1500);
    EXPECT_EQ(block.frames(), framesAtStop);
    EXPECT_EQ(user.look(view()), stopped) << "the screen view goes on changing after Stop";

    // Settings -> Display Settings in the player shows the configurator's hardware setting window.
    ASSERT_NO_FATAL_FAILURE(openDisplaySettings(user));
}

// The player started stopped: the configurator sends the desktop's print area.
// What another program paints there reaches the wire with the next pictures.
TEST_F(FrameRoadSystemTest, StoppedWhatIsPaintedOnTheDesktopReachesTheHardwareAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(writeSession({kScreen}, QString(), SavedSession::Start::Stopped));
    // A picture is right when it shows the colour painted last, but where the player
    // draws its windows again meanwhile.
    std::atomic<QRgb> painted{0xFFFFFFFFu};
    RowCapture capture(bed->peerNamespace(), bed->peerInterface(), kScreen.size, [&](const QByteArray& picture) {
        const QImage shown = PrintPicture::toImage(picture, kScreen.size);
        int alike = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                alike += (shown.pixel(x, y) & 0xFFFFFFu) == painted ? 1 : 0;
        }
        return alike >= shown.width() * shown.height() * 9 / 10;
    });
    ASSERT_TRUE(capture.waitUntilCapturing()) << capture.error().toStdString();
    DesktopPainter painter(x->display());
    ASSERT_TRUE(painter.isConnected());
    ASSERT_NO_FATAL_FAILURE(startPlayer());
    ASSERT_TRUE(waitUntil([&] { return !capture.wholePictures().empty(); }, 2 * kLongWaitMs))
        << "no picture of the desktop on the wire: " << logEnd();
    // How many pictures go by before the paint shows depends on how far the capture
    // lags behind the sender, which a busy machine stretches: what counts is that the
    // paint reaches the wire while nothing else changes, and that it stays there.
    for (const QRgb colour : {0xFF2040u, 0x20C0F0u, 0x000000u}) {
        SCOPED_TRACE(QStringLiteral("colour %1").arg(colour, 6, 16, QLatin1Char('0')).toStdString());
        painted = colour;
        const size_t before = capture.wholePictures().size();
        painter.paint(view(), colour);
        size_t firstRight = 0;
        ASSERT_TRUE(waitUntil(
            [&] {
                const std::vector<RowCapture::Picture> pictures = capture.wholePictures();
                for (size_t i = before; i < pictures.size(); ++i) {
                    if (pictures[i].right) {
                        firstRight = i;
                        return true;
                    }
                }
                return false;
            },
            kLongWaitMs))
            << "what was painted never reached the wire";
        ASSERT_TRUE(waitUntil([&] { return capture.wholePictures().size() > firstRight + 2; }, kLongWaitMs));
        const std::vector<RowCapture::Picture> pictures = capture.wholePictures();
        for (size_t i = firstRight; i < pictures.size(); ++i)
            EXPECT_TRUE(pictures[i].right) << "picture " << i << " went back to what was there before the paint";
    }
}

// The first screen's start X and Y say where the screens' container stands on the
// desktop: wherever that is, the block's frames, and the pictures on the wire, show
// each screen from its own corner in the container.
TEST_F(FrameRoadSystemTest, EachScreenReachesTheHardwareFromItsCornerWhereverTheContainerStands)
{
    SavedSession::Screen first = kScreen;
    first.position = QPoint(100, 50);
    SavedSession::Screen second = kScreen;
    second.position = QPoint(kScreen.size.width(), 0);
    second.name = QStringLiteral("LED2");
    const struct {
        const char* what;
        QList<SavedSession::Screen> screens;
    } cases[] = {
        {"one screen", {first}},
        {"two screens side by side", {first, second}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(writeSession(c.screens));
        const QSize print = SavedSession::printArea(c.screens);
        RowCapture capture(bed->peerNamespace(), bed->peerInterface(), print);
        ASSERT_TRUE(capture.waitUntilCapturing()) << capture.error().toStdString();
        BlockWatch block(print);
        ASSERT_NO_FATAL_FAILURE(startPlayer());

        ASSERT_TRUE(waitUntil([&] { return block.state() == 1 && block.frames() > 0; }, 2 * kLongWaitMs))
            << "no frame block while playing; state " << block.state();
        ASSERT_TRUE(waitUntil([&] { return SavedSession::showsPictures(block.lastFrame(), c.screens); }, kLongWaitMs))
            << "the frames do not show each screen's picture at its place";
        // The picture stays; from here every frame shows it, and so must what is sent.
        const int64_t shown = RowCapture::nowMs();
        EXPECT_TRUE(waitUntil([&] { return block.sentAfter(capture, shown); }, 2 * kLongWaitMs))
            << capture.framesReceived() << " frames but no picture of a frame of the block";
        endPrograms();
    }
}


// Both far ends of the configurator's two adapters, each counting the frames the
// sending hardware would take.
class FarEnds {
public:
    FarEnds(const VethTestbed& bed, const QString& chosenPeer)
        : chosen(bed.peerNamespace(), chosenPeer, kScreen.size)
        , other(bed.peerNamespace(), bed.peerInterface(), kScreen.size)
    {
    }

    bool capturing() { return chosen.waitUntilCapturing() && other.waitUntilCapturing(); }
    // Waits until rows beyond those counted now reach the chosen adapter's far end.
    bool rowsReachTheChosenOne()
    {
        const int from = chosen.transportFrames();
        return waitUntil([&] { return chosen.transportFrames() >= from + kRowsSeen; }, 2 * kLongWaitMs);
    }

    RowCapture chosen;
    RowCapture other;
};

// A venue's player: two adapters with a link, one to the office network and one,
// the chosen one, listed second, to the sending hardware. The rows reach the chosen
// one's far end only: through the start, a run, the chosen one's link lost and back
// while the other runs, both lost, Display Settings opened, and with the chosen one
// down or missing at the start (Display Settings says it is missing); with the
// player and its configurator, and with the configurator on its own. The
// configurator's link watch looks again every 5 s.
TEST_F(FrameRoadSystemTest, TheRowsGoToTheChosenAdapterOnlyThroughEveryLinkLoss)
{
    QString chosenPeer;
    const QString chosen = bed->addPair(&chosenPeer);
    ASSERT_FALSE(chosen.isEmpty()) << bed->error().toStdString();
    ASSERT_NO_FATAL_FAILURE(writeSession({kScreen}, chosen));
    const QString noLink = QStringLiteral("%1 has no link").arg(chosen);
    const QString missing = QStringLiteral("%1 is missing").arg(chosen);
    const QString sending = QStringLiteral("sending on the network adapter %1").arg(chosen);
    const auto waitForLog = [&](const QString& text, int count) {
        return waitUntil([&] { return logged(text) >= count; }, 2 * kLongWaitMs);
    };

    {
        SCOPED_TRACE("the player and its configurator");
        FarEnds ends(*bed, chosenPeer);
        ASSERT_TRUE(ends.capturing()) << ends.chosen.error().toStdString() << ends.other.error().toStdString();
        DesktopUser user(x->display());
        ASSERT_TRUE(user.isConnected());
        ASSERT_NO_FATAL_FAILURE(startPlayer());
        ASSERT_TRUE(ends.rowsReachTheChosenOne()) << "no rows on the chosen adapter after the start";
        // A run over two looks of the link watch.
        watchFor(2 * kWatchPeriodMs);
        EXPECT_TRUE(ends.rowsReachTheChosenOne()) << "the rows left the chosen adapter during the run";

        // The chosen adapter's link lost while the other runs, then back.
        ASSERT_TRUE(bed->setLocalLink(chosen, false)) << bed->error().toStdString();
        EXPECT_TRUE(waitForLog(noLink, 1)) << "the lost link is not told: " << logEnd();
        watchFor(kWatchPeriodMs);
        ASSERT_TRUE(bed->setLocalLink(chosen, true)) << bed->error().toStdString();
        EXPECT_TRUE(ends.rowsReachTheChosenOne()) << "no rows once the chosen adapter's link is back";
        EXPECT_EQ(ends.other.transportFrames(), 0) << "rows went to the other adapter while the link was lost";
        EXPECT_EQ(logged(noLink), 1) << "the lost link is told once";
        EXPECT_EQ(logged(sending), 2) << "sending again on the chosen adapter is told";

        // Both lost, then back.
        ASSERT_TRUE(bed->setLocalLink(chosen, false) && bed->setLocalLink(bed->localInterface(), false));
        EXPECT_TRUE(waitForLog(noLink, 2));
        watchFor(kWatchPeriodMs);
        ASSERT_TRUE(bed->setLocalLink(bed->localInterface(), true) && bed->setLocalLink(chosen, true));
        EXPECT_TRUE(ends.rowsReachTheChosenOne()) << "no rows once both links are back";
        EXPECT_EQ(ends.other.transportFrames(), 0);
        EXPECT_EQ(logged("is taken"), 0) << "another adapter was taken";

        // Stopped, the configurator sends the desktop's print area: Display Settings
        // opened meanwhile moves nothing.
        ASSERT_NO_FATAL_FAILURE(stopFromTheScreensMenu(user));
        ASSERT_NO_FATAL_FAILURE(openDisplaySettings(user));
        watchFor(kWatchPeriodMs);
        EXPECT_TRUE(ends.rowsReachTheChosenOne()) << "the rows left the chosen adapter as Display Settings opened";
        EXPECT_EQ(ends.other.transportFrames(), 0);
        endPrograms();
    }
    {
        SCOPED_TRACE("the configurator on its own, its adapter down at the start");
        ASSERT_TRUE(bed->setLocalLink(chosen, false));
        FarEnds ends(*bed, chosenPeer);
        ASSERT_TRUE(ends.capturing());
        ASSERT_NO_FATAL_FAILURE(start(QStringLiteral("QuenmarV5")));
        EXPECT_TRUE(waitForLog(noLink, 1)) << "the lost link is not told: " << logEnd();
        watchFor(kWatchPeriodMs);
        ASSERT_TRUE(bed->setLocalLink(chosen, true));
        EXPECT_TRUE(ends.rowsReachTheChosenOne()) << "no rows once the chosen adapter came up";
        EXPECT_EQ(ends.other.transportFrames(), 0);
        endPrograms();
    }
    {
        SCOPED_TRACE("the player, its adapter missing");
        ASSERT_TRUE(bed->removeLocalLink(chosen));
        RowCapture other(bed->peerNamespace(), bed->peerInterface(), kScreen.size);
        ASSERT_TRUE(other.waitUntilCapturing());
        BlockWatch block(kScreen.size);
        ASSERT_NO_FATAL_FAILURE(startPlayer());
        ASSERT_TRUE(waitUntil([&] { return block.state() == 1 && block.frames() > 0; }, 2 * kLongWaitMs))
            << "the player does not play";
        EXPECT_TRUE(waitForLog(missing, 1)) << "the missing adapter is not told: " << logEnd();
        watchFor(kWatchPeriodMs);
        EXPECT_EQ(other.transportFrames(), 0) << "rows went to the other adapter";
        EXPECT_EQ(logged(missing), 1) << "told once";

        // Stopped, and Display Settings open: it shows the saved adapter missing, and
        // the grab of the desktop goes nowhere either.
        DesktopUser user(x->display());
        ASSERT_TRUE(user.isConnected());
        ASSERT_NO_FATAL_FAILURE(stopFromTheScreensMenu(user));
        ASSERT_NO_FATAL_FAILURE(openDisplaySettings(user));
        const std::optional<QRect> settings = user.shownWindow(kHardwareSettingTitle);
        ASSERT_TRUE(settings.has_value());
        EXPECT_TRUE(user.waitForText(*settings, QString::fromUtf8("%1（未找到）").arg(chosen)).has_value())
            << "Display Settings does not show the saved adapter missing";
        watchFor(kWatchPeriodMs);
        EXPECT_EQ(other.transportFrames(), 0) << "rows went to the other adapter";
    }
}


// A first start on a computer with two adapters that both have a link, an office
// network and the LED hardware, and no adapter chosen: nothing goes out on either,
// with the player and its configurator (Display Settings opened: it asks for the
// adapter) and with the configurator on its own (its firmware window and its card
// search opened), and the log says so once. With one adapter with a link, the rows
// go there and the log names it.
TEST_F(FrameRoadSystemTest, NothingGoesOutWhereNoAdapterWasChosenAndTwoHaveALink)
{
    QString secondPeer;
    const QString second = bed->addPair(&secondPeer);
    ASSERT_FALSE(second.isEmpty()) << bed->error().toStdString();
    ASSERT_NO_FATAL_FAILURE(writeUnchosenSession());
    // Each start begins the log anew.
    const QString asked = QString::fromLatin1(kChoiceAsked);
    const auto expectNothingSent = [&](FarEnds& ends) {
        EXPECT_EQ(ends.chosen.transportFrames(), 0) << "frames on " << second.toStdString();
        EXPECT_EQ(ends.other.transportFrames(), 0) << "frames on " << bed->localInterface().toStdString();
        EXPECT_EQ(logged(QStringLiteral("is taken")), 0) << "an adapter was taken: " << logEnd();
    };

    {
        SCOPED_TRACE("the player and its configurator");
        FarEnds ends(*bed, secondPeer);
        ASSERT_TRUE(ends.capturing()) << ends.chosen.error().toStdString() << ends.other.error().toStdString();
        BlockWatch block(kScreen.size);
        DesktopUser user(x->display());
        ASSERT_TRUE(user.isConnected());
        ASSERT_NO_FATAL_FAILURE(startPlayer());
        ASSERT_TRUE(waitUntil([&] { return block.state() == 1 && block.frames() > 0; }, 2 * kLongWaitMs))
            << "no frame block while playing; state " << block.state();
        EXPECT_TRUE(waitUntil([&] { return logged(asked) > 0; }, 2 * kLongWaitMs)) << "not told: " << logEnd();
        const int from = block.frames();
        ASSERT_TRUE(waitUntil([&] { return block.frames() >= from + kPicturesPublished; }, 4 * kLongWaitMs))
            << block.frames() - from << " frames published";
        expectNothingSent(ends);

        // Stopped, the configurator grabs the desktop instead; Display Settings opened
        // shows the adapters with none chosen and asks for the LED hardware's.
        ASSERT_NO_FATAL_FAILURE(stopFromTheScreensMenu(user));
        ASSERT_NO_FATAL_FAILURE(openDisplaySettings(user));
        const std::optional<QRect> settings = user.shownWindow(kHardwareSettingTitle);
        ASSERT_TRUE(settings.has_value());
        EXPECT_TRUE(user.waitForText(*settings, QString::fromUtf8(kChooseTheAdapter)).has_value())
            << "Display Settings does not ask for the adapter";
        watchFor(2 * kWatchPeriodMs);
        expectNothingSent(ends);
        EXPECT_EQ(logged(asked), 1) << "told once";
        endPrograms();
    }
    {
        SCOPED_TRACE("the configurator on its own, its firmware window and card search opened");
        FarEnds ends(*bed, secondPeer);
        ASSERT_TRUE(ends.capturing());
        DesktopUser user(x->display());
        ASSERT_TRUE(user.isConnected());
        ASSERT_NO_FATAL_FAILURE(start(QStringLiteral("QuenmarV5")));
        EXPECT_TRUE(waitUntil([&] { return logged(asked) > 0; }, 2 * kLongWaitMs)) << "not told: " << logEnd();
        ASSERT_NO_FATAL_FAILURE(openFirmwareWindowAndCardSearch(user));
        // Over several looks of the link watch.
        watchFor(3 * kWatchPeriodMs);
        expectNothingSent(ends);
        EXPECT_EQ(logged(asked), 1) << "told once";
        endPrograms();
    }

    // One adapter with a link: a first start takes it and says so, on its own and as the player's service.
    ASSERT_TRUE(bed->removeLocalLink(second)) << bed->error().toStdString();
    const QString taken =
        QStringLiteral("%1, the only Ethernet adapter with a link, is taken").arg(bed->localInterface());
    for (const char* program : {"QuenmarV5", "Orvexa"}) {
        SCOPED_TRACE(program);
        ASSERT_NO_FATAL_FAILURE(writeUnchosenSession());
        RowCapture capture(bed->peerNamespace(), bed->peerInterface(), kScreen.size);
        ASSERT_TRUE(capture.waitUntilCapturing()) << capture.error().toStdString();
        ASSERT_NO_FATAL_FAILURE(start(QString::fromLatin1(program)));
        EXPECT_TRUE(waitUntil([&] { return capture.transportFrames() >= kRowsSeen; }, 2 * kLongWaitMs))
            << "no rows on the one adapter with a link: " << logEnd();
        EXPECT_EQ(logged(taken), 1) << logEnd();
        endPrograms();
    }
}

// On a day the LED hardware is off, the office adapter is the only one with a link:
// the configurator on its own takes it and says so, and a save of all its settings
// ("Save to hardware" in the parameter panel) keeps no adapter as chosen. The next
// start, with both links up, sends on neither, and the saved file still holds none.
TEST_F(FrameRoadSystemTest, AnAdapterTakenOnADayTheHardwareIsOffIsNotSavedAsChosen)
{
    QString ledPeer;
    const QString led = bed->addPair(&ledPeer);
    ASSERT_FALSE(led.isEmpty()) << bed->error().toStdString();
    ASSERT_TRUE(bed->setLocalLink(led, false)) << bed->error().toStdString();
    ASSERT_NO_FATAL_FAILURE(writeUnchosenSession());
    const QString office = bed->localInterface();
    const QString taken = QStringLiteral("%1, the only Ethernet adapter with a link, is taken").arg(office);
    {
        SCOPED_TRACE("the first start, the LED hardware off");
        RowCapture capture(bed->peerNamespace(), bed->peerInterface(), kScreen.size);
        ASSERT_TRUE(capture.waitUntilCapturing()) << capture.error().toStdString();
        DesktopUser user(x->display());
        ASSERT_TRUE(user.isConnected());
        ASSERT_NO_FATAL_FAILURE(start(QStringLiteral("QuenmarV5")));
        EXPECT_TRUE(waitUntil([&] { return logged(taken) > 0; }, 2 * kLongWaitMs)) << "not told: " << logEnd();
        EXPECT_TRUE(waitUntil([&] { return capture.transportFrames() >= kRowsSeen; }, 2 * kLongWaitMs))
            << "no rows on the adapter taken: " << logEnd();
        const ino_t before = fileNumber(hardwareConfiguration());
        ASSERT_NO_FATAL_FAILURE(saveAllToHardware(user));
        ASSERT_TRUE(waitUntil([&] { return fileNumber(hardwareConfiguration()) != before; }, kLongWaitMs))
            << "the settings were not saved: " << logEnd();
        endPrograms();
    }
    EXPECT_EQ(savedAdapter(), QString()) << "the adapter taken was saved as chosen";
    {
        SCOPED_TRACE("the next start, both links up");
        ASSERT_TRUE(bed->setLocalLink(led, true)) << bed->error().toStdString();
        FarEnds ends(*bed, ledPeer);
        ASSERT_TRUE(ends.capturing()) << ends.chosen.error().toStdString() << ends.other.error().toStdString();
        ASSERT_NO_FATAL_FAILURE(start(QStringLiteral("QuenmarV5")));
        EXPECT_TRUE(waitUntil([&] { return logged(QString::fromLatin1(kChoiceAsked)) > 0; }, 2 * kLongWaitMs))
            << "not told: " << logEnd();
        // Over several looks of the link watch.
        watchFor(3 * kWatchPeriodMs);
        EXPECT_EQ(ends.chosen.transportFrames(), 0) << "frames on " << led.toStdString();
        EXPECT_EQ(ends.other.transportFrames(), 0) << "frames on " << office.toStdString();
        EXPECT_EQ(logged(QStringLiteral("is taken")), 0) << logEnd();
        endPrograms();
    }
    EXPECT_EQ(savedAdapter(), QString());
}

// Another process of the user connects to the player's server once the configuration
// service has: it gets nothing and is closed, the log says so once, and Display
// Settings still reaches the service.
TEST_F(FrameRoadSystemTest, AnotherProcessOnThePlayersServerGetsNothingAndCommandsStillReachTheService)
{
    ASSERT_NO_FATAL_FAILURE(writeSession({kScreen}));
    BlockWatch block(kScreen.size);
    DesktopUser user(x->display());
    ASSERT_TRUE(user.isConnected());
    ASSERT_NO_FATAL_FAILURE(startPlayer());
    ASSERT_TRUE(waitUntil([&] { return block.state() == 1 && block.frames() > 0; }, 2 * kLongWaitMs))
        << "no frame block while playing; state " << block.state();
    ASSERT_NO_FATAL_FAILURE(stopFromTheScreensMenu(user));
    // Shown by the service: it is connected.
    const QString hardware = kHardwareSettingTitle;
    ASSERT_NO_FATAL_FAILURE(openDisplaySettings(user));
    ASSERT_TRUE(user.closeWindow(hardware));
    ASSERT_TRUE(user.waitForNoWindow(hardware));

    for (int intruder = 0; intruder < 2; ++intruder) {
        QLocalSocket other;
        other.connectToServer(localsocket::localSocketPath(QStringLiteral("LedScreenServer")));
        ASSERT_TRUE(other.waitForConnected(kLongWaitMs)) << other.errorString().toStdString();
        EXPECT_TRUE(waitUntil([&] { return other.state() == QLocalSocket::UnconnectedState; }, kLongWaitMs))
            << "the other process stays connected";
        EXPECT_EQ(other.readAll(), QByteArray()) << "the other process got a record";
    }

    ASSERT_NO_FATAL_FAILURE(openDisplaySettings(user));
    EXPECT_EQ(logged(QStringLiteral("not the configuration program connected to the player's server: closed")), 1)
        << logEnd();
    EXPECT_EQ(logged(QStringLiteral("The configuration program closed its link")), 0) << logEnd();
}

} // namespace