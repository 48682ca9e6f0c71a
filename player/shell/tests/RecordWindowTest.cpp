/*
 * Tests the drive selection dialog and the recording window without real drives, real time or
 * message boxes. The fixtures hand the widgets a drive list, a clock and a dialog recorder that
 * the tests control, then call the slots directly and check labels, buttons, signals and recorded
 * messages. The window tests build on the dialog fixture, since the window holds a drive panel of
 * its own. Recording follows one path: start names the output file from the clock, ticks advance
 * the displayed time, stop freezes it, and export copies a finished file to the current drive.
 */
#include "Externaldisk.h"
#include "IDriveList.h"
#include "ManualClock.h"
#include "PlayerBkPro.h"
#include "RecordMediaWidget.h"
#include "RecordingDialogs.h"
#include "TempFolder.h"
#include "TemporaryHome.h"
#include "TestApplication.h"
#include "WaitUntil.h"
#include "archive/DataFolder.h"
#include "records/RECORD_INFO.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using dialogs::RecordingDialogs;

// Drives with the sizes a test gives them.
class FixedDrives : public IDriveList {
public:
    // Returns the list by value, so a caller keeps the drives as they were at the time of the
    // call.
    RemovableDriveList removableDrives() const override { return drives; }
    RemovableDriveList drives;
};

// The cast comes before the arithmetic because a size such as 8 * kGiB, 8589934592 bytes, does not
// fit in 32 bits.
constexpr qint64 kGiB = qint64(1) << 30;

// Owns the collaborators passed to each dialog. As fixture members they outlive the dialogs, which
// are locals of the test bodies.
class DriveDialogTest : public ::testing::Test {
protected:
    void SetUp() override { ensureApplication<QApplication>(); }

    TemporaryHome home;
    FixedDrives drives;
    RecordingDialogs dialogs;
};

// Sizes go in as bytes and come out in units of 2^30, so 8 * kGiB reads as 8.0. The first listed
// drive starts as the current one.
TEST_F(DriveDialogTest, RemovingTheCurrentDriveMakesTheOtherCurrent)
{
    drives.drives = {{QStringLiteral("/media/a"), 8 * kGiB, 2 * kGiB}, {QStringLiteral("/media/b"), 4 * kGiB, kGiB}};
    Externaldisk dialog(QStringLiteral("KV_Backup"), drives, dialogs, QString());
    ASSERT_EQ(dialog.usbDisks().size(), 2);
    EXPECT_EQ(dialog.currentDisk().path, "/media/a");
    EXPECT_FLOAT_EQ(dialog.currentDisk().totalGB, 8.0f);
    EXPECT_FLOAT_EQ(dialog.currentDisk().freeGB, 2.0f);
    EXPECT_EQ(dialog.backupMode(), PlayerBkPro::UpdateProject);

    // Removing a path that is not in the list must leave both drives in place.
    dialog.removeUsbDisk(QStringLiteral("/media/unknown"));
    EXPECT_EQ(dialog.usbDisks().size(), 2);
    dialog.removeUsbDisk(QStringLiteral("/media/a"));
    EXPECT_EQ(dialog.currentDisk().path, "/media/b");
    EXPECT_FLOAT_EQ(dialog.currentDisk().freeGB, 1.0f);
    dialog.removeUsbDisk(QStringLiteral("/media/b"));
    EXPECT_TRUE(dialog.currentDisk().path.isEmpty());
    EXPECT_FALSE(dialog.hasUsbDisk());
}

// A path identifies a drive: the second arrival of /media/a adds no entry, and free space stays at
// 2.0 rather than becoming 9.0.
TEST_F(DriveDialogTest, ASecondArrivalKeepsTheFirstSizes)
{
    Externaldisk dialog(QStringLiteral("KV_Backup"), drives, dialogs, QString());
    EXPECT_TRUE(dialog.currentDisk().path.isEmpty());
    dialog.addUsbDisk(RemovableDrive{QStringLiteral("/media/a"), 8 * kGiB, 2 * kGiB});
    dialog.addUsbDisk(RemovableDrive{QStringLiteral("/media/a"), 16 * kGiB, 9 * kGiB});
    ASSERT_EQ(dialog.usbDisks().size(), 1);
    EXPECT_EQ(dialog.currentDisk().path, "/media/a");
    EXPECT_FLOAT_EQ(dialog.currentDisk().freeGB, 2.0f);
}

TEST_F(DriveDialogTest, OkWithoutADriveTellsAndStaysOpen)
{
    Externaldisk dialog(QStringLiteral("KV_Backup"), drives, dialogs, QString());
    dialog.show();
    dialog.slotBtnOkClicked();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].text, "Please insert the usb flash drive!");
    EXPECT_EQ(dialogs.shown[0].title, "Zerur");
    EXPECT_TRUE(dialog.isVisible());

    // The same dialog is still open, so a drive that arrives after the message lets the next OK
    // accept and close it.
    dialog.addUsbDisk(RemovableDrive{QStringLiteral("/media/a"), kGiB, kGiB});
    dialog.slotBtnOkClicked();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(DriveDialogTest, TheRecordingPanelOffersARecordingOfTheOutputFolder)
{
    {
        // With no recording in the output folder yet, the panel has an empty path to offer.
        Externaldisk empty(QStringLiteral("KV_P7"), drives, dialogs, QString());
        EXPECT_EQ(empty.exportFilePath(), "");
    }
    // The name is appended without a separator, so getOutputDirPath() has to end with one. The
    // text file checks that the panel picks the recording and not just anything in the folder.
    writeTestFile(getOutputDirPath() + QStringLiteral("KV_P7_1.bp"), "r");
    writeTestFile(getOutputDirPath() + QStringLiteral("notes.txt"), "n");
    Externaldisk panel(QStringLiteral("KV_P7"), drives, dialogs, QString());
    EXPECT_EQ(QDir::cleanPath(panel.exportFilePath()), QDir::cleanPath(getOutputDirPath() + "KV_P7_1.bp"));
}

// Adds a clock with a fixed start time and the record info that the window writes its file name
// into.
class RecordWindowTest : public DriveDialogTest {
protected:
    void SetUp() override
    {
        // This override replaces the base SetUp, so without the call no QApplication would be
        // ensured before widgets are built.
        DriveDialogTest::SetUp();
        clock.setCalendarSeconds(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)).toSecsSinceEpoch());
    }

    // The window keeps a pointer to info and writes through it on start, so info must outlive the
    // window. The lambda copies playable because it is called after this function has returned.
    std::unique_ptr<RecordMediaWidget> makeWindow(bool playable)
    {
        auto window = std::make_unique<RecordMediaWidget>(drives, clock, dialogs, QString());
        window->setPlayableCheck([playable] { return playable; });
        window->setOutputFileName(&info);
        return window;
    }

    // Calls the slot directly instead of waiting for a timer; each call adds one second to the
    // displayed time.
    void tick(RecordMediaWidget& window, int times)
    {
        for (int i = 0; i < times; ++i)
            window.slotRecordLightChanged();
    }

    ManualClock clock;
    RECORD_INFO info;
};

TEST_F(RecordWindowTest, StartNamesTheFileFromTheClockAndOffersItForExport)
{
    auto window = makeWindow(true);
    QSignalSpy started(window.get(), &RecordMediaWidget::signalAllScreenPlayAndRecord);
    // The advance is in milliseconds: 14:07:09 plus 5000 gives 14:07:14, the ending of the
    // expected name. It shows that the time is read at start, not when the window is built.
    clock.advance(5000);
    window->slotAllScreenPlayAndRecord();
    const QString expected = window->outputDir() + QStringLiteral("KV_P7_20240305140714.bp");
    EXPECT_EQ(QString::fromStdString(info.outputPath), expected);
    EXPECT_EQ(window->usbPanel()->exportFilePath(), expected);
    EXPECT_EQ(started.size(), 1);
    EXPECT_TRUE(window->isRecording());
    EXPECT_FALSE(window->startButton()->isEnabled());
    EXPECT_TRUE(window->stopButton()->isEnabled());
    window->show();
    EXPECT_TRUE(window->recordsOnPlay());
}

TEST_F(RecordWindowTest, NothingToPlayWarnsAndChangesNothing)
{
    auto window = makeWindow(false);
    // Saved before the attempt, so the last check can prove that a refused start leaves the output
    // path alone.
    const std::string named = info.outputPath;
    QSignalSpy started(window.get(), &RecordMediaWidget::signalAllScreenPlayAndRecord);
    window->slotAllScreenPlayAndRecord();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].text, "There have nothing to be played! Can't to be recorded!");
    EXPECT_EQ(started.size(), 0);
    EXPECT_FALSE(window->isRecording());
    EXPECT_TRUE(window->startButton()->isEnabled());
    EXPECT_EQ(info.outputPath, named);
}

TEST_F(RecordWindowTest, TheTimeCarriesIntoMinutesAndHoursAndStopKeepsIt)
{
    auto window = makeWindow(true);
    window->slotAllScreenPlayAndRecord();
    tick(*window, 59);
    EXPECT_EQ(window->lcdText(), "00:00:59");
    tick(*window, 1);
    EXPECT_EQ(window->lcdText(), "00:01:00");
    // 60 ticks have already passed, so 3539 more bring the total to 3599, the last second before
    // the hour carries.
    tick(*window, 3599 - 60);
    EXPECT_EQ(window->lcdText(), "00:59:59");
    tick(*window, 1);
    EXPECT_EQ(window->lcdText(), "01:00:00");

    QSignalSpy closed(window.get(), &RecordMediaWidget::signalRecordWidgetClose);
    window->slotRecordStop();
    EXPECT_EQ(closed.size(), 1);
    EXPECT_FALSE(window->isRecording());
    EXPECT_EQ(window->lcdText(), "01:00:00");
    EXPECT_TRUE(window->startButton()->isEnabled());
    EXPECT_FALSE(window->stopButton()->isEnabled());

    // A new start counts from zero again: one tick gives 00:00:01, not 01:00:01.
    window->slotAllScreenPlayAndRecord();
    tick(*window, 1);
    EXPECT_EQ(window->lcdText(), "00:00:01");
}

TEST_F(RecordWindowTest, ARecordingAsLargeAsTheFreeSpaceIsCopiedToTheDrivesRoot)
{
    QTemporaryDir drive;
    const QByteArray recording(4096 + 17, 'r');
    // Free space equals the file size exactly, 4113 bytes, which must still be accepted. The list
    // is filled before the window is built so that the drive is there from the start.
    drives.drives = {{drive.path(), 8 * kGiB, recording.size()}};
    auto window = makeWindow(true);
    const QString file = getOutputDirPath() + QStringLiteral("KV_P7_x.bp");
    writeTestFile(file, recording);

    ASSERT_TRUE(window->exportRecordToUsb(file));
    ASSERT_TRUE(window->exportWorker()->waitForJob(20000));
    // The end of the job and the message are separate events, so the test waits for the message
    // before reading the first entry.
    ASSERT_TRUE(waitUntil([this] { return !dialogs.shown.isEmpty(); }));
    EXPECT_EQ(dialogs.shown[0].text, "The backup successful!");
    // The copy is named KV_P7.bp although the source is KV_P7_x.bp.
    QFile copy(QDir(drive.path()).filePath(QStringLiteral("KV_P7.bp")));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), recording);
}

// Each call fails at a different check, and the recorded messages are compared in call order.
TEST_F(RecordWindowTest, ExportChecksTellWhatIsMissing)
{
    auto window = makeWindow(true);
    // No drive is present yet, so this call yields the first message, about the missing disk.
    window->slotExportKVP7FileToUSB();
    drives.drives = {{QStringLiteral("/media/small"), kGiB, 10}};
    // The window was built while the list was empty, so the drive is given to its panel directly.
    window->usbPanel()->addUsbDisk(drives.drives[0]);
    const QString file = getOutputDirPath() + QStringLiteral("big.bp");
    // One byte more than the 10 bytes free, the smallest size that must be refused.
    writeTestFile(file, QByteArray(11, 'r'));
    EXPECT_FALSE(window->exportRecordToUsb(QString()));
    EXPECT_FALSE(window->exportRecordToUsb(QStringLiteral("/nowhere/x.bp")));
    EXPECT_FALSE(window->exportRecordToUsb(file));
    QStringList texts;
    for (const RecordingDialogs::Shown& box : dialogs.shown)
        texts << box.text;
    EXPECT_EQ(texts, QStringList({"The current U Disk is empty, please insert U Disk first!",
                                  "The output file is empty, please amend!",
                                  "The output file /nowhere/x.bp is not existed, please amend!",
                                  "Backup failed! To test whether U disk capacity is enough!"}));
    // A failed check returns before a worker is created, so none exists after four refusals.
    EXPECT_EQ(window->exportWorker(), nullptr);
}

} // namespace
