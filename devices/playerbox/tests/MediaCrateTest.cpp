/*
 * Checks MediaCrate without a network: its start state, the stop frame it hands to a recording
 * link, its box list saved and loaded as XML, the text summary of that list, and its scan-point
 * file. The helpers savedTree and loadTree play the caller's part by handling the enclosing
 * DeviceInterface element, so the crate writes and reads only its own sub-tree. Round-trip tests
 * write with one crate and read with another, so values still in memory cannot pass for loaded
 * ones.
 */
#include "MediaCrate.h"

#include "Crc16.h"
#include "RecordingLink.h"
#include "ScanPointFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Sets the same four address bytes in both places a box keeps them; the address must hold at least
// four bytes. The box is on the heap because the crate whose list receives it frees it.
SendCardInfo* box(const QByteArray& address, uchar main, uchar hardware, uchar firmware)
{
    auto* card = new SendCardInfo;
    std::memcpy(card->playerBox.Pip_addr, address.constData(), 4);
    std::memcpy(card->netBytes, address.constData(), 4);
    card->main_version = main;
    card->hardware_version = hardware;
    card->firmware_version = firmware;
    return card;
}

// The manager's sub-tree inside "DeviceInterface", as the hub writes it.
QByteArray savedTree(MediaCrate& crate)
{
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.writeStartElement(QStringLiteral("DeviceInterface"));
    crate.SaveToFile(&xml);
    xml.writeEndElement();
    return text;
}

// ASSERT macros return from the enclosing function, so this helper must return void, and a failed
// one ends the helper but not the calling test.
void loadTree(MediaCrate& crate, const QByteArray& text)
{
    QXmlStreamReader xml(text);
    ASSERT_TRUE(xml.readNextStartElement());
    crate.LoadFromFile(&xml);
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // LoadFromFile has to use up its whole sub-tree and stop on the closing tag of the enclosing
    // element. Stopping earlier or later would put the caller's reader out of step with the
    // elements that follow.
    EXPECT_TRUE(xml.isEndElement());
    EXPECT_EQ(xml.name(), QLatin1String("DeviceInterface"));
}

QByteArray boxTree(const QString& sendCards)
{
    return QStringLiteral("<DeviceInterface><PlayerBoxManager><PlayerBoxList>%1</PlayerBoxList>"
                          "</PlayerBoxManager></DeviceInterface>")
        .arg(sendCards)
        .toUtf8();
}

TEST(MediaCrate, StartsWithACurrentRecordAndNoTransport)
{
    MediaCrate crate;
    EXPECT_NE(crate.getCurrentUnitboxPara(), nullptr);
    EXPECT_EQ(crate.getUniboxList(), nullptr);
    QSignalSpy started(&crate, &MediaCrate::signalSendPagea);
    // No link is bound, so the call must return without starting a batch, and the spy must stay
    // empty.
    crate.mFuncStopFindRecvCard(2);
    EXPECT_EQ(started.count(), 0);
}

TEST(MediaCrate, StopFrameGoesAsANewTcpBatch)
{
    MediaCrate crate;
    RecordingLink link;
    crate.setupCommunicationInterface(&link);
    crate.setupCommunicationInterface(nullptr); // keeps the bound link
    QSignalSpy started(&crate, &MediaCrate::signalSendPagea);

    crate.mFuncStopFindRecvCard(6);

    EXPECT_EQ(link.startPositions, QList<int>{0});
    ASSERT_EQ(link.frames.size(), 1);
    const QByteArray frame = link.frames.first();
    ASSERT_EQ(frame.size(), 12);
    // The command 0x81 is at offset 8, and the argument 6 passed to the call follows it at offset
    // 9.
    EXPECT_EQ(frame.left(10), QByteArray::fromHex("aa880c000f0000008106"));
    // The checksum covers the ten bytes before it and is stored low byte first, which brings the
    // frame to 12 bytes.
    const uint16_t crc = Crc16::GetCRC(frame.constData(), 10);
    EXPECT_EQ(uchar(frame[10]), crc & 0xFF);
    EXPECT_EQ(uchar(frame[11]), crc >> 8);
    EXPECT_EQ(link.commands.first(), 0x81);
    EXPECT_EQ(link.selectors.first(), 0); // TCP batch, not UDP
    ASSERT_EQ(started.count(), 1);
    EXPECT_EQ(started.first(), (QList<QVariant>{0, 1}));
}

TEST(MediaCrate, BoxListRoundTripsThroughTheConfigurationTree)
{
    MediaCrate written;
    auto* boxes = new QList<SendCardInfo*>;
    SendCardInfo* first = box(QByteArray::fromHex("0a01021e"), 2, 0, 5);
    // The port, card address and image path are not saved. They get non-default values here so
    // that the zeros and the empty text expected after loading prove it.
    first->comPort = 3;
    first->card_addr = 7;
    first->Image_Path = QStringLiteral("/pictures/nosignal.png");
    first->screen_width = 1920;
    first->Width_Ratio = 1.5f;
    first->playerBox.Pmac_addr = QStringLiteral("00-11-22-33-44-55");
    first->playerBox.Pbroad_cast[0] = 10;
    first->playerBox.Pbroad_cast[3] = 255;
    first->playerBox.Pscreen_height = 1080;
    first->playerBox.PplayerName = QStringLiteral("hall");
    // The password and its local copy agree on this box, so the password survives the round trip.
    // On the second box they differ, so loading drops the password and keeps the local copy.
    first->playerBox.Ppassword = QStringLiteral("secret");
    first->playerBox.PlocalPwd = QStringLiteral("secret");
    SendCardInfo* second = box(QByteArray::fromHex("c0a80164"), 1, 2, 3);
    second->playerBox.Ppassword = QStringLiteral("box only");
    second->playerBox.PlocalPwd = QStringLiteral("90906161");
    *boxes << first << second;
    written.setSendCardList(boxes);

    const QByteArray text = savedTree(written);
    // Address bytes are written in decimal with colons between them, so the last byte 0x1e appears
    // as 30.
    EXPECT_TRUE(text.contains("<Pip_addr>10:1:2:30</Pip_addr>")) << text.toStdString();
    EXPECT_TRUE(text.contains("<Width_Ratio>1.5</Width_Ratio>"));

    MediaCrate read;
    loadTree(read, text);
    ASSERT_NE(read.getSendCardList(), nullptr);
    ASSERT_EQ(read.getSendCardList()->size(), 2);
    const SendCardInfo& a = *read.getSendCardList()->at(0);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(a.playerBox.Pip_addr), 4), QByteArray::fromHex("0a01021e"));
    // The file has no separate entry for netBytes; loading fills it from the same address element
    // as Pip_addr.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(a.netBytes), 4), QByteArray::fromHex("0a01021e"));
    EXPECT_EQ(a.comPort, 0);
    EXPECT_EQ(a.card_addr, 0);
    EXPECT_TRUE(a.Image_Path.isEmpty());
    EXPECT_EQ(a.screen_width, 1920);
    EXPECT_FLOAT_EQ(a.Width_Ratio, 1.5f);
    EXPECT_EQ(a.playerBox.Pmac_addr, QStringLiteral("00-11-22-33-44-55"));
    EXPECT_EQ(a.playerBox.Pbroad_cast[0], 10);
    EXPECT_EQ(a.playerBox.Pbroad_cast[3], 255);
    EXPECT_EQ(a.playerBox.Pscreen_height, 1080);
    EXPECT_EQ(a.playerBox.PplayerName, QStringLiteral("hall"));
    EXPECT_EQ(a.playerBox.Ppassword, QStringLiteral("secret"));
    const SendCardInfo& b = *read.getSendCardList()->at(1);
    EXPECT_EQ(b.main_version, 1);
    EXPECT_TRUE(b.playerBox.Ppassword.isEmpty()) << "a password not confirmed locally is not kept";
    EXPECT_EQ(b.playerBox.PlocalPwd, QStringLiteral("90906161"));
}

TEST(MediaCrate, NoBoxListWritesAnEmptyList)
{
    MediaCrate crate;
    const QByteArray text = savedTree(crate);
    // An element without content may be written as a tag pair or as one self-closing tag; both
    // mean the same, so either is accepted.
    EXPECT_TRUE(text.contains("<PlayerBoxManager><PlayerBoxList></PlayerBoxList></PlayerBoxManager>")
                || text.contains("<PlayerBoxManager><PlayerBoxList/></PlayerBoxManager>"))
        << text.toStdString();
}

TEST(MediaCrate, ReadingSkipsWhatItDoesNotKnowAndReplacesTheList)
{
    MediaCrate crate;
    // This first load leaves one box in the list, so the count after the second load tells
    // replacing from appending.
    loadTree(crate, boxTree(QStringLiteral("<SendCard><Pip_addr>1:2:3:4</Pip_addr></SendCard>")));
    ASSERT_EQ(crate.getSendCardList()->size(), 1);

    // The SendCard inside the unknown element must be skipped with its parent. Of the three direct
    // ones, the first has an unknown child, the second uses dots instead of colons, and the third
    // has a three-part address and a version that is not a number.
    loadTree(crate, boxTree(QStringLiteral("<Other><SendCard><Pip_addr>9:9:9:9</Pip_addr></SendCard></Other>"
                                           "<SendCard><Pip_addr>10:0:0:7</Pip_addr><Unknown>1</Unknown></SendCard>"
                                           "<SendCard><Pip_addr>10.0.0.7</Pip_addr></SendCard>"
                                           "<SendCard><Pip_addr>10:0:0</Pip_addr><main_version>x</main_version>"
                                           "</SendCard>")));
    const QList<SendCardInfo*>& boxes = *crate.getSendCardList();
    // Three means that the earlier box is gone and the nested one was not read; appending would
    // give four. Cards with a malformed address stay in the list.
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(boxes[0]->playerBox.Pip_addr), 4),
              QByteArray::fromHex("0a000007"));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(boxes[0]->netBytes), 4), QByteArray::fromHex("0a000007"));
    for (int i : {1, 2}) {
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(boxes[i]->playerBox.Pip_addr), 4), QByteArray(4, 0))
            << "a malformed address sets nothing, box " << i;
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(boxes[i]->netBytes), 4), QByteArray(4, 0)) << i;
    }
    // A version that is not a number reads as 0 and does not stop the load.
    EXPECT_EQ(boxes[2]->main_version, 0);
}

TEST(MediaCrate, LoadingEmptiesTheCardsAndTheirPlacesOfTheOldConfiguration)
{
    MediaCrate crate;
    // A receiving card and a card position are set up first, because the loaded tree contains
    // neither and must still remove both.
    crate.unitBoxList()->append(new UnitBoxPara{});
    crate.addUnitBoxInfoList({RecvCardPosInoListInSend{}});
    loadTree(crate, boxTree(QStringLiteral("<SendCard><Pip_addr>1:2:3:4</Pip_addr></SendCard>")));
    EXPECT_EQ(crate.getUniboxList(), nullptr);
    // Unlike the card list, which becomes null, the position list must still exist after the load,
    // since it is dereferenced here.
    EXPECT_TRUE(crate.getRecvCardPosInoListInSend()->isEmpty());
}

TEST(MediaCrate, BoxReachedAtItsSecondAddressIsKeptUnderIt)
{
    MediaCrate written;
    SendCardInfo* second = box(QByteArray::fromHex("c0a80005"), 1, 0, 0);
    // With ipType 1 the writer takes address, broadcast and mask from the second set but stores
    // them under the plain keys. The box therefore comes back with those values as its first set
    // and with ipType 0, so this round trip is not an exact copy.
    second->playerBox.ipType = 1;
    const uint8_t ip2[4] = {10, 2, 0, 9}, broadcast2[4] = {10, 2, 0, 255}, mask2[4] = {255, 255, 255, 0};
    std::memcpy(second->playerBox.ipAddr2, ip2, 4);
    std::memcpy(second->playerBox.broadCast2, broadcast2, 4);
    std::memcpy(second->playerBox.netMask2, mask2, 4);
    written.setSendCardList(new QList<SendCardInfo*>{second});

    const QByteArray text = savedTree(written);
    EXPECT_TRUE(text.contains("<Pip_addr>10:2:0:9</Pip_addr><Pbroad_cast>10:2:0:255</Pbroad_cast>"
                              "<Pnet_mask>255:255:255:0</Pnet_mask>"))
        << text.toStdString();

    MediaCrate read;
    loadTree(read, text);
    const SendCardInfo& loaded = *read.getSendCardList()->first();
    const auto bytes = [](const uint8_t* b) { return QByteArray(reinterpret_cast<const char*>(b), 4); };
    EXPECT_EQ(bytes(loaded.playerBox.Pip_addr), bytes(ip2));
    EXPECT_EQ(bytes(loaded.netBytes), bytes(ip2));
    EXPECT_EQ(bytes(loaded.playerBox.Pbroad_cast), bytes(broadcast2));
    EXPECT_EQ(bytes(loaded.playerBox.Pnet_mask), bytes(mask2));
    // What the file has no key for: zeros, empty texts, the plain address set, the default model.
    EXPECT_EQ(loaded.playerBox.ipType, 0);
    // The second set has no keys of its own, so the address that was in it before saving is now
    // found only in the plain fields.
    EXPECT_EQ(bytes(loaded.playerBox.ipAddr2), QByteArray(4, 0));
    EXPECT_EQ(loaded.netValue0, 0);
    EXPECT_TRUE(loaded.playerBox.utf8Text.isEmpty());
    EXPECT_EQ(loaded.playerBox.model, QStringLiteral("KV-WX2"));
}

TEST(MediaCrate, SummaryHasOneLinePerBoxNamedByWorkingMode)
{
    MediaCrate crate;
    loadTree(crate, boxTree(QStringLiteral("<SendCard><Pip_addr>10:1:2:30</Pip_addr><main_version>2</main_version>"
                                           "<hardware_version>0</hardware_version>"
                                           "<firmware_version>5</firmware_version></SendCard>"
                                           "<SendCard><Pip_addr>192:168:1:100</Pip_addr></SendCard>")));
    // The leftover entry shows that the summary replaces the contents of the list it is given and
    // does not add to them.
    QList<QString> lines{QStringLiteral("left over")};
    crate.setCurrWorkingMode(2);
    crate.getLoadConfigInfo(lines);
    // The version is joined as main, hardware, firmware, so 2, 0 and 5 give 2.0.5. The second box
    // has no version elements and shows 0.0.0.
    EXPECT_EQ(lines, (QList<QString>{QStringLiteral("10.1.2.30,PlayerBox,1,2.0.5"),
                                     QStringLiteral("192.168.1.100,PlayerBox,1,0.0.0")}));
    crate.setCurrWorkingMode(13);
    crate.getLoadConfigInfo(lines);
    EXPECT_EQ(lines.first(), QStringLiteral("10.1.2.30,W1,1,2.0.5"));
}

TEST(MediaCrate, SummaryListsTheCardVersionsOfEachBoxsUnitBoxFile)
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("PlayerBoxUnitBox/"));
    ASSERT_TRUE(QDir().mkpath(folder));
    MediaCrate writer;
    // The box identifier ties the saved cards to their box: the summary finds them through the
    // Pmac_addr of the same value in the tree below.
    writer.setCurrectPlayerBoxId(QStringLiteral("box-a"));
    // The three cards carry versions 1.0.5, 1.0.3 and 1.0.5, deliberately unsorted and with a
    // repeat, to exercise both ordering and merging.
    for (uint8_t patch : {5, 3, 5}) {
        auto* card = new UnitBoxPara{};
        card->version[0] = 1;
        card->version[2] = patch;
        writer.unitBoxList()->append(card);
    }
    ASSERT_TRUE(writer.savePlayerBoxUnitBox(folder));

    MediaCrate crate;
    // The cards were saved in the PlayerBoxUnitBox folder directly under this path, which is where
    // the summary has to look for them.
    crate.setDefaultPath(root.path() + QLatin1Char('/'));
    loadTree(crate, boxTree(QStringLiteral("<SendCard><Pip_addr>10:1:2:30</Pip_addr><main_version>2</main_version>"
                                           "<firmware_version>5</firmware_version><Pmac_addr>box-a</Pmac_addr></SendCard>"
                                           "<SendCard><Pip_addr>10:1:2:31</Pip_addr><Pmac_addr>box-b</Pmac_addr>"
                                           "</SendCard>")));
    QList<QString> lines;
    crate.getLoadConfigInfo(lines);
    // Equal versions share one line and lower versions come first. The numbers 1 and 2 match one
    // card at 1.0.3 and two at 1.0.5. No cards were saved for the second box, so it has only its
    // own line.
    EXPECT_EQ(lines, (QList<QString>{QStringLiteral("10.1.2.30,PlayerBox,1,2.0.5"), QStringLiteral(" ,ReceiveCard,1,1.0.3"),
                                     QStringLiteral(" ,ReceiveCard,2,1.0.5"), QStringLiteral("10.1.2.31,PlayerBox,1,0.0.0")}));
}

TEST(MediaCrate, ReadsTheScanPointFileIntoItsOwnRecord)
{
    QTemporaryDir dir;
    scanPoint_para record = defaultScanPointPara();
    record.blockHeight = 4;
    const QString path = dir.filePath(QStringLiteral("LED.kvparas"));
    ASSERT_TRUE(ScanPointFile::write(path, record));

    MediaCrate crate;
    crate.loadUnitBoxParaFromFile(path);
    EXPECT_EQ(std::memcmp(crate.getUnitBoxPapr(), &record, sizeof record), 0);

    // A missing file must leave the record alone, so the height of 4 from the first load is still
    // there.
    crate.loadUnitBoxParaFromFile(dir.filePath(QStringLiteral("missing.kvparas")));
    EXPECT_EQ(crate.getUnitBoxPapr()->blockHeight, 4);
}

TEST(MediaCrate, WritesItsScanPointRecordAsTheScanPointFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LED.kvparas"));
    MediaCrate written;
    written.getUnitBoxPapr()->blockHeight = 9;
    written.saveUnitBoxParaToFile(path);
    // The size is that of the whole plain layout; a file even one byte shorter is refused on
    // reading.
    EXPECT_EQ(QFileInfo(path).size(), 1423);

    MediaCrate read;
    read.loadUnitBoxParaFromFile(path);
    EXPECT_EQ(std::memcmp(read.getUnitBoxPapr(), written.getUnitBoxPapr(), sizeof(scanPoint_para)), 0);

    // Saving into a folder that does not exist must fail quietly and must not create the folder.
    written.saveUnitBoxParaToFile(dir.filePath(QStringLiteral("no such folder/LED.kvparas")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("no such folder"))));
}

TEST(MediaCrate, ScreenTypeIsTheCurrentRecords)
{
    MediaCrate crate;
    // The value is set through the setter and read from the record, then the other way round, so a
    // separate copy kept by the crate would fail one of the two checks.
    crate.setScreenType(3);
    EXPECT_EQ(int{crate.getCurrentUnitboxPara()->mScreenType}, 3); // packed: read by value
    crate.getCurrentUnitboxPara()->mScreenType = 5;
    EXPECT_EQ(crate.getScreenType(), 5);
}

} // namespace
