/*
 * Checks how the manager's configuration survives being written as XML and read back, and how it
 * takes scan-point files from disk. The first two tests go through deviceInterfaceOf and load,
 * which stand in for the surrounding document: one writes the root element around the manager's
 * part, the other enters it, clears the manager and reads. The scan-point test compares the record
 * byte by byte with its state before the read. The last test uses the simulated line, because
 * there loading has to put a frame on the wire.
 */
#include "ScanPointFileBytes.h"
#include "TransmitterDeckLine.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstring>

namespace {

using namespace TransmitterDeckLineFixture;

// SaveToFile gets a writer that is already inside an open element and adds its part there. The
// root written here has the same name as the one in the hand-written inputs, so load can take
// either.
QByteArray deviceInterfaceOf(TransmitterDeck& deck)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartElement("DeviceInterface");
    deck.SaveToFile(&xml);
    xml.writeEndElement();
    return out;
}

// Entering the root first leaves the reader inside DeviceInterface, where LoadFromFile starts.
// loadclear comes before it, so values from an earlier state can't pass for loaded ones. A failed
// ASSERT here returns from this helper but not from the calling test.
void load(TransmitterDeck& deck, const QByteArray& deviceInterface)
{
    QXmlStreamReader xml(deviceInterface);
    ASSERT_TRUE(xml.readNextStartElement());
    deck.loadclear();
    deck.LoadFromFile(&xml);
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

TEST(TransmitterDeckConfiguration, SubTreeRoundTrips)
{
    ensureCoreApplication();
    TransmitterDeck saved;
    UnitBoxPara* record = saved.getCurrentUnitboxPara();
    record->boxWidth = 160;
    record->boxStartX = 33;
    record->screen_output_table[3] = 7;
    // The comparisons further down still read these cards through this pointer after the list was
    // handed to the manager, so the list has to stay alive as long as they run.
    auto* cards = new QList<SendCardInfo*>;
    for (int i = 0; i < 2; ++i) {
        auto* card = new SendCardInfo;
        card->card_addr = uint8_t(i + 1);
        card->main_version = 3;
        card->screen_width = uint16_t(640 + i);
        // 1.5 and 0.25 are exact in binary, so their decimal text gives back the same float and
        // the byte comparison of the parameter blocks can hold.
        card->Width_Ratio = 1.5f;
        card->Height_Ratio = 0.25f;
        card->sub_height1 = 99;
        // The environment values start at 1000 and need 16 bits, while the screen values end at 15
        // * 3 = 45 and fit a byte.
        for (int e = 0; e < 16; ++e)
            card->autoBrightness_env[e] = uint16_t(1000 + e), card->autoBrightness_screen[e] = uint8_t(e * 3);
        card->Image_Path = QStringLiteral("/pictures/no signal %1.png").arg(i);
        *cards << card;
    }
    saved.setSendCardList(cards);
    const QByteArray xml = deviceInterfaceOf(saved);
    EXPECT_TRUE(xml.contains("<LedSendManager><UnitBoxList><UnitBox>")) << xml.constData();
    EXPECT_TRUE(xml.contains("<Width_Ratio>1.5</Width_Ratio>"));
    EXPECT_TRUE(xml.contains("<autoBrightness_screen>0#3#6#9#12#15#18#21#24#27#30#33#36#39#42#45</autoBrightness_screen>"));

    TransmitterDeck loaded;
    load(loaded, xml);

    ASSERT_NE(loaded.getSendCardList(), nullptr);
    ASSERT_EQ(loaded.getSendCardList()->size(), 2);
    for (int i = 0; i < 2; ++i) {
        const SendCardInfo& a = *cards->at(i);
        const SendCardInfo& b = *loaded.getSendCardList()->at(i);
        // The whole parameter block is compared as raw bytes, which covers fields the test doesn't
        // name. Address, version and picture path get checks of their own.
        EXPECT_EQ(std::memcmp(&a.parameterBlock(), &b.parameterBlock(), SendCardParameterBlock::kSize), 0) << i;
        EXPECT_EQ(b.card_addr, a.card_addr);
        EXPECT_EQ(b.main_version, 3);
        EXPECT_EQ(b.Image_Path, a.Image_Path);
    }
    const UnitBoxPara* back = loaded.getCurrentUnitboxPara();
    // Unary plus turns the field into a temporary int. EXPECT_EQ takes its arguments by reference,
    // and this way it gets a plain number, which also prints as one if the field is a byte.
    EXPECT_EQ(+back->boxWidth, 160);
    EXPECT_EQ(+back->boxStartX, 33);
    EXPECT_EQ(+back->screen_output_table[3], 7);

    // No record list and an empty one: an empty element stays an existing empty list.
    TransmitterDeck empty;
    empty.setSendCardList(new QList<SendCardInfo*>);
    // Both spellings are the same XML, so the test doesn't depend on which one the writer picks.
    EXPECT_TRUE(deviceInterfaceOf(empty).contains("<SendCardList></SendCardList>")
                || deviceInterfaceOf(empty).contains("<SendCardList/>"));
    TransmitterDeck emptyLoaded;
    load(emptyLoaded, deviceInterfaceOf(empty));
    ASSERT_NE(emptyLoaded.getSendCardList(), nullptr);
    EXPECT_TRUE(emptyLoaded.getSendCardList()->isEmpty());
}

TEST(TransmitterDeckConfiguration, ReaderTakesTheOtherManagersElementAndConnections)
{
    ensureCoreApplication();
    TransmitterDeck deck;
    // The width is spelled "wdith" in the first unitbox and "width" in the second, and both must
    // be read as 128. The unfamiliar "other" element must not keep the reader from the brightness
    // lists behind it.
    load(deck, "<DeviceInterface>"
               "<LedSendManager><SendCardList><SendCard><card_addr>9</card_addr></SendCard></SendCardList>"
               "</LedSendManager>"
               "<LedScreenManager><netdevnum>2</netdevnum><PrintX>5</PrintX>"
               "<UnitBoxList2><UnitBox><boxWidth>96</boxWidth></UnitBox><UnitBox><boxWidth>48</boxWidth></UnitBox>"
               "</UnitBoxList2>"
               "<SendCardList><SendCard><card_addr>4</card_addr><other>x</other>"
               "<autoBrightness_env>7#8#9</autoBrightness_env>"
               "<autoBrightness_screen>1#2#3#4#5#6#7#8#9#10#11#12#13#14#15#16#17#18#19#20</autoBrightness_screen>"
               "</SendCard></SendCardList>"
               "<UnitBoxListInSendList><UnitBoxListInSend><sendNum>1</sendNum><portNum>2</portNum><UnitBoxList>"
               "<unitbox><num>0</num><startX>10</startX><wdith>128</wdith><height>64</height></unitbox>"
               "<unitbox><num>1</num><startX>138</startX><width>128</width></unitbox>"
               "</UnitBoxList></UnitBoxListInSend></UnitBoxListInSendList>"
               "</LedScreenManager>"
               "</DeviceInterface>");

    EXPECT_EQ(+deck.getCurrentUnitboxPara()->boxWidth, 48) << "the last UnitBox wins";
    ASSERT_EQ(deck.getSendCardList()->size(), 1) << "the first manager's cards were emptied";
    const SendCardInfo* card = deck.getSendCardList()->first();
    EXPECT_EQ(card->card_addr, 4);
    EXPECT_EQ(+card->autoBrightness_env[2], 9);
    // Three numbers were given, so entries 0 to 2 are filled and the rest stay 0.
    EXPECT_EQ(+card->autoBrightness_env[3], 0);
    // Twenty numbers meet sixteen places: index 15 holds the sixteenth number, and 17 to 20 must
    // be dropped without writing past the array.
    EXPECT_EQ(card->autoBrightness_screen[15], 16);
    const QList<RecvCardPosInoListInSend>* connections = deck.getRecvCardPosInoListInSend();
    ASSERT_EQ(connections->size(), 1);
    EXPECT_EQ(connections->first().sendNum, 1);
    EXPECT_EQ(connections->first().portNum, 2);
    ASSERT_EQ(connections->first().recvCardList.size(), 2);
    EXPECT_EQ(connections->first().recvCardList.at(0).width, 128);
    EXPECT_EQ(connections->first().recvCardList.at(0).height, 64);
    EXPECT_EQ(connections->first().recvCardList.at(1).width, 128);
    EXPECT_EQ(connections->first().recvCardList.at(1).startX, 138);
}

// Each of the two readers takes its own layout of "LED.kvparas" and leaves the
// record alone for anything else, a missing file included.
TEST(TransmitterDeckConfiguration, ScanPointFilesAreReadInEitherLayout)
{
    using namespace ScanPointFileBytes;
    ensureCoreApplication();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("LED.kvparas"));
    const scanPoint_para marked = markedRecord();
    for (const ReaderCase& c : readerCases()) {
        QFile file(path);
        // WriteOnly truncates the file, so a shorter case keeps no tail of the longer one before
        // it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        // Closing flushes the bytes to disk before the manager opens the same path.
        file.close();
        for (const bool framed : {false, true}) {
            // A fresh manager for each reader keeps a record taken by one from counting as the
            // result of the other.
            TransmitterDeck deck;
            const scanPoint_para before = *deck.getUnitBoxPapr();
            if (framed)
                deck.loadUnitBoxPara(path);
            else
                deck.loadUnitBoxParaFromFile(path);
            const bool takes = framed ? c.framedTakes : c.plainTakes;
            const scanPoint_para& expected = takes ? marked : before;
            EXPECT_EQ(std::memcmp(deck.getUnitBoxPapr(), &expected, sizeof expected), 0)
                << c.name << (framed ? ", framed reader" : ", plain reader");
        }
    }
    TransmitterDeck deck;
    const scanPoint_para before = *deck.getUnitBoxPapr();
    deck.loadUnitBoxParaFromFile(folder.filePath(QStringLiteral("absent")));
    deck.loadUnitBoxPara(folder.filePath(QStringLiteral("absent")));
    EXPECT_EQ(std::memcmp(deck.getUnitBoxPapr(), &before, sizeof before), 0);
}

TEST_F(TransmitterDeckLine, LoadingBringsTheScreenBack)
{
    connectCards(acknowledgingCardsAt({0}));
    findCards(1);
    SendSelectMode select = deck.getSendSelectMode();
    select.bySendCard = 0;
    select.screenIndex = 2;
    deck.setSendSelectmode(select);

    // The element is empty, so the frame awaited below comes from the loading itself and not from
    // a value in the XML.
    load(deck, "<DeviceInterface/>");

    const QList<QByteArray> frames = waitFor(0x97, 1);
    ASSERT_EQ(frames.size(), 1);
    // The payload starts at byte 9: 02 is the screenIndex selected above, followed by 01.
    EXPECT_EQ(frames.at(0).mid(9, 2), QByteArray::fromHex("0201"));
}

} // namespace
