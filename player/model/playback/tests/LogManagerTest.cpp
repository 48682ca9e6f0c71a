#include "playback/Background.h"
#include "playback/LogManager.h"
#include "playback/tests/PlaybackFixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

int countOf(const QString& text, const QString& what)
{
    return text.count(what);
}

// One screen "LED1" with a program "Morning" whose window "Top" shows a material
// "Logo"; the play log writes into a temporary folder.
class LogManagerTest : public PlaybackFixture {
protected:
    LogManagerTest()
    {
        root.config().mEnblelayerlog = true;
        root.config().mplayerlogpath = folder.path();
        attach();
        screens.append(screen);
        screen->data().name = "LED1";
        act = addAct(false);
        act->data().name = "Morning";
        window = addWindow(act, {0, 0, 64, 32});
        window->data().name = "Top";
        window->data().x = 10;
        window->data().y = 20;
        material = addSolid(window, kRed, 1000);
        material->data().name = "Logo";
        material->setEngine(&engine);
        log = new LogManager(screens, limit);
        log->addRef();
        log->setClock(&clock);
    }
    ~LogManagerTest() override
    {
        log->release();
        screens.remove(screen);
    }

    // A play of the material: shown for shownS seconds, of them pausedS paused.
    void play(Material* m, int shownS, int pausedS)
    {
        m->start();
        clock.advance(int64_t(shownS - pausedS) * 1000);
        m->pause();
        clock.advance(int64_t(pausedS) * 1000);
        m->resume();
        m->finish();
        m->stop();
    }
    QString expectedName(int64_t seconds) const
    {
        return "REC_" + QDateTime::fromSecsSinceEpoch(seconds).toString("yyyyMMddHHmmss") + ".log";
    }
    QStringList logFiles() const { return QDir(folder.path()).entryList({"*.log"}, QDir::Files, QDir::Name); }

    QTemporaryDir folder;
    ElementManager<DisplayDevice> screens;
    int64_t limit = LogManager::DefaultFileLimit;
    Act* act;
    ActContent* window;
    SolidMaterial* material;
    LogManager* log;
};

TEST_F(LogManagerTest, APassWritesEachPlayWithItsNamesRegionAndDuration)
{
    const int64_t started = clock.calendarSeconds();
    play(material, 60, 10);
    log->writePending();

    EXPECT_EQ(log->currentPath(), folder.filePath(expectedName(clock.calendarSeconds())));
    const QString text = readText(log->currentPath());
    EXPECT_EQ(countOf(text, "<LOG_INFO>"), 1);
    EXPECT_EQ(countOf(text, "<LOG_RECORD>"), 1);
    for (const QString& field : {QString("<mledname>LED1</mledname>"), QString("<mactname>Morning</mactname>"),
             QString("<mcontextname>Top</mcontextname>"), QString("<mMaterialname>Logo</mMaterialname>"),
             QString("<Region>x:10y:20w:64h:32</Region>"), QString("<mDuration>50</mDuration>"),
             QString("<mfPlayResult>0</mfPlayResult>"), QString("<mStartTime>%1</mStartTime>").arg(started),
             QString("<mStopTime>%1</mStopTime>").arg(started + 60)})
        EXPECT_TRUE(text.contains(field)) << field.toStdString();
    EXPECT_TRUE(material->takePlayLogs().empty()) << "written records leave the material";
}

// The wall clock set back or forward an hour in the middle of a play: the record
// keeps the times the clock showed, and the length the play had.
TEST_F(LogManagerTest, APlayCutByAClockChangeLogsTheLengthItHad)
{
    for (int64_t movedBy : {-3600, 3600, -11}) {
        const int64_t started = clock.calendarSeconds();
        material->start();
        clock.advance(5000);
        clock.setCalendarSeconds(clock.calendarSeconds() + movedBy);
        clock.advance(6000);
        material->finish();
        material->stop();
        log->writePending();
        const QString text = readText(log->currentPath());
        EXPECT_TRUE(text.contains("<mDuration>11</mDuration>")) << movedBy;
        EXPECT_TRUE(text.contains(QString("<mStartTime>%1</mStartTime>").arg(started))) << movedBy;
        EXPECT_TRUE(text.contains(QString("<mStopTime>%1</mStopTime>").arg(started + 11 + movedBy))) << movedBy;
        EXPECT_FALSE(text.contains("<mDuration>-")) << movedBy;
    }
}

TEST_F(LogManagerTest, EveryPassAppendsToTheFileUntilItReachesTheLimit)
{
    log->writePending();
    const QString first = log->currentPath();
    EXPECT_EQ(countOf(readText(first), "<LOG_RECORD>"), 0) << "the first pass makes the file even with nothing to write";
    play(material, 5, 0);
    play(material, 5, 0);
    clock.advance(5000);
    log->writePending();
    EXPECT_EQ(log->currentPath(), first);
    EXPECT_EQ(countOf(readText(first), "<LOG_RECORD>"), 2);
    EXPECT_EQ(countOf(readText(first), "<LOG_INFO>"), 1);
}

TEST_F(LogManagerTest, APassWithNothingToAddLeavesTheFileAsItIs)
{
    play(material, 5, 0);
    log->writePending();
    const QString path = log->currentPath();
    // Written by hand, as no pass would write it: a rewrite would show.
    const QByteArray kept = "<LedFile><LOG_INFO/><LOG_RECORD/></LedFile>";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(kept);
    }
    for (int pass = 0; pass < 2; ++pass) {
        clock.advance(5000);
        log->work();
    }
    EXPECT_EQ(log->currentPath(), path);
    EXPECT_EQ(readText(path).toUtf8(), kept);
    EXPECT_EQ(logFiles().size(), 1);
}

TEST_F(LogManagerTest, AFileAtTheLimitMakesTheNextPassStartANewOne)
{
    log->release();
    log = new LogManager(screens, 200);
    log->addRef();
    log->setClock(&clock);
    play(material, 5, 0);
    log->writePending();
    const QString first = log->currentPath();
    ASSERT_GE(QFileInfo(first).size(), 200);
    clock.advance(5000);
    play(material, 5, 0);
    log->writePending();
    EXPECT_NE(log->currentPath(), first);
    EXPECT_EQ(countOf(readText(first), "<LOG_RECORD>"), 1) << "records are never split between files";
    EXPECT_EQ(countOf(readText(log->currentPath()), "<LOG_RECORD>"), 1);
    EXPECT_EQ(logFiles().size(), 2);
}

// A pass with more plays than one file takes (a flood of them) keeps to the limit
// all the same: it goes on in new files, and loses none.
TEST_F(LogManagerTest, APassWithMorePlaysThanAFileTakesGoesOnInNewFilesWithinTheLimit)
{
    constexpr int64_t kLimit = 16 * 1024;
    constexpr int kPlays = 600;
    log->release();
    log = new LogManager(screens, kLimit);
    log->addRef();
    log->setClock(&clock);
    for (int i = 0; i < kPlays; ++i)
        play(material, 1, 0);
    log->writePending();
    const QStringList files = logFiles();
    EXPECT_GE(files.size(), 5);
    int records = 0;
    for (const QString& name : files) {
        const QString text = readText(folder.filePath(name));
        EXPECT_EQ(countOf(text, "<LOG_INFO>"), 1) << name.toStdString();
        records += countOf(text, "<LOG_RECORD>");
        // Within a record of the limit: parts are cut by what a record takes.
        EXPECT_LT(QFileInfo(folder.filePath(name)).size(), kLimit + 512) << name.toStdString();
    }
    EXPECT_EQ(records, kPlays);
}

// A play that failed is written as one: its result is not 0.
TEST_F(LogManagerTest, AFailedPlayIsWrittenWithAResultThatIsNotSuccess)
{
    material->start();
    clock.advance(3000);
    material->fail(QStringLiteral("the file is gone"));
    material->finish();
    material->stop();
    play(material, 5, 0);
    log->writePending();
    const QString text = readText(log->currentPath());
    EXPECT_EQ(countOf(text, "<mfPlayResult>1</mfPlayResult>"), 1) << text.toStdString();
    EXPECT_EQ(countOf(text, "<mfPlayResult>0</mfPlayResult>"), 1) << text.toStdString();
}

TEST_F(LogManagerTest, ALogFileThatNoLongerParsesIsLeftAsItIs)
{
    log->writePending();
    const QString broken = log->currentPath();
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<LedFile><LOG_INFO>");
    }
    play(material, 5, 0);
    log->writePending(); // the same second: the new name must differ
    EXPECT_NE(log->currentPath(), broken);
    EXPECT_EQ(readText(broken), "<LedFile><LOG_INFO>");
    EXPECT_EQ(countOf(readText(log->currentPath()), "<LOG_RECORD>"), 1);
}

// In a log folder others can write into, a log of another user put at the name
// of the current one is not taken up as the user's own: the plays go on in a new
// file of the user's and the other file is left as it is.
TEST_F(LogManagerTest, AnotherUsersLogInASharedFolderIsNotAppendedTo)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make a file of another user";
    constexpr uid_t kOtherUser = 65534;
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()), 01777), 0);
    log->writePending();
    const QString planted = log->currentPath();
    const QString theirs = readText(planted);
    ASSERT_FALSE(theirs.isEmpty());
    ASSERT_EQ(::chown(QFile::encodeName(planted), kOtherUser, kOtherUser), 0) << std::strerror(errno);
    play(material, 5, 0);
    log->writePending();
    EXPECT_NE(log->currentPath(), planted);
    EXPECT_EQ(readText(planted), theirs);
    EXPECT_EQ(countOf(readText(log->currentPath()), "<LOG_RECORD>"), 1);
}

TEST_F(LogManagerTest, PlaysOfAMaterialRemovedBeforeThePassAreStillWritten)
{
    play(material, 7, 0);
    window->removeMaterial(material);
    SolidMaterial* other = addSolid(window, kGreen, 1000);
    other->data().name = "Other";
    other->setEngine(&engine);
    play(other, 3, 0);
    window->clear();
    log->writePending();
    const QString text = readText(log->currentPath());
    EXPECT_EQ(countOf(text, "<LOG_RECORD>"), 2);
    EXPECT_TRUE(text.contains("<mMaterialname>Logo</mMaterialname>"));
    EXPECT_TRUE(text.contains("<mMaterialname>Other</mMaterialname>"));
    EXPECT_TRUE(text.contains("<mcontextname>Top</mcontextname>"));
}

// Only a play that finishes is a play record: a material that the change to another
// act cuts off never finished its play, and leaves none; the plays that finished
// before the change are all written.
TEST_F(LogManagerTest, APlayCutOffByAnActChangeLeavesNoRecord)
{
    ActContent* side = addWindow(act, {0, 0, 64, 32});
    side->data().name = "Side";
    SolidMaterial* longPlay = addSolid(side, kBlue, 60000);
    longPlay->data().name = "Long";
    Act* evening = addSolidAct(kGreen, 60000);
    ASSERT_EQ(screen->play(act), 0);
    run(2500); // "Logo" has finished twice and plays a third time
    ASSERT_EQ(evening->play(), 0);
    run(100);
    ASSERT_EQ(screen->currentAct(), evening);
    log->writePending();
    const QString text = readText(log->currentPath());
    EXPECT_EQ(countOf(text, "<mMaterialname>Logo</mMaterialname>"), 2);
    EXPECT_EQ(countOf(text, "<LOG_RECORD>"), 2) << text.toStdString();
    EXPECT_FALSE(text.contains("Long"));
}

// A background loops under its window as long as the window plays: its plays are
// not the program's, and none is kept to be written when the window goes.
TEST_F(LogManagerTest, ThePlaysOfAWindowsBackgroundAreNotLogged)
{
    auto* under = new SolidMaterial(kBlue, 1000);
    under->data().name = "Under";
    window->background()->addMaterial(under);
    play(under, 4, 0);
    play(material, 5, 0);
    play(under, 4, 0);
    window->clear();
    log->writePending();
    const QString text = readText(log->currentPath());
    EXPECT_EQ(countOf(text, "<LOG_RECORD>"), 1);
    EXPECT_TRUE(text.contains("<mMaterialname>Logo</mMaterialname>"));
    EXPECT_FALSE(text.contains("Under"));
}

// The host hears of the first failed pass of a row only: the user is told of a
// full disk once, and again when it fills up after a pass that wrote.
TEST_F(LogManagerTest, PlaysOfAPassThatCannotBeWrittenWaitForTheNextAndTheHostIsToldOnce)
{
    QFile blocker(folder.filePath("plain-file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString blocked = folder.filePath("plain-file/logs");
    root.config().mplayerlogpath = blocked;
    play(material, 5, 0);
    log->writePending();
    play(material, 5, 0);
    log->writePending();
    EXPECT_TRUE(logFiles().isEmpty());
    ASSERT_EQ(root.playLogFailures.size(), 1u);
    EXPECT_TRUE(root.playLogFailures[0].first.startsWith(blocked + "/REC_"));
    EXPECT_FALSE(root.playLogFailures[0].second.isEmpty());

    root.config().mplayerlogpath = folder.path() + "/";
    log->writePending();
    EXPECT_EQ(countOf(readText(log->currentPath()), "<LOG_RECORD>"), 2);
    EXPECT_EQ(root.playLogFailures.size(), 1u);

    // The file no longer parses: the next pass makes a new one, where it cannot.
    QFile broken(log->currentPath());
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("<broken");
    broken.close();
    root.config().mplayerlogpath = blocked;
    play(material, 5, 0);
    log->writePending();
    EXPECT_EQ(root.playLogFailures.size(), 2u);
}

TEST_F(LogManagerTest, WritesOnlyWhilePlayLoggingIsOnAndAlwaysAsksAgainIn5000Ms)
{
    root.config().mEnblelayerlog = false;
    EXPECT_EQ(log->start(), 5000);
    EXPECT_EQ(log->work(), 5000);
    EXPECT_TRUE(logFiles().isEmpty());
    root.config().mEnblelayerlog = true;
    EXPECT_EQ(log->work(), 5000);
    EXPECT_EQ(logFiles().size(), 1);
    log->stop();
}

TEST(LogFolder, TakesTheSettingWithOneTrailingSeparator)
{
    EXPECT_EQ(LogManager::logFolder("D:\\logs"), "D:\\logs/");
    EXPECT_EQ(LogManager::logFolder("D:\\logs\\"), "D:\\logs\\");
    EXPECT_EQ(LogManager::logFolder("/var/log/orvexa/"), "/var/log/orvexa/");
    EXPECT_TRUE(LogManager::logFolder("").endsWith("/KVLEDDataV5/zuvudovod/"));
}

} // namespace
