/*
 * Pins the byte layouts of the timing-task list, the card clock and the status record against
 * literal values. The list tests make tasks with taskNumbered and compare them as raw bytes
 * through bytesOf, first straight from the packer, then inside the frame the recording serial link
 * captured. The status tests read tasks and channels back and check that a count larger than the
 * record is cut to what it holds.
 */
#include "AuxBoardTestSupport.h"
#include "MulFuncCardRefreshTimeData.h"
#include "PowerTaskListPayload.h"

#include <cstring>

namespace {

PowerTaskEntry taskNumbered(uchar number)
{
    PowerTaskEntry task{};
    task.taskNo = number;
    task.channelCount = 1;
    // Must precede the write to slot 0, which it would otherwise erase; the remaining slots stay
    // marked as naming no channel.
    std::memset(task.channels, PowerTaskEntry::kNoChannel, sizeof task.channels);
    task.channels[0] = number;
    task.mode = PowerTaskEntry::EveryDay;
    task.startHour = 8;
    task.endHour = 20;
    return task;
}

QByteArray bytesOf(const PowerTaskEntry& task)
{
    return QByteArray(reinterpret_cast<const char*>(&task), int(sizeof task));
}

TEST(PowerTaskListPayloadTest, HeaderCountsTheTasksAndTheRecordsFollowInOrder)
{
    struct Case {
        int tasks;
        QByteArray header;
    };
    // The header is the total length, low byte first, then 0 for an empty list or 1 otherwise,
    // then the count: ten tasks take 4 + 330 = 334 = 0x014e bytes, hence 4e 01 01 0a.
    const Case cases[] = {{0, "04000000"}, {1, "25000101"}, {2, "46000102"}, {10, "4e01010a"}};
    for (const Case& c : cases) {
        QList<PowerTaskEntry> tasks;
        for (int i = 0; i < c.tasks; ++i)
            tasks << taskNumbered(uchar(i));
        const QByteArray payload = PowerTaskListPayload::pack(tasks);
        EXPECT_EQ(payload.size(), 33 * c.tasks + 4) << c.tasks;
        EXPECT_EQ(payload.left(4).toHex(), c.header) << c.tasks;
        for (int i = 0; i < c.tasks; ++i)
            EXPECT_EQ(payload.mid(4 + 33 * i, 33), bytesOf(tasks[i])) << c.tasks << " task " << i;
    }
}

TEST_F(AuxBoardTest, TheTaskListGoesToTheCardBehindItsCommandByte)
{
    bindSerial(CommSerialDirect);
    board->setFuncCardMac(kFirstCard.data());
    QByteArray payload = PowerTaskListPayload::pack({taskNumbered(0), taskNumbered(1)});
    board->prepareSendCMD(TimingTaskList, payload.size(), 0, reinterpret_cast<uchar*>(payload.data()));
    ASSERT_EQ(serial.sent.size(), 1);
    const QByteArray& frame = serial.sent[0].bytes;
    // Two tasks pack to 4 + 66 = 70 bytes, so with the command byte at offset 20 the payload ends
    // at 90 and the rest up to 1038 must be zero.
    EXPECT_EQ(frame.mid(20, 71), char(TimingTaskList) + payload) << "71 bytes with the command byte";
    EXPECT_EQ(frame.mid(91, 1038 - 91), QByteArray(1038 - 91, 0));
}

TEST(CardTimeTest, ADateAndTimeGoBothWays)
{
    struct Case {
        QDateTime moment;
        QByteArray bytes;
    };
    // Bytes run second, minute, hour, day, month, year since 2000, weekday with Monday 1 and
    // Sunday 7.
    const Case cases[] = {
        {QDateTime(QDate(2026, 2, 12), QTime(8, 30, 5)), "051e080c021a04"}, // a Thursday
        {QDateTime(QDate(2024, 12, 29), QTime(23, 59, 59)), "3b3b171d0c1807"},
        {QDateTime(QDate(2000, 1, 3), QTime(0, 0, 0)), "00000003010001"},
    };
    for (const Case& c : cases) {
        const checktime_str time = checktime_str::fromDateTime(c.moment);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&time), 7).toHex(), c.bytes) << c.bytes.constData();
        EXPECT_EQ(time.toDateTime(), c.moment) << c.bytes.constData();
    }
}

TEST(StatusRecordTest, ChannelBitsAndTaskCountsAreReadWithinTheRecord)
{
    MulFuncCardRefreshTimeData status{};
    status.channelStates = 0x05;
    for (int channel = 0; channel < 7; ++channel)
        EXPECT_EQ(status.channelOn(channel), channel == 0 || channel == 2) << channel;

    for (int i = 0; i < MulFuncCardRefreshTimeData::kTaskCapacity; ++i)
        status.tasks[i] = taskNumbered(uchar(i));
    struct Case {
        uchar count;
        int read;
    };
    for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{10, 10}, Case{11, 10}, Case{200, 10}}) {
        status.taskCount = c.count;
        const QList<PowerTaskEntry> tasks = status.taskList();
        ASSERT_EQ(tasks.size(), c.read) << int(c.count);
        for (int i = 0; i < c.read; ++i)
            EXPECT_EQ(bytesOf(tasks[i]), bytesOf(status.tasks[i])) << int(c.count);
    }
}

TEST(StatusRecordTest, UsedChannelsStopAtTheCountAndSkipEmptySlots)
{
    PowerTaskEntry task = taskNumbered(0);
    task.channelCount = 2;
    task.channels[1] = 6;
    EXPECT_EQ(task.usedChannels(), (QList<int>{0, 6}));
    // A 33-byte record cannot hold 200 channels, so the count alone must not bound the scan.
    task.channelCount = 200;
    EXPECT_EQ(task.usedChannels(), (QList<int>{0, 6})) << "0xFF slots name no channel";
}

} // namespace
