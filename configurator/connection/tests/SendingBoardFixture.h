#pragma once

// The sending-card page on the hub in working mode 1, with sending cards 0 and
// 3 found by the sending-card manager from simulated cards on a pty pair, the
// search read back by a manual timer, and every frame the cards got kept.
#include "SendingBoardSetting.h"
#include "StandardGridFixture.h"

#include "CmdPackage.h"
#include "ManualSingleShotTimer.h"
#include "WiteProgress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

#include <cstring>

namespace SendingBoard {

constexpr int kCommandAt = 8;
constexpr int kAddressAt = 4;
constexpr int kPayloadAt = CmdPackage::kHeaderLength;

class PageFixture : public StandardGrid::SendingCardGrid {
protected:
    void SetUp() override
    {
        SendingCardGrid::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        QObject::connect(sim.get(), &SendingCardSimulator::frameReceived,
                         [this](const QByteArray& frame) { frames.append(frame); });
        findCards();
        // The sends that wait for the card need its acknowledgement.
        sim->setReply(SendingCardSimulator::Reply::AcknowledgeJoined);
        ASSERT_EQ(card(0).card_addr, 0);
        ASSERT_EQ(card(1).card_addr, 3);
    }

    void TearDown() override
    {
        page.reset();
        WiteProgress::destroyInstance();
        SendingCardGrid::TearDown();
    }

    SendingBoardSetting& makePage()
    {
        page = std::make_unique<SendingBoardSetting>(nullptr, &timer);
        page->resize(1000, 900);
        return *page;
    }

    const SendingBoardSettingForm& ui() const { return page->form(); }
    SendCardInfo& card(int position) const { return *deck->getSendCardList()->at(position); }

    // The card at the table row becomes the selected one, as a click makes it.
    void selectRow(int row)
    {
        ui().tableWidget->selectRow(row);
        page->refreshResolution();
    }

    QList<QByteArray> framesOf(uchar command) const
    {
        QList<QByteArray> found;
        for (const QByteArray& frame : frames)
            if (uchar(frame.at(kCommandAt)) == command)
                found.append(frame);
        return found;
    }

    void waitForFrames(uchar command, int count)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return framesOf(command).size() >= count; }, StandardGrid::kDeadlineMs))
            << "command " << int(command) << ": " << framesOf(command).size() << " of " << count;
    }

    // The parameter block a 0x82 frame carries.
    static SendCardParameterBlock blockOf(const QByteArray& frame)
    {
        SendCardParameterBlock block;
        std::memcpy(&block, frame.constData() + kPayloadAt, SendCardParameterBlock::kSize);
        return block;
    }

    // Receiving-card positions, as an applied map leaves them, and the given port map.
    void mapPorts(const QList<SendCardPortShip>& ports)
    {
        RecvCardPosInoListInSend group;
        group.recvCardList.append(RecvCardPosInfo());
        deck->addUnitBoxInfoList({group});
        deck->setSendCardPortMapShipList(ports);
    }

    static SendCardPortShip port(int address, int port, QPoint start, QPoint size = {})
    {
        SendCardPortShip entry;
        entry.sendNum = address;
        entry.portNum = port;
        entry.portPosMap.insert(port, start);
        entry.portSizeMap.insert(port, size);
        return entry;
    }

    ManualSingleShotTimer timer;
    QList<QByteArray> frames;
    std::unique_ptr<SendingBoardSetting> page;
};

} // namespace SendingBoard
