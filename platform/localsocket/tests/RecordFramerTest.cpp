/*
 * Drives a framer that knows three codes with streams that arrive whole, in pieces, incomplete or
 * with an unknown code in the middle. The last test runs the fuzz function over stored inputs, so
 * its checks also count in an ordinary test run.
 */
#include "CorpusReplay.h"
#include "RecordFramer.h"
#include "RecordFramerFuzz.h"

#include <gtest/gtest.h>

using localsocket::RecordFramer;

namespace {

RecordFramer makeFramer()
{
    return RecordFramer({{0x10, 128}, {0x17, 128}, {0x19, 256}});
}

// The size need not be the one the framer expects for the code, which lets tests build partial and
// unknown records; it must be at least 1 to hold the code.
QByteArray record(quint8 code, int size, char fill = 0)
{
    QByteArray bytes(size, fill);
    bytes[0] = static_cast<char>(code);
    return bytes;
}

} // namespace

TEST(RecordFramer, CutsWholeRecordsHoweverTheBytesArrive)
{
    const QByteArray settings = record(0x19, 256, 7);
    // 128 + 256 + 128 = 512 bytes, with records starting at 0, 128 and 384. The fills differ, so a
    // cut in the wrong place changes the contents.
    const QByteArray stream = record(0x10, 128) + settings + record(0x17, 128, 1);
    struct Case {
        const char* name;
        QVector<int> pieces; // sizes of the successive writes
    } cases[] = {
        {"all in one write", {512}},
        {"split inside the long record", {228, 156, 128}},
        {"byte by byte", QVector<int>(512, 1)},
        {"split inside the first code", {1, 511}},
    };
    for (const Case& c : cases) {
        RecordFramer framer = makeFramer();
        QVector<QByteArray> records;
        int offset = 0;
        for (int size : c.pieces) {
            const RecordFramer::Output output = framer.feed(stream.mid(offset, size));
            EXPECT_EQ(output.droppedBytes, 0) << c.name;
            records += output.records;
            offset += size;
        }
        // Fatal, because the lines below index three records.
        ASSERT_EQ(records.size(), 3) << c.name;
        EXPECT_EQ(records[0], record(0x10, 128)) << c.name;
        EXPECT_EQ(records[1], settings) << c.name;
        EXPECT_EQ(records[2], record(0x17, 128, 1)) << c.name;
        EXPECT_EQ(framer.bufferedBytes(), 0) << c.name;
    }
}

TEST(RecordFramer, APartialRecordWaitsAndIsNeverPadded)
{
    RecordFramer framer = makeFramer();
    EXPECT_TRUE(framer.feed(record(0x19, 100)).records.isEmpty());
    EXPECT_EQ(framer.bufferedBytes(), 100);
    // 100 + 156 = 256 completes the record. The 3s are taken as its contents, not looked up as
    // codes.
    const RecordFramer::Output output = framer.feed(QByteArray(156, 3));
    ASSERT_EQ(output.records.size(), 1);
    EXPECT_EQ(output.records[0].size(), 256);
    EXPECT_EQ(output.records[0].at(255), 3);
}

TEST(RecordFramer, AnUnknownCodeDropsWhatIsBufferedAndFramingStartsAfresh)
{
    RecordFramer framer = makeFramer();
    const RecordFramer::Output output = framer.feed(record(0x10, 128) + record(0x42, 10) + record(0x17, 128));
    ASSERT_EQ(output.records.size(), 1) << "the record before the unknown code is kept";
    EXPECT_EQ(output.droppedCode, 0x42);
    // 10 + 128: the valid record behind the unknown code is lost too, since nothing tells where it
    // starts.
    EXPECT_EQ(output.droppedBytes, 138);
    EXPECT_EQ(framer.bufferedBytes(), 0);

    const RecordFramer::Output next = framer.feed(record(0x17, 128));
    EXPECT_EQ(next.records.size(), 1);
    EXPECT_EQ(next.droppedBytes, 0);
}

// Without libFuzzer, the record framer target replays its checked-in corpus.
TEST(RecordFramerFuzzReplay, CorpusRunsClean)
{
    // A failed check aborts the process, so a bad input ends the whole test program.
    replayFuzzCorpus(QStringLiteral(FUZZ_CORPUS_DIR), fuzzRecordFramer);
}
