// The built programs with the user's home on a full disk: every file they keep
// there stays as it was, and what they could not write is said; a file an earlier
// full disk cut short is said at the next start and kept.
#include "DesktopUser.h"
#include "PlayBar.h"
#include "PlayerStart.h"
#include "RefusedFileAccess.h"
#include "SavedSession.h"
#include "SmallFileSystem.h"
#include "StartSettingsFile.h"
#include "TestFiles.h"
#include "UserDesktop.h"
#include "WaitUntil.h"
#include "archive/DataFolder.h"
#include "records/LEDGlobalData.h"
#include "records/LedSysConfig.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QProcess>

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <unistd.h>

#include <X11/keysym.h>

namespace {

const QString kProgramDir = QStringLiteral(ORVEXA_PROGRAM_DIR);
const QByteArray kNoSpace = "No space left on device";
const SavedSession::Screen kScreen{QPoint(0, 0), QSize(320, 160), QRect(0, 0, 320, 160), {}, {}};
constexpr int kLeftButton = 1;
// The titles of the player's messages and windows, in Chinese.
const QString kWarning = QString::fromUtf8("警告");
const QString kHint = QString::fromUtf8("提示");
const QString kStartSettingTitle = QString::fromUtf8("启动设置");
// The daemon's messages carry its name.
const QString kDaemonTitle = QStringLiteral("OrvexaDeamonV5");

class FullDiskSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString reason = UserDesktop::unavailableReason();
        if (!reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
        if (!home.unavailableReason().isEmpty())
            GTEST_SKIP() << home.unavailableReason().toStdString();
        const QString failure = desktop.open(home.path());
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    }

    QProcessEnvironment environment() const { return PlayerStart::userEnvironment(desktop.x(), home.path()); }

    void startPlayer(QProcess& player) const
    {
        const QString failure = PlayerStart::start(player, kProgramDir, desktop.x(), home.path());
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    }

    QString autostartEntry() const { return home.filePath(QStringLiteral(".config/autostart/OrvexaDeamonV5.desktop")); }

    // The earlier session's files, its start settings with the play log on.
    static void writeSessionWithPlayLog()
    {
        const QString written = SavedSession::write(kScreen, QString(), true);
        ASSERT_TRUE(written.isEmpty()) << written.toStdString();
    }

    // Every file under the home folder with its bytes, the disk's filler aside.
    QMap<QString, QByteArray> homeFiles() const
    {
        QMap<QString, QByteArray> files;
        QDirIterator it(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (it.fileName() != QLatin1String(".filler"))
                files.insert(QDir(home.path()).relativeFilePath(path), fileBytes(path));
        }
        return files;
    }

    SmallFileSystem home{"8m"};
    UserDesktop desktop;
};

// Dismisses the message with the title once it shows, the only one with it; false
// when none shows, or more than one.
bool dismiss(DesktopUser& user, const QString& title)
{
    return user.waitForWindow(title).has_value() && user.shownTitles().count(title) == 1 && user.closeWindow(title)
        && user.waitForNoWindow(title);
}

// Answers the question titled title with its default button, as Return does.
bool answerWithDefault(DesktopUser& user, const QString& title)
{
    if (!user.waitForWindow(title).has_value() || user.shownTitles().count(title) != 1 || !user.focusWindow(title))
        return false;
    user.press(XK_Return);
    return user.waitForNoWindow(title);
}

// How often the log says that the file could not be written for want of space.
int failuresOf(const QByteArray& log, const QString& path)
{
    return log.count("Cannot write " + path.toUtf8() + ": " + kNoSpace);
}

// The screen shows the picture's top left quarter.
bool playsPicture(const DesktopUser& user)
{
    const QImage seen = user.look(QRect(kScreen.position + QPoint(4, 4), QSize(1, 1)));
    return (seen.pixel(0, 0) & 0xFFFFFF) == SavedSession::kQuarters[0];
}

// Chooses the entry of the main window's menu by their captions.
bool chooseFromMenu(DesktopUser& user, const char* menu, const char* entry)
{
    const std::optional<QRect> main = user.waitForWindow(QString::fromUtf8(PlayBar::kMainWindowTitle));
    if (!main)
        return false;
    const std::optional<QRect> title = user.waitForText(*main, QString::fromUtf8(menu));
    if (!title)
        return false;
    // A window still starting may miss a click: a person clicks again.
    const int popups = user.shownPopups();
    if (!user.clickTextUntil(*main, QString::fromUtf8(menu), [&] { return user.shownPopups() > popups; }))
        return false;
    return user.clickTextUntil(QRect(QPoint(main->left(), title->bottom() + 1), main->bottomRight()),
                               QString::fromUtf8(entry), [&] { return user.shownPopups() <= popups; });
}

// The daemon registers itself to start with the session at every start: on a full
// disk the entry it wrote before stays whole, and its log says why it is not new.
TEST_F(FullDiskSystemTest, TheDaemonKeepsItsEarlierAutostartEntry)
{
    const QString entry = autostartEntry();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(entry).path()));
    const QByteArray earlier = "[Desktop Entry]\nType=Application\nName=OrvexaDeamonV5\n"
                               "Exec=\"/opt/earlier/OrvexaDeamonV5\"\nTerminal=false\n";
    ASSERT_TRUE(writeFileBytes(entry, earlier));
    ASSERT_TRUE(home.fillLeaving(0));
    const QMap<QString, QByteArray> before = homeFiles();
    DesktopUser user(desktop.x().display());
    ASSERT_TRUE(user.isConnected());

    QProcess daemon;
    daemon.setProcessEnvironment(environment());
    daemon.start(kProgramDir + QStringLiteral("/OrvexaDeamonV5"), QStringList());
    ASSERT_TRUE(daemon.waitForStarted(kLongWaitMs)) << daemon.errorString().toStdString();
    QByteArray log;
    const QByteArray said = "Cannot write " + entry.toUtf8() + ": " + kNoSpace;
    EXPECT_TRUE(waitUntil(
        [&] {
            log += daemon.readAllStandardError();
            return log.contains(said);
        },
        kLongWaitMs))
        << log.constData();
    // Said to the user too, in a message that lets the daemon guard on meanwhile.
    EXPECT_TRUE(dismiss(user, kDaemonTitle)) << "the autostart entry that could not be written is not said";
    daemon.terminate();
    EXPECT_TRUE(daemon.waitForFinished(kLongWaitMs));
    log += daemon.readAllStandardError();
    EXPECT_EQ(log.count(said), 1) << log.constData();
    EXPECT_EQ(homeFiles(), before);
}

// A user's day with the player on a full disk: it starts on the project saved
// before and plays it with the play log on; Stop, Save, Soft Settings and File ->
// Exit each write what fails, and each failure is said once, where the user acted.
TEST_F(FullDiskSystemTest, ThePlayerKeepsEveryEarlierFileAndSaysWhatItCouldNotWrite)
{
    ASSERT_NO_FATAL_FAILURE(writeSessionWithPlayLog());
    const QString settingsPath = getDataDirPath() + QLatin1String(StartSettingsFile::kFileName);
    const QString project = getDataDirPath() + QStringLiteral("unnamed/unnamed.kvpro");
    const QString logFolder = getDataDirPath() + QStringLiteral("zuvudovod");

    DesktopUser user(desktop.x().display());
    ASSERT_TRUE(user.isConnected());
    QProcess player;
    ASSERT_NO_FATAL_FAILURE(startPlayer(player));
    QByteArray log;
    const auto saidOnce = [&](const QString& path) {
        log += player.readAll();
        return log.count("Cannot write " + path.toUtf8() + ": " + kNoSpace) == 1;
    };

    // The screen plays the picture's top left quarter, and the play log has its file for the day.
    ASSERT_TRUE(waitUntil([&] { return playsPicture(user); }, kLongWaitMs)) << "the screen does not play";
    QString playLog;
    ASSERT_TRUE(waitUntil(
        [&] {
            const QStringList logs = QDir(logFolder).entryList({QStringLiteral("REC_*.log")}, QDir::Files);
            playLog = logs.isEmpty() ? QString() : QDir(logFolder).filePath(logs.first());
            return !playLog.isEmpty();
        },
        kLongWaitMs))
        << "no play log in " << logFolder.toStdString();
    // The daemon the player started has written its autostart entry: the disk fills after it.
    ASSERT_TRUE(waitUntil([&] { return QFileInfo(autostartEntry()).size() > 0; }, kLongWaitMs));

    ASSERT_TRUE(home.fillLeaving(0));
    const QMap<QString, QByteArray> before = homeFiles();

    // Stop: the play log's passes go on, with the plays it ended, if any.
    const QList<QPoint> playing = PlayBar::shownButtons(user, PlayBar::kPlayingButtons, PlayBar::kPlayingButtons);
    ASSERT_EQ(playing.size(), PlayBar::kPlayingButtons);
    user.click(playing[PlayBar::kStopButton], kLeftButton);

    // Save.
    const QList<QPoint> stopped
        = PlayBar::shownButtons(user, PlayBar::kLeastStoppedButtons, PlayBar::kLeastStoppedButtons + 1);
    ASSERT_GE(stopped.size(), PlayBar::kLeastStoppedButtons);
    user.click(stopped[PlayBar::kSaveButton], kLeftButton);
    EXPECT_TRUE(dismiss(user, kWarning)) << "the failed save is not said";
    EXPECT_TRUE(waitUntil([&] { return saidOnce(project); })) << log.constData();

    // Settings -> Soft Settings, closed: the settings are saved as it closes.
    ASSERT_TRUE(chooseFromMenu(user, "设置", "软件设置"));
    ASSERT_TRUE(user.waitForWindow(kStartSettingTitle).has_value());
    ASSERT_TRUE(user.closeWindow(kStartSettingTitle));
    EXPECT_TRUE(dismiss(user, kHint)) << "the failed settings save is not said";
    EXPECT_TRUE(waitUntil([&] { return saidOnce(settingsPath); })) << log.constData();

    // File -> Exit saves the assistant screens and the project once more, says
    // that it could not and asks whether to exit unsaved; Yes, and the settings
    // that cannot be written are said too.
    ASSERT_TRUE(chooseFromMenu(user, "文件", "退出"));
    EXPECT_TRUE(dismiss(user, kHint)) << "the failed save of the assistant screens is not said";
    EXPECT_TRUE(answerWithDefault(user, kWarning)) << "the failed save at exit is not asked about";
    EXPECT_TRUE(dismiss(user, kHint)) << "the settings that could not be saved are not said";
    EXPECT_TRUE(player.waitForFinished(kLongWaitMs));
    log += player.readAll();
    EXPECT_EQ(failuresOf(log, project), 2) << log.constData();
    EXPECT_EQ(log.count("Cannot write " + settingsPath.toUtf8()), 1) << log.constData();
    EXPECT_EQ(failuresOf(log, getDataDirPath() + QStringLiteral("assistants.kvascfg")), 1) << log.constData();

    const QMap<QString, QByteArray> after = homeFiles();
    EXPECT_EQ(after.keys(), before.keys());
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_TRUE(after.value(it.key()) == it.value()) << it.key().toStdString() << " changed";
}

// The first start on a full disk: the player says it could not write its start
// settings, and at File -> Exit its project, where it may stay, and its settings;
// it leaves no empty or cut file.
TEST_F(FullDiskSystemTest, AFirstStartOnAFullDiskLeavesNoEmptyFile)
{
    ASSERT_TRUE(home.fillLeaving(0));
    DesktopUser user(desktop.x().display());
    ASSERT_TRUE(user.isConnected());
    QProcess player;
    ASSERT_NO_FATAL_FAILURE(startPlayer(player));

    EXPECT_TRUE(dismiss(user, kHint)) << "the start settings that could not be written are not said";
    EXPECT_TRUE(dismiss(user, kHint)) << "the screen layout that could not be written is not said";
    // The daemon the player started says so too, at a time of its own, over the main window.
    EXPECT_TRUE(dismiss(user, kDaemonTitle)) << "the daemon's autostart entry that could not be written is not said";
    // File -> Exit asks whether to exit unsaved; the question closed, the player
    // stays, and File -> Exit is there to choose again.
    ASSERT_TRUE(chooseFromMenu(user, "文件", "退出"));
    EXPECT_TRUE(dismiss(user, kHint)) << "the assistant screens that could not be saved are not said";
    EXPECT_TRUE(dismiss(user, kWarning)) << "the project that could not be saved is not asked about";
    ASSERT_TRUE(chooseFromMenu(user, "文件", "退出")) << "the player did not stay";
    EXPECT_TRUE(dismiss(user, kHint)) << "the assistant screens that could not be saved are not said again";
    EXPECT_TRUE(answerWithDefault(user, kWarning)) << "the project that could not be saved is not asked about again";
    EXPECT_TRUE(dismiss(user, kHint)) << "the settings that could not be saved are not said";
    EXPECT_TRUE(player.waitForFinished(kLongWaitMs));
    const QByteArray log = player.readAll();
    const std::pair<QString, int> failures[] = {
        {getDataDirPath() + QLatin1String(StartSettingsFile::kFileName), 1},
        {getDataDirPath() + "unnamed/led.kvcfg", 1},
        {getDataDirPath() + "assistants.kvascfg", 2}, // at each File -> Exit
    };
    for (const auto& [path, count] : failures)
        EXPECT_EQ(failuresOf(log, path), count) << path.toStdString() << "\n" << log.constData();
    EXPECT_EQ(homeFiles(), (QMap<QString, QByteArray>())) << log.constData();
}

// The play log on a full disk: every pass fails, and the first failure is said
// once, not at every pass; the files of the earlier session stay as they were.
TEST_F(FullDiskSystemTest, APlayLogThatCannotBeWrittenIsSaidOnce)
{
    ASSERT_NO_FATAL_FAILURE(writeSessionWithPlayLog());
    const QByteArray logFailure = "Cannot write " + (getDataDirPath() + QStringLiteral("zuvudovod/REC_")).toUtf8();
    ASSERT_TRUE(home.fillLeaving(0));
    const QMap<QString, QByteArray> before = homeFiles();

    DesktopUser user(desktop.x().display());
    ASSERT_TRUE(user.isConnected());
    QProcess player;
    ASSERT_NO_FATAL_FAILURE(startPlayer(player));
    QByteArray log;
    // Three passes failed: the second and third said nothing new.
    EXPECT_TRUE(waitUntil(
        [&] {
            log += player.readAll();
            return log.count(logFailure) >= 3;
        },
        kLongWaitMs))
        << log.constData();
    // The screen layout of the start, and the play log.
    EXPECT_TRUE(waitUntil([&] { return user.shownTitles().count(kHint) == 2; }))
        << user.shownTitles().join(", ").toStdString() << "\n" << log.constData();
    EXPECT_EQ(failuresOf(log, getDataDirPath() + "unnamed/led.kvcfg"), 1) << log.constData();
    EXPECT_EQ(user.shownTitles().count(kHint), 2);
    EXPECT_EQ(homeFiles(), before);
}

// A quit signal while the start holds its box about the screen layout it could not
// write: the box closes, the player quits as its own quit does, and every file of
// the earlier session stays as it was.
TEST_F(FullDiskSystemTest, AQuitSignalDuringTheStartsBoxEndsThePlayer)
{
    const QString written = SavedSession::write(kScreen, QString());
    ASSERT_TRUE(written.isEmpty()) << written.toStdString();
    ASSERT_TRUE(home.fillLeaving(0));
    const QMap<QString, QByteArray> before = homeFiles();
    const QString layout = getDataDirPath() + "unnamed/led.kvcfg";

    DesktopUser user(desktop.x().display());
    ASSERT_TRUE(user.isConnected());
    QProcess player;
    ASSERT_NO_FATAL_FAILURE(startPlayer(player));
    QByteArray log;
    ASSERT_TRUE(waitUntil(
        [&] {
            log += player.readAll();
            return failuresOf(log, layout) == 1;
        },
        kLongWaitMs))
        << log.constData();
    ASSERT_TRUE(user.waitForWindow(kHint).has_value()) << "the start does not say what it could not write";
    player.terminate();
    EXPECT_TRUE(player.waitForFinished(kLongWaitMs)) << "the box held the quit";
    log += player.readAll();
    EXPECT_EQ(player.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(player.exitCode(), 0);
    EXPECT_EQ(log.count("Orvexa ends: signal 15 (SIGTERM)"), 1) << log.constData();
    EXPECT_EQ(log.count("Orvexa ends: its event loop ended"), 1) << log.constData();
    EXPECT_EQ(homeFiles(), before) << log.constData();
}

// A program that meets file permissions even when the test runs as root.
class WithinPermissions : public QProcess {
protected:
    void setupChildProcess() override
    {
        if (!RefusedFileAccess::withholdFromStartedPrograms()) {
            static const char said[] = "The capabilities to read past file permissions could not be given up\n";
            ::write(STDERR_FILENO, said, sizeof said - 1);
            ::_exit(127);
        }
    }
};

// The player's settings file cut short, as an earlier full disk left it, or
// refused by its permissions: the start says once that it cannot be read, and
// why, and File -> Exit, which saves the project, does not write the defaults
// over it.
TEST_F(FullDiskSystemTest, ASettingsFileThatCannotBeReadIsSaidOnceAndKept)
{
    const QString written = SavedSession::write(kScreen, QString());
    ASSERT_TRUE(written.isEmpty()) << written.toStdString();
    const QString settingsFile = home.filePath(QStringLiteral(".config/Orvexa/Orvexa.cfg"));
    const QByteArray cut = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LedFile>\n    <LedSysConfig>\n        <mFre";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settingsFile).path()));
    ASSERT_TRUE(LedSysConfig().save(settingsFile));
    const QByteArray whole = fileBytes(settingsFile);
    struct Case {
        const char* name;
        QByteArray bytes;
        bool refused;
        QString shownReason; // a word of it, where it is not in Chinese
    };
    const Case cases[] = {
        {"cut short", cut, false, QString()},
        {"refused by its permissions", whole, true, QStringLiteral("Permission")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeFileBytes(settingsFile, c.bytes));
        std::optional<RefusedFileAccess> refused;
        if (c.refused) {
            refused.emplace(settingsFile);
            if (!refused->refuses())
                GTEST_SKIP() << "this file system lets root read a file without permissions";
        }
        DesktopUser user(desktop.x().display());
        ASSERT_TRUE(user.isConnected());
        WithinPermissions player;
        ASSERT_NO_FATAL_FAILURE(startPlayer(player));
        const std::optional<QRect> said = user.waitForWindow(kHint);
        EXPECT_TRUE(said) << "the settings file that cannot be read is not said";
        if (said && !c.shownReason.isEmpty()) {
            EXPECT_TRUE(user.waitForText(*said, c.shownReason)) << "the reason is not shown";
        }
        EXPECT_TRUE(dismiss(user, kHint));
        ASSERT_TRUE(waitUntil([&] { return playsPicture(user); }, kLongWaitMs)) << "the screen does not play";
        // Stopped, the main window shows its menus.
        const QList<QPoint> playing = PlayBar::shownButtons(user, PlayBar::kPlayingButtons, PlayBar::kPlayingButtons);
        ASSERT_EQ(playing.size(), PlayBar::kPlayingButtons);
        user.click(playing[PlayBar::kStopButton], kLeftButton);
        ASSERT_GE(PlayBar::shownButtons(user, PlayBar::kLeastStoppedButtons, PlayBar::kLeastStoppedButtons + 1).size(),
                  PlayBar::kLeastStoppedButtons);
        ASSERT_TRUE(chooseFromMenu(user, "文件", "退出"));
        EXPECT_TRUE(player.waitForFinished(kLongWaitMs));
        refused.reset();
        const QByteArray log = player.readAll();
        EXPECT_EQ(fileBytes(settingsFile), c.bytes) << log.constData();
        const QByteArray reason = c.refused ? " Permission denied" : "";
        EXPECT_EQ(log.count("Cannot read " + settingsFile.toUtf8() + ":" + reason), 1) << log.constData();
        EXPECT_EQ(log.count("Settings not saved"), 1) << log.constData();
    }
}

} // namespace
