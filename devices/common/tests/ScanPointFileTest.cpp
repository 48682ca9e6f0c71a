/*
 * Pins the byte layout of scan-point files and the rules by which the plain and the framed reader
 * take or refuse one. The parameterised cases build their files from busyRecord with helpers of
 * their own rather than with ScanPointFile::write, put them in a temporary folder and run each
 * through both readers. Records are compared byte for byte, after a refusal as well as after a
 * successful read. Further tests cover the default record, a write that is read back, and paths
 * that cannot be opened.
 */
#include "ScanPointFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

// Gives the raw bytes of the record, so a comparison also covers fields that no test names.
QByteArray bytesOf(const scanPoint_para& record)
{
    return QByteArray(reinterpret_cast<const char*>(&record), sizeof record);
}

// A record with every byte set, flags included, that is still usable.
scanPoint_para busyRecord()
{
    scanPoint_para record;
    auto* raw = reinterpret_cast<uint8_t*>(&record);
    // The pattern runs 3, 10, 17 and so on, wrapping at 256, so a copy that is shifted by a byte
    // does not match.
    for (size_t i = 0; i < sizeof record; ++i)
        raw[i] = uint8_t(i * 7 + 3);
    // The readers refuse counts out of range, so these three are set again after the pattern: 17
    // groups, 9 runs or a run length of 0 would not load.
    record.groupCount = 16;
    record.runsPerGroup = 8;
    record.runLength = 5;
    return record;
}

class ScanPointFileTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(name); }
    void put(const QString& file, const QByteArray& bytes)
    {
        // f closes when this call ends, so the bytes are written out before a reader opens the
        // file.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Each test gets its own folder, which is deleted with its contents when the fixture goes.
    QTemporaryDir dir;
};

TEST(ScanPointPara, DefaultRecordBytes)
{
    const scanPoint_para record = defaultScanPointPara();
    const QByteArray bytes = bytesOf(record);
    EXPECT_EQ(bytes.left(8), QByteArray::fromHex("0800010108080800"));
    EXPECT_EQ(bytes[135], 0);
    EXPECT_EQ(bytes[263], 0);
    // The first eight bytes hold six non-zero values, so this count means that the rest of the
    // record is zero.
    EXPECT_EQ(bytes.count('\0'), 1415 - 6);
}

TEST_F(ScanPointFileTest, RoundTripKeepsAllBytesAndTheLayout)
{
    const scanPoint_para written = busyRecord();
    ASSERT_TRUE(ScanPointFile::write(path("LED.kvparas"), written));

    QFile file(path("LED.kvparas"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray raw = file.readAll();
    // 4 bytes of start word, 1415 of record and 4 of end word.
    ASSERT_EQ(raw.size(), 1423);
    EXPECT_EQ(raw.left(4), QByteArray::fromHex("78563412"));
    EXPECT_EQ(raw.mid(4, 1415), bytesOf(written));
    EXPECT_EQ(raw.right(4), QByteArray::fromHex("21436587"));

    // Starts from other contents than those written, so a read that fills nothing shows.
    scanPoint_para read = defaultScanPointPara();
    ASSERT_TRUE(ScanPointFile::read(path("LED.kvparas"), read));
    EXPECT_EQ(bytesOf(read), bytesOf(written));
}

QByteArray plainFile(const scanPoint_para& record)
{
    char bytes[1423];
    qToLittleEndian<quint32>(0x12345678, bytes);
    std::memcpy(bytes + 4, &record, 1415);
    qToLittleEndian<quint32>(0x87654321, bytes + 1419);
    return QByteArray(bytes, sizeof bytes);
}

// The record starts at byte 12, after the start word, the length and four bytes left at 0; the end
// word at byte 1427 brings the file to 1431 bytes.
QByteArray framedFile(const scanPoint_para& record)
{
    char bytes[1431] = {};
    qToBigEndian<quint32>(0x12345678, bytes);
    qToBigEndian<quint32>(1415, bytes + 4);
    std::memcpy(bytes + 12, &record, 1415);
    qToBigEndian<quint32>(0x87654321, bytes + 1427);
    return QByteArray(bytes, sizeof bytes);
}

struct FileCase {
    const char* name;
    // Called inside the test body, so the bytes are built when the case runs.
    std::function<QByteArray()> content;
    bool plainAccepts;
    bool framedAccepts;
};
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class ScanPointFileCases : public ScanPointFileTest, public ::testing::WithParamInterface<FileCase> {};

// A refused file leaves the current record exactly as it was.
TEST_P(ScanPointFileCases, AcceptsOrRefusesAndLeavesTheRecordAlone)
{
    const FileCase& c = GetParam();
    put(path("f"), c.content());
    const scanPoint_para before = defaultScanPointPara();
    for (bool framed : {false, true}) {
        // Each reader gets a fresh copy, so what the first one loads cannot pass for the work of
        // the second.
        scanPoint_para record = before;
        const bool ok = framed ? ScanPointFile::readFramed(path("f"), record) : ScanPointFile::read(path("f"), record);
        EXPECT_EQ(ok, framed ? c.framedAccepts : c.plainAccepts) << (framed ? "framed" : "plain");
        EXPECT_EQ(bytesOf(record), ok ? bytesOf(busyRecord()) : bytesOf(before));
    }
}

scanPoint_para withCounts(int groups, int runs, int length)
{
    scanPoint_para record = busyRecord();
    record.groupCount = uint8_t(groups);
    record.runsPerGroup = uint8_t(runs);
    record.runLength = uint8_t(length);
    return record;
}

// In FramedWrongLength the length 1415 is 0x0587, so a last byte of 1 turns it into 0x0501, or
// 1281. The cases with bad counts carry correct markers and are refused for the record alone. The
// case names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(ScanPointFile, ScanPointFileCases, ::testing::Values(
    FileCase{"Plain", [] { return plainFile(busyRecord()); }, true, false},
    FileCase{"PlainWithTrailingBytes", [] { return plainFile(busyRecord()) + QByteArray(77, 'x'); }, true, false},
    FileCase{"OneByteShort", [] { return plainFile(busyRecord()).left(1422); }, false, false},
    FileCase{"WrongStartWord", [] { auto b = plainFile(busyRecord()); b[0] = 0; return b; }, false, false},
    FileCase{"WrongEndWord", [] { auto b = plainFile(busyRecord()); b[1422] = 0; return b; }, false, false},
    FileCase{"Framed", [] { return framedFile(busyRecord()); }, false, true},
    FileCase{"FramedWrongLength", [] { auto b = framedFile(busyRecord()); b[7] = 1; return b; }, false, false},
    FileCase{"Empty", [] { return QByteArray(); }, false, false},
    FileCase{"TooManyGroups", [] { return plainFile(withCounts(17, 8, 8)); }, false, false},
    FileCase{"NoGroups", [] { return plainFile(withCounts(0, 8, 8)); }, false, false},
    FileCase{"TooManyRuns", [] { return framedFile(withCounts(16, 9, 8)); }, false, false},
    FileCase{"ZeroRunLength", [] { return plainFile(withCounts(1, 1, 0)); }, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScanPointFileTest, MissingFileAndUnwritablePlace)
{
    scanPoint_para record = busyRecord();
    EXPECT_FALSE(ScanPointFile::read(path("absent"), record));
    EXPECT_EQ(bytesOf(record), bytesOf(busyRecord()));
    // The folders in this path do not exist, and write is expected to fail rather than create
    // them.
    EXPECT_FALSE(ScanPointFile::write(path("no/such/folder/LED.kvparas"), record));
}

} // namespace
