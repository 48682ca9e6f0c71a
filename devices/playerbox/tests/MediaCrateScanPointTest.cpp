/*
 * Checks how MediaCrate moves its scan-point block to and from files, and how it fills that block
 * from a list of traced points. The fixture pairs a crate with a temporary home folder; its
 * helpers write bytes to a path there and compare the crate's block with an expected record. The
 * plain and framed layouts have separate readers, and input a reader refuses must leave the block
 * as it was. The point tests need no files: there the result depends on the card list, the working
 * mode and the selected card.
 */
#include "MediaCrate.h"

#include "BoxPhonyTypeTable.h"
#include "ScanPointFile.h"
#include "ScanPointFileBytes.h"
#include "TemporaryHome.h"
#include "TraceBuilder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace ScanPointFileBytes;

class ScanPointFiles : public ::testing::Test {
protected:
    // Calls reuse one path. WriteOnly truncates, so a shorter case keeps no tail of the previous
    // one, and the local QFile closes on return, before the caller loads the path.
    QString write(const QByteArray& bytes)
    {
        const QString path = home.path(QStringLiteral("LED.kvparas"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    bool holds(const scanPoint_para& record)
    {
        return std::memcmp(crate.getUnitBoxPapr(), &record, sizeof record) == 0;
    }

    TemporaryHome home;
    MediaCrate crate;
};

TEST_F(ScanPointFiles, SaveIsTheWholeLayoutAndReadsBackEqual)
{
    *crate.getUnitBoxPapr() = markedRecord();
    const QString path = home.path(QStringLiteral("LED.kvparas"));
    crate.saveUnitBoxParaToFile(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Comparing with separately built bytes matters: a matching mistake in writer and reader would
    // still pass the round trip below.
    EXPECT_EQ(bytes, plainFile(markedRecord()));

    MediaCrate read;
    read.loadUnitBoxParaFromFile(path);
    EXPECT_EQ(std::memcmp(read.getUnitBoxPapr(), crate.getUnitBoxPapr(), sizeof(scanPoint_para)), 0);
}

TEST_F(ScanPointFiles, DamagedOrForeignFilesLeaveTheBlock)
{
    // A copy is needed here, since the getter returns a pointer to the live block.
    const scanPoint_para before = *crate.getUnitBoxPapr();
    const QByteArray good = plainFile(markedRecord());
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"wrong end mark", plainFile(markedRecord(), 0x87654320)},
        {"1422 bytes", good.left(1422)},
        {"big-endian layout", framedFile(markedRecord(), 1415)},
    };
    for (const auto& c : cases) {
        crate.loadUnitBoxParaFromFile(write(c.bytes));
        EXPECT_TRUE(holds(before)) << c.name;
    }
}

TEST_F(ScanPointFiles, FramedLayoutIsReadByItsOwnReaderOnly)
{
    const scanPoint_para before = *crate.getUnitBoxPapr();
    crate.loadUnitBoxPara(write(framedFile(markedRecord(), 1414)));
    EXPECT_TRUE(holds(before)) << "a length other than 1415 is refused";
    crate.loadUnitBoxPara(write(plainFile(markedRecord())));
    EXPECT_TRUE(holds(before)) << "the plain layout is refused";

    crate.loadUnitBoxPara(write(framedFile(markedRecord(), 1415)));
    EXPECT_TRUE(holds(markedRecord()));
}

TEST(MediaCrateScanPoints, LineHeightIsTheTypesDefaultBlockHeight)
{
    // The output starts at 0xAA so that a call which leaves it untouched does not look like a
    // match.
    for (int code : {0, 13, 105, 186, 254}) {
        uchar height = 0xAA;
        MediaCrate::getlineHeightForW1(uchar(code), height);
        EXPECT_EQ(height, BoxPhonyTypeTable::scanParaOf(code).blockHeight) << code;
    }
    uchar height = 0;
    MediaCrate::getlineHeightForW1(13, height);
    EXPECT_EQ(height, 16);
}

// Scan 8, two blocks side by side: type 13.
QList<QPoint> twoBlockTrace()
{
    return traceOf({{7, true, 8, 8}, {7, true, 0, 8}, {15, true, 8, 8}, {15, true, 0, 8}});
}

// The copy takes no terminator; value-initialisation leaves the remaining identifier bytes zero.
// The scan code is the line count minus one, so 3 means 4 lines and 7 means 8.
UnitBoxPara* cardW1(const char* id, uint8_t scanCode)
{
    auto* card = new UnitBoxPara{};
    std::memcpy(card->cpuidStr, id, std::strlen(id));
    card->boxModuleHeight = scanCode;
    return card;
}

TEST(MediaCrateScanPoints, PointsFillTheBlockForTheCardTheyBelongTo)
{
    QList<QPoint> points = twoBlockTrace();
    QList<QPoint> none;
    MediaCrate crate;
    const scanPoint_para before = *crate.getUnitBoxPapr();
    EXPECT_EQ(crate.processPointsData(&points), -1) << "no card list";
    // Called only for its side effect: it creates the empty list, which turns the result from -1
    // into 0.
    crate.unitBoxList();
    EXPECT_EQ(crate.processPointsData(&points), 0) << "an empty card list";
    EXPECT_EQ(std::memcmp(crate.getUnitBoxPapr(), &before, sizeof before), 0);
    crate.unitBoxList()->append({cardW1("first", 3), cardW1("W1-0002", 7)});
    EXPECT_EQ(crate.processPointsData(nullptr), -1);
    EXPECT_EQ(crate.processPointsData(&none), -1);

    // The first card scans 4 lines, so the trace matches no type: the custom one.
    EXPECT_EQ(crate.processPointsData(&points), 254);
    EXPECT_EQ(crate.getBoxPhonyType(), 254);
    EXPECT_EQ(crate.getUnitBoxPapr()->scanCount, 4);

    crate.setCurrWorkingMode(13);
    crate.setCurrRecvMacW1(QStringLiteral("none"));
    EXPECT_EQ(crate.processPointsData(&points), -1) << "mode 13 without the selected card";
    // The selection must be the full 16 bytes, 7 characters and 9 zeros. The explicit length keeps
    // those zeros, which a plain C string would lose.
    crate.setCurrRecvMacW1(QString::fromLatin1("W1-0002\0\0\0\0\0\0\0\0\0", 16));
    EXPECT_EQ(crate.processPointsData(&points), 13);
    EXPECT_EQ(crate.getBoxPhonyType(), 13);
    EXPECT_EQ(crate.getUnitBoxPapr()->blockHeight, 16);
}

} // namespace
