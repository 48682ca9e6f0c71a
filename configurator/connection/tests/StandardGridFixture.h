/*
 * Fixtures that drive the standard connection editor as an operator does, with real mouse and
 * context-menu events, and read the result back from cell texts or saved XML. GridFixture owns the
 * shared objects and the helpers, while a derived fixture starts the hub in its own working mode.
 * The order matters: hub first, then the simulated cards where there are some, then the editor.
 * TearDown ends them with the editor first and the serial link after the hub.
 */
#pragma once

// The standard grid on the hub: in working mode 1 with sending cards 0 and 3
// found by the sending-card manager from simulated cards on a pty pair, or in
// working mode 0 (raw-Ethernet screen, no card list).
#include "StandardConnectSetting.h"

#include "CentralHub.h"
#include "LedScreenBase.h"
#include "PtyPair.h"
#include "RecordingDialogs.h"
#include "SendCardInfo.h"
#include "SendingCardSimulator.h"
#include "SerialLink.h"
#include "TransmitterDeck.h"
#include "WaitUntil.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <gtest/gtest.h>

#include <memory>

namespace StandardGrid {

const int kDeadlineMs = hangDeadlineMs();
constexpr int kPcScreenWidth = 1024;
constexpr int kPcScreenHeight = 768;

// What a save writes.
template <typename Save>
QString xmlOf(Save save)
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    save(&writer);
    return xml;
}

// Hands load the reader on the start tag of the text's element.
template <typename Load>
void readXml(const QString& xml, Load load)
{
    // An ASSERT_ macro returns from this function only: a text without an element never reaches
    // load, but the calling test goes on unless it checks for the failure itself.
    QXmlStreamReader reader(xml);
    ASSERT_TRUE(reader.readNextStartElement());
    load(&reader);
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
}

class GridFixture : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The link goes after the hub because the hub's deck was handed a bare pointer to it.
        // gtest runs TearDown after a skipped or failed SetUp too, so these pointers may still be
        // null here.
        editor.reset();
        sim.reset();
        CentralHub::destroyInstance();
        CentralHub::setDocumentsFolder(QString());
        link.reset();
    }

    CentralHub* startHub(WorkingMode mode, CommMode comm)
    {
        // EXPECT_ and not ASSERT_, which needs a void function. The folder is set before
        // instance() is called, so a hub created there already has the temporary one.
        EXPECT_TRUE(documents.isValid());
        CentralHub::setDocumentsFolder(documents.path());
        CentralHub* hub = CentralHub::instance();
        hub->setDialogs(&dialogs);
        hub->setWorkingMode(mode, comm);
        return hub;
    }

    void makeEditor()
    {
        editor = std::make_unique<StandardConnectSetting>();
        editor->resize(1400, 900);
        editor->show();
    }

    const StandardSettingForm& ui() const { return editor->form(); }
    QTableWidget* grid() const { return ui().tableWidget; }

    // Two separate changes: going from 2 columns by 2 rows to 3 by 1 passes through 3 by 2.
    void setGrid(int columns, int rows)
    {
        ui().editColumns->setValue(columns);
        ui().editRows->setValue(rows);
    }

    // A left click on the cell, as the operator makes it.
    void click(int row, int column)
    {
        // The click is aimed in viewport coordinates, so a cell outside the visible part has to be
        // scrolled in first.
        QTableWidgetItem* item = grid()->item(row, column);
        ASSERT_NE(item, nullptr);
        grid()->scrollToItem(item);
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->visualItemRect(item).center());
    }

    // Needs a cell that has an item and is already in view, as nothing is scrolled here. sendEvent
    // returns only once the event is handled, so a handler that runs a modal menu keeps the test
    // waiting in this call.
    void rightClick(int row, int column)
    {
        const QPoint at = grid()->visualItemRect(grid()->item(row, column)).center();
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, grid()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid()->viewport(), &menu);
    }

    // Three cells on one row in cable order, the middle one then made blank.
    void blankBetweenTwo()
    {
        // The fourth click returns to column 1, so the middle cell is the last one clicked when
        // the check box is set.
        setGrid(3, 1);
        for (int column : {0, 1, 2, 1})
            click(0, column);
        ui().checkBoxBlank->setChecked(true);
    }

    QString text(int row, int column) const { return grid()->item(row, column)->text(); }

    // The box number a cell shows, 0 for an unassigned cell.
    int boardNumber(int row, int column) const
    {
        // Takes the first line and what follows its first colon: a first line "x:12" gives 12.
        // Without a colon the section is empty and toInt makes it 0.
        return text(row, column).section('\n', 0, 0).section(':', 1).toInt();
    }

    QVector<QVector<int>> boardNumbers() const
    {
        // Indexed by row, then column: a grid of 3 columns and 1 row gives one vector of three
        // numbers.
        QVector<QVector<int>> rows(grid()->rowCount());
        for (int row = 0; row < grid()->rowCount(); ++row)
            for (int column = 0; column < grid()->columnCount(); ++column)
                rows[row].append(boardNumber(row, column));
        return rows;
    }

    QString saved() const
    {
        return xmlOf([&](QXmlStreamWriter* writer) { editor->saveToXml(writer); });
    }

    void load(const QString& xml)
    {
        readXml(xml, [&](QXmlStreamReader* reader) { editor->loadFromXml(reader); });
    }

    // Declared first and so destroyed last: the directory stays on disk until TearDown has
    // destroyed the hub that was pointed at it.
    QTemporaryDir documents;
    dialogs::RecordingDialogs dialogs;
    PtyPair line;
    std::unique_ptr<SerialLink> link;
    std::unique_ptr<SendingCardSimulator> sim;
    std::unique_ptr<StandardConnectSetting> editor;
};

// Working mode 1; the cards are found before the editor is made unless a test
// makes its own.
class SendingCardGrid : public GridFixture {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("socat").isEmpty())
            GTEST_SKIP() << "socat is missing";
        ASSERT_TRUE(line.isUp()) << line.error().toStdString();
        deck = startHub(WorkingSendingCard, CommSerialDirect)->getTransmitterDeck();
        // Port 4 is mapped to the host end of the pty pair; the simulator below opens the device
        // end.
        link = std::make_unique<SerialLink>(SerialPortProvider({{4, line.hostEnd()}}, false),
                                            SupervisorPeriods{60000, 120000, 1000}, AckWaits{1000, 1000, 1000});
        deck->setupCommunicationInterface(link.get());
        sim = std::make_unique<SendingCardSimulator>(line.deviceEnd(), QList<SendingCardSimulator::Card>{card(0, 4), card(3, 2)});
        ASSERT_TRUE(sim->isOpen());
    }

    // The sizes are stored low byte first: 1024 is 0x0400, so bytes 1 and 2 become 0x00 and 0x04,
    // and 768 is 0x0300, so bytes 3 and 4 become 0x00 and 0x03.
    static SendingCardSimulator::Card card(uchar address, uchar ports)
    {
        SendingCardSimulator::Card made;
        made.address = address;
        made.parameterBlock[1] = char(kPcScreenWidth & 0xFF); // pc_screen_width
        made.parameterBlock[2] = char(kPcScreenWidth >> 8);
        made.parameterBlock[3] = char(kPcScreenHeight & 0xFF); // pc_screen_height
        made.parameterBlock[4] = char(kPcScreenHeight >> 8);
        made.parameterBlock[24] = char(ports); // port_Count
        return made;
    }

    // The wait runs the event loop until both simulated cards are listed or the deadline passes.
    // The list may be null until then, hence the test before size().
    void findCards()
    {
        deck->findSendCard(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return deck->getSendCardList() && deck->getSendCardList()->size() == 2; }, kDeadlineMs));
    }

    void findCardsThenEdit()
    {
        findCards();
        makeEditor();
    }

    // Obtained from the hub and not deleted here; null until SetUp has got past its checks for
    // socat and the pty pair.
    TransmitterDeck* deck = nullptr;
};

class RawEthernetGrid : public GridFixture {
protected:
    void SetUp() override
    {
        startHub(WorkingRawEthernet, CommRawEthernet);
        makeEditor();
    }
};

} // namespace StandardGrid
