#include "PlayLogFixture.h"
#include "playback/LogManager.h"
#include "playback/tests/PlaybackFixture.h"

#include <unistd.h>

namespace {

// The player's own log writer leaves the files: a screen "LED1" plays a material,
// and each writer starts its file at the moment the manual clock shows.
class LogManagerFilesTest : public PlaybackFixture {
protected:
    LogManagerFilesTest()
    {
        ensureApplication<QApplication>();
        root.config().mEnblelayerlog = true;
        root.config().mplayerlogpath = folder.path();
        attach();
        screens.append(screen);
        window = addWindow(addAct(false), {0, 0, 64, 32});
    }
    ~LogManagerFilesTest() override { screens.remove(screen); }

    // Plays the named material for seconds up to the local time when, and writes the play into a new file.
    QString writeFileAt(const QDateTime& when, const std::string& name, int seconds)
    {
        clock.setCalendarSeconds(when.toSecsSinceEpoch() - seconds);
        SolidMaterial* material = addSolid(window, kRed, 1000);
        material->data().name = name;
        material->setEngine(&engine);
        material->start();
        clock.advance(int64_t(seconds) * 1000);
        material->finish();
        material->stop();
        auto* log = new LogManager(screens);
        log->addRef();
        log->setClock(&clock);
        log->writePending();
        const QString path = log->currentPath();
        log->release();
        return path;
    }

    QTemporaryDir folder;
    ElementManager<DisplayDevice> screens;
    ActContent* window;
};

// A log folder of another user's is no place for this user's play log: the default one is taken.
TEST_F(LogManagerFilesTest, ALogFolderOfAnotherUserFallsBackToTheDefault)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make a folder of another user";
    const QString own = LogManager::logFolder(folder.path());
    EXPECT_EQ(own, folder.path() + "/");
    ASSERT_EQ(::chown(QFile::encodeName(folder.path()), 65534, 65534), 0);
    EXPECT_EQ(LogManager::logFolder(folder.path()), LogManager::logFolder(QString()));
    EXPECT_NE(LogManager::logFolder(QString()), own);
}

TEST_F(LogManagerFilesTest, TwoFilesOfOneDayAreReadInNameOrder)
{
    const QDate day(2017, 4, 14);
    const QString afternoon = writeFileAt(QDateTime(day, {15, 0}), "Afternoon", 20);
    const QString morning = writeFileAt(QDateTime(day, {8, 0}), "Morning", 10);
    EXPECT_TRUE(afternoon.endsWith("/REC_20170414150000.log")) << afternoon.toStdString();
    EXPECT_TRUE(morning.endsWith("/REC_20170414080000.log")) << morning.toStdString();

    dialogs::RecordingDialogs dialogs;
    PlayLogWidget widget(dialogs);
    dialogs.fileAnswers.enqueue(folder.path());
    widget.slotLogPathChanged();
    EXPECT_EQ(widget.findLogFiles(day), QStringList({morning, afternoon}));
    widget.findChild<QTabWidget*>("tabWidget")->setCurrentIndex(0);
    widget.findChild<QCalendarWidget*>("calendarWidget")->setSelectedDate(day);

    const auto* table = widget.findChild<QTableWidget*>("tableWidget_viewLog");
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(QStringList({table->item(0, 0)->text(), table->item(0, 1)->text(), table->item(0, 2)->text()}),
              QStringList({"Morning", "0:00:10", "7:59:50"}));
    EXPECT_EQ(QStringList({table->item(1, 0)->text(), table->item(1, 1)->text(), table->item(1, 3)->text()}),
              QStringList({"Afternoon", "0:00:20", "15:00:00"}));
    EXPECT_EQ(widget.findChild<QLabel*>("label_note")->text(), "Load log file: 20170414.log succeed!");
}

} // namespace
