/*
 * Checks that the manager's settings survive a trip through XML and that odd or foreign input is
 * read in a defined way. A test sets up a manager, writes it with savedTree or composes the XML by
 * hand, and passes it to load, which clears before it reads. The results are then compared with
 * the manager's getters and with what the fake transport recorded. Round trips read into a second
 * manager, so a value found there has to come from the XML and not from state left in the first.
 */
#include "ManagerFixture.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// The manager's sub-tree inside "DeviceInterface", as the hub writes it.
QByteArray savedTree(LedScreenManager& manager)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartDocument();
    writer.writeStartElement("DeviceInterface");
    manager.SaveToFile(&writer);
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

// Reads a "DeviceInterface" element the way the hub hands it over.
void load(LedScreenManager& manager, const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    // A fatal assertion leaves this helper but not the test that called it; the caller then goes
    // on with nothing loaded, and its own checks fail as well.
    ASSERT_TRUE(reader.readNextStartElement());
    ASSERT_EQ(reader.name(), QLatin1String("DeviceInterface"));
    // Clearing comes before reading, and it does not reset the print area: a width of 800 set
    // earlier is still there after a tree without PrintWidth.
    manager.loadclear();
    manager.LoadFromFile(&reader);
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
}

class ManagerConfigTest : public ManagerFixture {
protected:
    // Gives a second manager on the fixture's clock and block name but without a transport. A test
    // that expects the adapter to be opened has to call setupCommunicationInterface before load.
    std::unique_ptr<LedScreenManager> fresh()
    {
        auto desktop = std::make_unique<FakeDesktop>();
        desktop->answer = false;
        return std::make_unique<LedScreenManager>(clock, std::move(desktop), block);
    }
};

TEST_F(ManagerConfigTest, TheSubTreeRoundTrips)
{
    // The adapter is set on the transport and not on the manager, because saving asks the
    // transport which one is in use.
    link.adapterInUse = 2;
    link.adapterName = "enp3s0";
    // A negative position shows that the sign survives both writing and reading.
    manager->setScreenPrintX(-3);
    manager->setScreenPrintY(40);
    manager->setScreenPrintWidth(640);
    manager->setScreenPrintHeight(96);
    UnitBoxPara& record = *manager->getCurrentUnitboxPara();
    record.boxWidth = 160;
    record.grayLevel = 13;
    record.redGamma = 41;
    const QByteArray xml = savedTree(*manager);
    // One unbroken string checks the order of the keys as well as their values, and that no
    // whitespace is written between them.
    EXPECT_TRUE(xml.contains("<netdevnum>2</netdevnum><netdevname>enp3s0</netdevname><PrintX>-3</PrintX>"
                             "<PrintY>40</PrintY><PrintWidth>640</PrintWidth><PrintHeight>96</PrintHeight>"
                             "<UnitBoxList><UnitBox>"))
        << xml.toStdString();

    auto other = fresh();
    FakeRawLink otherLink;
    other->setupCommunicationInterface(&otherLink);
    load(*other, xml);
    EXPECT_EQ(other->getScreenPrintX(), -3);
    EXPECT_EQ(other->getScreenPrintY(), 40);
    EXPECT_EQ(other->getScreenPrintWidth(), 640);
    EXPECT_EQ(other->getScreenPrintHeight(), 96);
    EXPECT_EQ(other->getNetDevName(), "enp3s0");
    EXPECT_EQ(int(other->getCurrentUnitboxPara()->boxWidth), 160);
    EXPECT_EQ(other->getCurrentUnitboxPara()->grayLevel, 13);
    EXPECT_EQ(other->getCurrentUnitboxPara()->redGamma, 41);
    ASSERT_EQ(otherLink.opened.size(), 1u);
    EXPECT_EQ(otherLink.opened[0], (std::pair<QString, int>{"enp3s0", 2})) << "the adapter is handed back";
    EXPECT_EQ(otherLink.locks, 1) << "loadclear holds the image thread";
    EXPECT_EQ(otherLink.unlocks, 1);
    otherLink.adapterInUse = 1;
    otherLink.adapterName = "veth7";
    EXPECT_TRUE(savedTree(*other).contains("<netdevnum>1</netdevnum><netdevname>veth7</netdevname>"))
        << "the adapter in use, not the one read";
}

// An adapter the transport took as the only one with a link is not saved as
// chosen: the saved one stays, none where none was.
TEST_F(ManagerConfigTest, AnAdapterTakenUnchosenIsNotSaved)
{
    link.adapterInUse = 3;
    link.adapterName = "office0";
    link.adapterTaken = true;
    // The empty name goes first, while the manager holds no name yet. The second round then shows
    // that a name read from the file is kept, although the transport is using another adapter.
    for (const QByteArray& saved : {QByteArray(), QByteArray("led1")}) {
        load(*manager, "<DeviceInterface><LedScreenManager><netdevnum>0</netdevnum><netdevname>" + saved
                           + "</netdevname></LedScreenManager></DeviceInterface>");
        const QByteArray xml = savedTree(*manager);
        EXPECT_TRUE(xml.contains("<netdevnum>0</netdevnum><netdevname>" + saved + "</netdevname>"))
            << xml.toStdString();
        EXPECT_FALSE(xml.contains("office0"));
    }
    // Nothing but the flag changes here, so the flag alone decides whether office0 is written.
    link.adapterTaken = false;
    EXPECT_TRUE(savedTree(*manager).contains("<netdevname>office0</netdevname>")) << "a choice is saved";
}

TEST_F(ManagerConfigTest, TheSendingCardManagersTreeGivesItsRecordOnly)
{
    manager->setScreenPrintWidth(800);
    link.adapterName = "eth1";
    // Two decoys surround the wanted record: the 9 belongs to another element, and the width of 1
    // sits in SendCardList. The width of 96 under UnitBoxList is the one to be read.
    const QByteArray xml = "<DeviceInterface><Other><netdevnum>9</netdevnum></Other>"
                           "<LedSendManager><SendCardList><UnitBox><boxWidth>1</boxWidth></UnitBox></SendCardList>"
                           "<UnitBoxList><UnitBox><boxWidth>96</boxWidth></UnitBox></UnitBoxList>"
                           "</LedSendManager></DeviceInterface>";
    load(*manager, xml);
    EXPECT_EQ(int(manager->getCurrentUnitboxPara()->boxWidth), 96);
    // The tree has no element for this field, yet the record must carry the mark after reading.
    EXPECT_EQ(int(manager->getCurrentUnitboxPara()->mDataType), 0x55AA);
    EXPECT_EQ(manager->getScreenPrintWidth(), 800) << "missing keys keep their values";
    ASSERT_EQ(link.opened.size(), 1u);
    EXPECT_EQ(link.opened[0], (std::pair<QString, int>{"", 0})) << "the held adapter values, not 9";
}

TEST_F(ManagerConfigTest, TheCurrentRecordAloneRoundTripsAsOneUnitBoxElement)
{
    manager->getCurrentUnitboxPara()->boxWidth = 200;
    manager->getCurrentUnitboxPara()->grayLevel = 9;
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    // No document header is written, so the text begins with the Screen element and startsWith can
    // check it directly.
    writer.writeStartElement("Screen");
    manager->subSaveUnitBoxParaToFile(&writer);
    // A sibling behind the record shows later whether the loader consumed its own element and
    // nothing more.
    writer.writeTextElement("After", "1");
    writer.writeEndElement();
    ASSERT_TRUE(xml.startsWith("<Screen><UnitBox>")) << xml.toStdString();

    auto other = fresh();
    QXmlStreamReader reader(xml);
    // The first call enters Screen and the second stops on UnitBox, which is where the loader
    // expects to find the reader.
    ASSERT_TRUE(reader.readNextStartElement());
    ASSERT_TRUE(reader.readNextStartElement());
    other->subLoadUnitBoxParaFromFile(&reader);
    EXPECT_EQ(int(other->getCurrentUnitboxPara()->boxWidth), 200);
    EXPECT_EQ(other->getCurrentUnitboxPara()->grayLevel, 9);
    ASSERT_TRUE(reader.readNextStartElement()) << "the reader is left at the element's end";
    EXPECT_EQ(reader.name(), QLatin1String("After"));
}

TEST_F(ManagerConfigTest, AnOldWindowsAdapterNameIsReadAndHandedOver)
{
    // Besides the backslashes in the name, the tree holds a number that does not parse, a width
    // above 4294967295 and an element with an unfamiliar name, none of which may stop the reading.
    const QByteArray xml = "<DeviceInterface><LedScreenManager><netdevnum>x1</netdevnum>"
                           "<netdevname>\\Device\\NPF_{3A1B}</netdevname><PrintWidth>12345678901</PrintWidth>"
                           "<UnitBoxList2/></LedScreenManager></DeviceInterface>";
    load(*manager, xml);
    ASSERT_EQ(link.opened.size(), 1u);
    EXPECT_EQ(link.opened[0], (std::pair<QString, int>{"\\Device\\NPF_{3A1B}", 0})) << "no number reads as 0";
    EXPECT_EQ(manager->getScreenPrintWidth(), 0) << "beyond 32 bits reads as 0";
}

TEST_F(ManagerConfigTest, FoundCardsTakeTheAdaptersAddressAfterReading)
{
    manager->findRecvCard(3);
    QByteArray answer(1344, '\0');
    answer[0] = char(0xBB);
    answer[9] = 0x28;
    answer[11] = 1;
    // recvNetData is given a length and no bytes, so the reply has to lie in the transport before
    // the call.
    link.reply = answer;
    manager->recvNetData(answer.size(), 0);
    ASSERT_TRUE(manager->getUniboxList());
    QXmlStreamReader reader(QByteArray("<DeviceInterface/>"));
    // The element is empty: the addresses are filled in even when there is nothing to read.
    // LoadFromFile is called directly, so loadclear does not run on the records just found.
    reader.readNextStartElement();
    manager->LoadFromFile(&reader);
    // The first record is the template, a copy of the current record made on each call.
    const QList<UnitBoxPara*> found = manager->getUniboxList()->mid(1);
    // Without this check an empty list would pass, since the loop below would compare nothing.
    ASSERT_EQ(found.size(), 1);
    for (const UnitBoxPara* record : found)
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(record->mHostMac), 6),
            QByteArray(reinterpret_cast<const char*>(link.mac), 6));
}

} // namespace
