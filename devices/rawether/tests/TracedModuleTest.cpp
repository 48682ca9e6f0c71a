/*
 * Checks how the manager turns a point trace or a scan-point file into its traced record. A
 * made-up search reply first gives it a card list, since a trace is refused without one. The tests
 * feed refused input as well as good input, compare the record with a saved copy or a marker
 * value, and count the signals on a spy that lives as long as the fixture.
 */
#include "ManagerFixture.h"
#include "ScanPointFileBytes.h"
#include "TraceBuilder.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstring>

namespace {

// The traced module and the scan-point file: both fill the manager's traced record
// and announce it with setUnitBoxPara.
class TracedModuleTest : public ManagerFixture {
protected:
    // A height of 7 goes with 8 scan lines: the trace test expects a scan count of 8 back.
    TracedModuleTest() { manager->getCurrentUnitboxPara()->boxModuleHeight = 7; }

    // A search that found one card: the list holds the template and the card.
    void findOneCard()
    {
        // A failed ASSERT leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to end the test as well.
        manager->findRecvCard(3);
        QByteArray frame(1344, '\0');
        frame[0] = char(LedScreenManager::kReplyStart);
        frame[9] = char(LedScreenManager::kQueryCommand);
        frame[11] = char(LedScreenManager::QueryCardData);
        link.reply = frame;
        manager->recvNetData(frame.size(), 0);
        manager->findRecvCard(7);
        ASSERT_TRUE(manager->getUniboxList());
        ASSERT_EQ(manager->getUniboxList()->size(), 2);
    }

    // Compares the whole struct byte for byte, so a change in any field shows.
    bool holds(const scanPoint_para& record) const
    {
        return std::memcmp(manager->getUnitBoxPapr(), &record, sizeof record) == 0;
    }

    QSignalSpy announced{manager.get(), &LedScreenManager::setUnitBoxPara};
};

// Scan 8 over two blocks side by side, each line traced from its right end: type 13.
QList<QPoint> twoBlockTrace()
{
    // Four runs of 8 points; the blocks start at 0 and 8, which gives the block width of 16
    // checked below.
    return traceOf({{7, true, 8, 8}, {7, true, 0, 8}, {15, true, 8, 8}, {15, true, 0, 8}});
}

TEST_F(TracedModuleTest, ATraceGivesTheRecordItsTypeAndAnnouncesTheTracedRecord)
{
    QList<QPoint> trace = twoBlockTrace();
    QList<QPoint> none;
    EXPECT_EQ(manager->processPointsData(&trace), -1) << "no unit-box list yet";
    ASSERT_NO_FATAL_FAILURE(findOneCard());
    EXPECT_EQ(manager->processPointsData(nullptr), -1);
    EXPECT_EQ(manager->processPointsData(&none), -1);
    // The 3 is a marker: a refused trace must leave the type as it was.
    manager->setBoxPhonyType(3);
    // 24 points are three of the four runs.
    QList<QPoint> cut = trace.mid(0, 24);
    EXPECT_EQ(manager->processPointsData(&cut), -1) << "the second block lacks a line";
    EXPECT_EQ(manager->getBoxPhonyType(), 3);
    EXPECT_EQ(announced.count(), 0);

    EXPECT_EQ(manager->processPointsData(&trace), 13);
    EXPECT_EQ(manager->getBoxPhonyType(), 13);
    EXPECT_EQ(manager->getUnitBoxPapr()->scanCount, 8) << "the current record's scan count";
    EXPECT_EQ(manager->getUnitBoxPapr()->blockWidth, 16);
    ASSERT_EQ(announced.count(), 1);
    // The signal carries the address of the manager's own record, not of a copy.
    EXPECT_EQ(announced.at(0).at(0).value<p_scanPoint_para>(), manager->getUnitBoxPapr());

    manager->setScreenColorType(1);
    EXPECT_EQ(manager->processPointsData(&trace), 254) << "single colour searches 105 to 120 only";
    EXPECT_EQ(manager->getBoxPhonyType(), 254);
    EXPECT_TRUE(link.commands.empty());
}

TEST_F(TracedModuleTest, AnEmptyListTakesNoTrace)
{
    ASSERT_NO_FATAL_FAILURE(findOneCard());
    // A cleared list gives 0 where a missing one gives -1; the record stays unannounced either
    // way.
    manager->clearUnitBoxList();
    QList<QPoint> trace = twoBlockTrace();
    const scanPoint_para before = *manager->getUnitBoxPapr();
    EXPECT_EQ(manager->processPointsData(&trace), 0);
    EXPECT_TRUE(holds(before));
    EXPECT_EQ(announced.count(), 0);
}

// The plain layout is read; a file refused keeps the record and is still
// announced, a file that cannot be opened is not.
TEST_F(TracedModuleTest, AScanPointFileIsReadAndAnnouncedOnceOpened)
{
    using namespace ScanPointFileBytes;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("LED.kvparas"));
    const scanPoint_para before = *manager->getUnitBoxPapr();
    manager->loadUnitBoxParaFromFile(path);
    EXPECT_EQ(announced.count(), 0) << "no file";
    EXPECT_TRUE(holds(before));

    int reads = 0;
    // The record is put back before each case, so bytes read in an earlier case cannot pass for
    // this one's.
    for (const ReaderCase& c : readerCases()) {
        *manager->getUnitBoxPapr() = before;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        manager->loadUnitBoxParaFromFile(path);
        EXPECT_TRUE(holds(c.plainTakes ? markedRecord() : before)) << c.name;
        // The spy is not cleared between cases: each opened file must add exactly one signal,
        // whether its content is taken or refused.
        EXPECT_EQ(announced.count(), ++reads) << c.name;
        EXPECT_EQ(announced.last().at(0).value<p_scanPoint_para>(), manager->getUnitBoxPapr()) << c.name;
    }
}

} // namespace
