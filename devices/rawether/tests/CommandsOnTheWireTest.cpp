#include "ConnectionCards.h"
#include "Crc16.h"
#include "FakeAdapters.h"
#include "FakeDesktop.h"
#include "FirmwareUpdateThread.h"
#include "FrameTestPatterns.h"
#include "LedScreenManager.h"
#include "LinkCapture.h"
#include "RawEtherLink.h"
#include "RawTestSupport.h"
#include "RawVethLink.h"
#include "SystemNetInterfaceTable.h"
#include "WireCommands.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The manager bound to the transport at the local end of a veth pair; the peer
// reads what the transport sends.
class CommandsOnTheWireTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        prepareRawTest();
        veth = std::make_unique<RawVethLink>();
        if (!veth->unavailableReason().isEmpty())
            GTEST_SKIP() << veth->unavailableReason().toStdString();
        ASSERT_TRUE(veth->error().isEmpty()) << veth->error().toStdString();
        auto system = std::make_shared<FakeSystem>();
        system->devices = {{veth->localInterface(), "veth"}};
        link = std::make_unique<RawEtherLink>(std::make_unique<SystemNetInterfaceTable>(veth->sysfsRoot()),
            std::make_unique<FakeCaptureDeviceList>(system));
        link->networkDevicesOpen(0);
        auto desktop = std::make_unique<FakeDesktop>();
        desktop->answer = false;
        manager = std::make_unique<LedScreenManager>(SystemClock::instance(), std::move(desktop), block);
        manager->setupCommunicationInterface(link.get());
    }

    void TearDown() override
    {
        manager.reset();
        link.reset();
        veth.reset();
    }

    std::vector<WireCommand> commandsAtPeer(size_t count) { return ::commandsAtPeer(*link, veth->peer(), count); }

    static uint16_t word(const QByteArray& bytes, int offset)
    {
        return uint16_t(uchar(bytes[offset]) | uchar(bytes[offset + 1]) << 8);
    }

    std::unique_ptr<RawVethLink> veth;
    std::unique_ptr<RawEtherLink> link;
    std::string block = FrameTestPatterns::blockName();
    std::unique_ptr<LedScreenManager> manager;
};

TEST_F(CommandsOnTheWireTest, AllParametersReachTheCardInTheirOrder)
{
    SendSelectMode select;
    select.recvCardIndex = 3;
    manager->setSendSelectmode(select);
    UnitBoxPara& record = *manager->getCurrentUnitboxPara();
    record.boxWidth = 128;
    record.boxHeight = 32;
    record.grayLevel = 11;
    record.redGamma = 36;
    RecvCardPosInoListInSend port;
    port.recvCardList = {placedCard(0, 0, 0, 128, 32), placedCard(1, 128, 0, 128, 32)};
    manager->setSendUnitBoxList({port});
    manager->SetUnitBoxPara();

    const std::vector<WireCommand> commands = commandsAtPeer(14);
    std::vector<uchar> order;
    std::vector<int> cards;
    for (const WireCommand& c : commands) {
        order.push_back(c.command);
        cards.push_back(c.card);
    }
    EXPECT_EQ(order,
        (std::vector<uchar>{0x30, 0x31, 0x32, 0x26, 0x07, 0x29, 0x03, 0x24, 0x20, 0x20, 0x21, 0x25, 0x25, 0x22}));
    EXPECT_EQ(cards, (std::vector<int>{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0xFFFF, 3}));
    ASSERT_EQ(commands.size(), 14u);
    EXPECT_EQ(word(commands[0].payload, 510), 65520) << "gamma 2.8 at grey level 11";
    EXPECT_EQ(uchar(commands[7].payload[0]), 0x1C);
    EXPECT_EQ(commands[8].payload, QByteArray(1024, '\x7F'));
    EXPECT_EQ(commands[9].payload, QByteArray(1024, '\xFF'));
    EXPECT_EQ(word(commands[10].payload, 4), 128) << "the second card's start";
    EXPECT_EQ(commands[11].extra, 0x5Cu);
    EXPECT_EQ(word(commands[13].payload, 4), 255) << "the second card's end";
}

TEST_F(CommandsOnTheWireTest, AFirmwareImageReachesEveryCardInBlocks)
{
    QTemporaryDir dir;
    QByteArray image(3000, '\0');
    for (int i = 20; i < image.size(); ++i)
        image[i] = char(i * 13);
    image[9] = 1, image[10] = 2, image[12] = 3;
    const uint16_t crc = Crc16::GetCRC(image.constData() + 20, 2980);
    image[18] = char(crc), image[19] = char(crc >> 8);
    const QString path = dir.filePath("card.bin");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(image);
    file.close();

    ASSERT_EQ(manager->firmwareUpdate(path), 1);
    ASSERT_TRUE(manager->updateThread()->wait(10000));
    const std::vector<WireCommand> commands = commandsAtPeer(6);
    ASSERT_EQ(commands.size(), 6u);
    struct Expected {
        uchar command;
        uint extra;
    };
    const Expected expected[] = {{0x42, 1}, {0x43, 1}, {0x40, 0}, {0x40, 1024}, {0x40, 2048}, {0x43, 1}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(commands[i].command, expected[i].command) << i;
        EXPECT_EQ(commands[i].extra, expected[i].extra) << i;
        EXPECT_EQ(commands[i].card, 0xFFFF) << i;
    }
    EXPECT_EQ(commands[0].payload.left(15).toHex(), QByteArray("010203" "b80b0000" "00040000" "03000000"));
    EXPECT_EQ(uchar(commands[1].payload[0]), 1);
    EXPECT_EQ(uchar(commands[5].payload[0]), 0);
    EXPECT_EQ(commands[2].payload, image.left(1024));
    EXPECT_EQ(commands[4].payload.left(952), image.mid(2048));
}

} // namespace
