/*
 * Checks what the card manager writes to its data folder and what it takes back at the next start:
 * the card list "mfc.kvcxml" and one ".mfcpara" record per card. Tests either let the manager
 * learn cards from fed replies and save them, or write the files by hand. They then replace the
 * manager with a fresh one, so that whatever it knows must come from the files. The last fixture
 * adds a link over simulated adapters, to see which adapter name gets saved.
 */
#include "AuxBoardTestSupport.h"

#include "CardMacText.h"
#include "FakeAdapters.h"
#include "RawEtherLink.h"
#include "RawTestSupport.h"
#include "SendingCardFrames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

using MultiFunctionCardFrames::Mac;
using MultiFunctionCardFrames::searchRecord;
using MultiFunctionCardFrames::serialReply;


// A file that cannot be opened reads as empty, so a comparison with expected contents fails
// instead of stopping the test.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the contents of an existing file. A failed ASSERT leaves only this helper, not the test
// that called it. The file is closed on return, so the manager reads complete bytes.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Builds a record file: a leading marker, the record and a trailing marker, both markers
// little-endian. With a 425-byte record that makes 4 + 425 + 4 = 433 bytes. Passing another
// trailer gives a file with a wrong end marker.
QByteArray cardFile(const QByteArray& record, quint32 trailer = 0x87654321)
{
    QByteArray bytes(4, 0);
    qToLittleEndian<quint32>(0x12345678, bytes.data());
    bytes += record;
    QByteArray end(4, 0);
    qToLittleEndian<quint32>(trailer, end.data());
    return bytes + end;
}

// A card list around the given children of config.
QByteArray cardList(const QByteArray& children)
{
    // The children are inserted as they are, so a caller must pass well-formed XML with special
    // characters already escaped.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE configuration>\n<config version=\"1.0\">"
           + children + "</config>\n";
}

// Gives each test an empty data folder of its own, removed with the temporary directory. The base
// fixture supplies the manager in board and the serial line that is fed and inspected.
class AuxBoardFiles : public AuxBoardTest {
protected:
    void SetUp() override
    {
        AuxBoardTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // The trailing slash matters: file names are appended to folder directly, here and in the
        // paths expected from the manager.
        folder = dir.path() + QLatin1Char('/') + QStringLiteral("data/");
        ASSERT_TRUE(QDir().mkpath(folder));
    }

    // Loads folder into a fresh manager.
    AuxBoard* reload()
    {
        // The manager is a single instance, so it has to be destroyed before instance() can give
        // an empty one. Unsaved state is lost, earlier manager pointers are stale, and tests that
        // send afterwards bind the serial line again.
        AuxBoard::destroyInstance();
        board = AuxBoard::instance();
        board->loadDeviceInfo(folder);
        return board;
    }

    // A card found by a search (on the serial line, which comm mode 0 has not),
    // named and with remarks; then comm mode mode.
    void findCard(CommMode mode)
    {
        board->loadDeviceInfo(folder);
        bindSerial(mode == CommRawEthernet ? CommSerialDirect : mode);
        // The current address 5 differs from the address 1 that the tests expect from the reply
        // below, so a mix-up of the two would show.
        board->setCurrentSendCardAddr(5);
        board->prepareSendCMD(FindMulFuncCard, 0, 0, nullptr);
        feed(serialReply(0x71, searchRecord(kFirstCard, 1, 0x21)));
        // The card must have been found before it can be named by its MAC text. The characters &
        // and < > in the name make the round trip depend on proper XML escaping.
        board->setFuncCardotherName(QStringLiteral("0a35123"), QStringLiteral("Hall & <Stage>"));
        QMap<int, QString> remarks;
        for (int i = 0; i < 7; ++i)
            remarks[i] = QStringLiteral("relay text %1").arg(i);
        board->updatePowerRemark(remarks);
        // The comm mode is switched last, because the search above needs the serial line even when
        // the test is about raw Ethernet.
        board->setCurrentCommModeByLoad(WorkingAuxCard, mode);
    }

    QTemporaryDir dir;
    QString folder;
};

TEST_F(AuxBoardFiles, WithoutAFileNoCardIsKnownAndCommMode4IsUsed)
{
    // Starts from another working mode and comm mode, so the values expected after loading cannot
    // be mere leftovers.
    board->setCurrentCommModeByLoad(WorkingPlayerBox, CommSerialDirect);
    board->loadDeviceInfo(folder);
    EXPECT_EQ(board->getWorkingMode(), WorkingAuxCard);
    EXPECT_EQ(board->getCurrentCommMode(), CommSerialViaSendCard);
    EXPECT_TRUE(board->getFindMulFuncCardList().isEmpty());
    EXPECT_TRUE(board->getLocalMulFuncCardList().isEmpty());
    board->saveDeviceInfo();
    EXPECT_FALSE(QFile::exists(folder + "mfc.kvcxml")) << "no card, nothing written";
}

TEST_F(AuxBoardFiles, CardsAndSendingCardsRoundTrip)
{
    findCard(CommSerialViaSendCard);
    // Only the bytes checked later are filled. Both ratios, 1.5 and 0.25, are exact in binary, so
    // they survive the way through decimal text and can be compared for equality.
    QByteArray block(105, 0);
    qToLittleEndian<float>(1.5f, block.data() + 26); // the two ratios
    qToLittleEndian<float>(0.25f, block.data() + 30);
    block[0] = 7;
    feed(SendingCardFrames::sendCardRecord(0x03, {{2, 4, 8}}, block));
    board->saveDeviceInfo();

    const QByteArray record = readAll(folder + "0a35123.mfcpara");
    // The file body must be the received record byte for byte, between the two markers.
    EXPECT_EQ(record, cardFile(searchRecord(kFirstCard, 1, 0x21)));
    const QString list = QString::fromUtf8(readAll(folder + "mfc.kvcxml"));
    EXPECT_TRUE(list.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE configuration>\n<config version=\"1.0\">"))) << list.toStdString();
    // Looks for each element on its own, so the order of the elements in the list is not tested.
    for (const QString& element :
         {QStringLiteral("<WorkingMode>8</WorkingMode>"), QStringLiteral("<CommMode>4</CommMode>"),
          QStringLiteral("<mCardMac>0a35123</mCardMac>"), "<indexFile>" + folder + "0a35123.mfcpara</indexFile>",
          QStringLiteral("<mSendCardAddr>1</mSendCardAddr>"), QStringLiteral("<mSendCardPort>7</mSendCardPort>"),
          QStringLiteral("<relay6>relay text 6</relay6>"), QStringLiteral("<Width_Ratio>1.5</Width_Ratio>"),
          QStringLiteral("<Height_Ratio>0.25</Height_Ratio>"), QStringLiteral("<card_addr>3</card_addr>")})
        EXPECT_TRUE(list.contains(element)) << element.toStdString() << "\n" << list.toStdString();
    // The adapter number belongs to raw Ethernet and must not appear in a list saved in comm mode
    // 4.
    EXPECT_FALSE(list.contains(QStringLiteral("netDevNum")));

    reload();
    EXPECT_EQ(board->getCurrentCommMode(), CommSerialViaSendCard);
    // A loaded card has to be in both lists, the found cards and the local ones, although no
    // search has run since the reload.
    for (const QList<LocalMulFuncCardInfo>& cards : {board->getFindMulFuncCardList(), board->getLocalMulFuncCardList()}) {
        ASSERT_EQ(cards.size(), 1);
        const LocalMulFuncCardInfo& card = cards[0];
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&card.info), 425), searchRecord(kFirstCard, 1, 0x21));
        EXPECT_EQ(card.mCardMac, QStringLiteral("0a35123"));
        EXPECT_EQ(card.otherName, QStringLiteral("Hall & <Stage>"));
        EXPECT_EQ(card.indexFile, folder + "0a35123.mfcpara");
        EXPECT_EQ(card.mSendCardAddr, 1) << "the sending card that relayed the answer";
        EXPECT_EQ(card.mSendCardPort, 7);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(card.powerRemark[size_t(i)], qMakePair(i, QStringLiteral("relay text %1").arg(i)));
    }
    ASSERT_EQ(board->getSendCardList().size(), 1);
    const SendCardInfo sendCard = board->getSendCardList()[0];
    EXPECT_EQ(sendCard.card_addr, 3);
    EXPECT_EQ(sendCard.main_version, 2);
    EXPECT_EQ(sendCard.firmware_version, 8);
    EXPECT_EQ(sendCard.work_mode, 7);
    EXPECT_EQ(float(sendCard.Width_Ratio), 1.5f); // packed: read by value
    EXPECT_EQ(float(sendCard.Height_Ratio), 0.25f);

    // After a restart, with no search, the card is still reached through its sending card.
    bindSerial(CommSerialViaSendCard);
    // The relay command is 0xC3, for which MulFuncCardFrame uses the wrapped form, where byte 4 is
    // the address. The sending card's address can only come from the loaded list here.
    board->setFuncCardMac(kFirstCard.data());
    board->prepareSendCMD(SingleRelayState, 1, 1, nullptr);
    ASSERT_EQ(serial.sent.size(), 1);
    EXPECT_EQ(uchar(serial.sent[0].bytes.at(4)), 0xF1);
}

// Another card's file copied over this card's, or a record without a MAC:
// refused and told; the card keeps its own MAC text and has no record; the file
// is left as it is.
TEST_F(AuxBoardFiles, ACardFileHoldingAnotherCardsRecordIsRefused)
{
    // Value-initialised, so all six bytes are zero and its full text is twelve zeros.
    const MultiFunctionCardFrames::Mac noMac{};
    const struct {
        const char* name;
        MultiFunctionCardFrames::Mac inside;
        QString told;
    } cases[] = {{"another card's", kSecondCard, QStringLiteral("000a35010204")},
                 {"no card's", noMac, CardMacText::full(noMac.data())}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(folder + "0a35123.mfcpara", cardFile(searchRecord(c.inside)));
        // The second card's file is correct in both rounds and shows that refusing one file does
        // not affect the neighbouring card.
        writeFile(folder + "0a35124.mfcpara", cardFile(searchRecord(kSecondCard)));
        writeFile(folder + "mfc.kvcxml",
                  cardList("<CommMode>1</CommMode><FunctionCardList>"
                           "<MulFuncCardInfo><mCardMac>0a35123</mCardMac><otherName>Hall</otherName></MulFuncCardInfo>"
                           "<MulFuncCardInfo><mCardMac>0a35124</mCardMac><otherName>Lobby</otherName></MulFuncCardInfo>"
                           "</FunctionCardList>"));
        reload();
        const QList<LocalMulFuncCardInfo> cards = board->getFindMulFuncCardList();
        ASSERT_EQ(cards.size(), 2);
        EXPECT_EQ(cards[0].mCardMac, QStringLiteral("0a35123"));
        EXPECT_EQ(cards[0].otherName, QStringLiteral("Hall"));
        // A refused file leaves the whole record zero, while the name from the card list is kept.
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&cards[0].info), 425), QByteArray(425, 0));
        EXPECT_FALSE(AuxBoard::hasOwnRecord(cards[0]));
        EXPECT_TRUE(AuxBoard::hasOwnRecord(cards[1]));
        EXPECT_EQ(board->getForeignCardFiles(), (QMap<QString, QString>{{folder + "0a35123.mfcpara", c.told}}));

        // Saving must not put the card's empty record over the refused file, yet the list still
        // has to carry the card's name.
        board->saveDeviceInfo();
        EXPECT_EQ(readAll(folder + "0a35123.mfcpara"), cardFile(searchRecord(c.inside))) << "left as it was";
        EXPECT_TRUE(QString::fromUtf8(readAll(folder + "mfc.kvcxml")).contains(QStringLiteral("Hall")));
        reload();
        EXPECT_EQ(board->getForeignCardFiles().size(), 1) << "told again at the next start";
    }
}

// Two cards whose short MAC texts are the same ("0a3511a3") are two cards: each is
// found, chosen and named on its own, the second by its full MAC, and each has a
// file of its own, which each takes back at the next start.
TEST_F(AuxBoardFiles, CardsWhoseShortMacTextsCollideAreToldApart)
{
    // The bytes 01 1A and 11 0A both shorten to "111a" or "11a" parts that join alike: 1 + 1a and
    // 11 + a are each "11a".
    const MultiFunctionCardFrames::Mac behindZero = {0x00, 0x0A, 0x35, 0x01, 0x1A, 0x03};
    const MultiFunctionCardFrames::Mac behindTwo = {0x00, 0x0A, 0x35, 0x11, 0x0A, 0x03};
    board->loadDeviceInfo(folder);
    bindSerial(CommSerialViaSendCard);
    board->prepareSendCMD(FindMulFuncCard, 0, 0, nullptr);
    // The order of the answers decides the names: the first card takes the short text, and the
    // second, finding it in use, gets its full text.
    feed(serialReply(0x01, searchRecord(behindZero, 0, 0x01)));
    feed(serialReply(0x21, searchRecord(behindTwo, 0, 0x02)));
    const QStringList names = {QStringLiteral("0a3511a3"), QStringLiteral("000a35110a03")};
    const auto namesOf = [](const QList<LocalMulFuncCardInfo>& cards) {
        QStringList texts;
        for (const LocalMulFuncCardInfo& card : cards)
            texts << card.mCardMac;
        return texts;
    };
    ASSERT_EQ(namesOf(board->getFindMulFuncCardList()), names);
    EXPECT_TRUE(board->getRepeatedMacs().isEmpty()) << "no two cards answered with one MAC";
    board->setFuncCardMac(behindZero.data());
    EXPECT_EQ(board->getCurFuncCardMac(), names[0]);
    board->setFuncCardMac(behindTwo.data());
    EXPECT_EQ(board->getCurFuncCardMac(), names[1]);
    board->setFuncCardotherName(names[1], QStringLiteral("Stage"));

    board->saveDeviceInfo();
    // Each file is named after the card's own text, so the second record does not overwrite the
    // first.
    EXPECT_EQ(readAll(folder + "0a3511a3.mfcpara"), cardFile(searchRecord(behindZero, 0, 0x01)));
    EXPECT_EQ(readAll(folder + "000a35110a03.mfcpara"), cardFile(searchRecord(behindTwo, 0, 0x02)));
    reload();
    const QList<LocalMulFuncCardInfo> cards = board->getFindMulFuncCardList();
    ASSERT_EQ(namesOf(cards), names);
    EXPECT_TRUE(board->getForeignCardFiles().isEmpty());
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(cards[1].info.mac), 6),
              QByteArray(reinterpret_cast<const char*>(behindTwo.data()), 6));
    EXPECT_EQ(cards[1].otherName, QStringLiteral("Stage"));

    // Found again, each keeps its name, the second first this time.
    bindSerial(CommSerialViaSendCard);
    // Now the second card answers first. The list follows the order of the answers, but each name
    // must stay with its MAC; assigning the short text to whoever answers first would swap the two
    // cards.
    board->prepareSendCMD(FindMulFuncCard, 0, 0, nullptr);
    feed(serialReply(0x21, searchRecord(behindTwo, 0, 0x02)));
    feed(serialReply(0x01, searchRecord(behindZero, 0, 0x01)));
    EXPECT_EQ(namesOf(board->getFindMulFuncCardList()), QStringList({names[1], names[0]}));
    EXPECT_EQ(board->getFindMulFuncCardList().value(0).otherName, QStringLiteral("Stage"));
}

TEST_F(AuxBoardFiles, WhatIsWrittenDependsOnTheCommMode)
{
    // For each comm mode, whether the list should hold the adapter elements and whether it should
    // hold the sending card's address and port.
    const struct {
        CommMode mode;
        bool adapter;
        bool sendCardBytes;
    } cases[] = {{CommRawEthernet, true, false}, {CommSerialDirect, false, false}, {CommSerialViaSendCard, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        findCard(c.mode);
        // The adapter name is set in every round, so its absence from the serial lists shows that
        // saving left it out, not that there was none.
        board->setNetDevName(QStringLiteral("eth1"));
        board->saveDeviceInfo();
        const QString list = QString::fromUtf8(readAll(folder + "mfc.kvcxml"));
        EXPECT_EQ(list.contains(QStringLiteral("<netDevNum>-1</netDevNum>")), c.adapter) << list.toStdString();
        EXPECT_EQ(list.contains(QStringLiteral("<netDevName>eth1</netDevName>")), c.adapter);
        EXPECT_EQ(list.contains(QStringLiteral("mSendCardAddr")), c.sendCardBytes);
        EXPECT_EQ(list.contains(QStringLiteral("mSendCardPort")), c.sendCardBytes);
        EXPECT_FALSE(list.contains(QStringLiteral("SendCardList"))) << "no sending card";
        reload();
        EXPECT_EQ(board->getCurrentCommMode(), c.mode);
        // In the serial modes nothing is read for the adapter, which leaves an empty name and
        // number 0; raw Ethernet brings back "eth1" and -1.
        EXPECT_EQ(board->getLoadNetDevName(), c.adapter ? QStringLiteral("eth1") : QString());
        EXPECT_EQ(board->getLoadNetDevNum(), c.adapter ? -1 : 0);
    }
}

TEST_F(AuxBoardFiles, ReadingFollowsTheCommModeReadSoFar)
{
    // The order of elements is the point here. The CommMode inside Unknown must not count; 0 then
    // lets netDevNum 3 in and keeps the card's mSendCardAddr out; the later 4 replaces the mode
    // and keeps netDevNum 9 out.
    writeFile(folder + "mfc.kvcxml",
              cardList("<Unknown><CommMode>1</CommMode></Unknown><CommMode>0</CommMode><netDevNum>3</netDevNum>"
                       "<FunctionCardList><MulFuncCardInfo><mCardMac>a1</mCardMac><mSendCardAddr>3</mSendCardAddr>"
                       "<powerRemark><relay2>two</relay2><other>x</other><relay0>zero</relay0></powerRemark>"
                       "</MulFuncCardInfo><Other/></FunctionCardList>"
                       "<CommMode>4</CommMode><netDevNum>9</netDevNum>"));
    reload();
    EXPECT_EQ(board->getCurrentCommMode(), CommSerialViaSendCard);
    EXPECT_EQ(board->getLoadNetDevNum(), 3) << "read while the comm mode was 0 only";
    const QList<LocalMulFuncCardInfo> cards = board->getFindMulFuncCardList();
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards[0].mSendCardAddr, 0) << "read in comm mode 4 only";
    // Remarks fill the slots in the order of the file, with the channel as key: relay2 comes first
    // and lands in slot 0, relay0 in slot 1. The unknown element takes no slot, so slot 2 keeps
    // its default of key 0 and empty text.
    EXPECT_EQ(cards[0].powerRemark[0], qMakePair(2, QStringLiteral("two")));
    EXPECT_EQ(cards[0].powerRemark[1], qMakePair(0, QStringLiteral("zero")));
    EXPECT_EQ(cards[0].powerRemark[2], qMakePair(0, QString()));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&cards[0].info), 425), QByteArray(425, 0)) << "no record file";
}

TEST_F(AuxBoardFiles, AWrongWorkingModeEndsTheReadingAndAWrongRootIsIgnored)
{
    // The first CommMode stays in force because reading stops at the foreign working mode, before
    // the second one is reached.
    writeFile(folder + "mfc.kvcxml", cardList("<CommMode>1</CommMode><WorkingMode>0</WorkingMode><CommMode>0</CommMode>"));
    reload();
    EXPECT_EQ(board->getCurrentCommMode(), CommSerialDirect);

    // The root has the right name but another version, so its CommMode 1 is not taken and the
    // default, comm mode 4, applies.
    writeFile(folder + "mfc.kvcxml", "<config version=\"2.0\"><CommMode>1</CommMode></config>");
    reload();
    EXPECT_EQ(board->getCurrentCommMode(), CommSerialViaSendCard);
}

TEST_F(AuxBoardFiles, OnlyAWholeRecordFileWithBothMarkersIsTaken)
{
    const QByteArray record = searchRecord(kFirstCard);
    // Each refused file breaks one thing only: the trailer differs in its last bit, the short file
    // lacks one of 433 bytes, and the bad leader is zeroed. Bytes behind the trailer do no harm.
    const struct {
        const char* name;
        QByteArray bytes;
        bool taken;
    } cases[] = {
        {"whole", cardFile(record), true},
        {"longer", cardFile(record) + "tail", true},
        {"bad trailer", cardFile(record, 0x87654320), false},
        {"short", cardFile(record).left(432), false},
        {"bad leader", QByteArray(4, 0) + cardFile(record).mid(4), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(folder + "card.mfcpara", c.bytes);
        // Starts as zeros, so a refused file is recognised by a record that is still all zero.
        MulFuncCardInfo info{};
        board->loadFuncCardParaFromFile(&info, folder + "card.mfcpara");
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&info), 425), c.taken ? record : QByteArray(425, 0));
    }
}

TEST_F(AuxBoardFiles, AMacTextThatIsNoHexNumberNamesNoFile)
{
    // A valid record lies exactly where "../x" would lead from the data folder. Were the text used
    // as a file name, the card would get that record and the checks below would fail.
    writeFile(dir.path() + "/x.mfcpara", cardFile(searchRecord(kFirstCard)));
    writeFile(folder + "mfc.kvcxml",
              cardList("<CommMode>1</CommMode><FunctionCardList><MulFuncCardInfo><mCardMac>../x</mCardMac>"
                       "<otherName>outside</otherName></MulFuncCardInfo></FunctionCardList>"));
    const QByteArray before = readAll(dir.path() + "/x.mfcpara");
    reload();
    const QList<LocalMulFuncCardInfo> cards = board->getFindMulFuncCardList();
    ASSERT_EQ(cards.size(), 1) << "the card is still listed";
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&cards[0].info), 425), QByteArray(425, 0));
    board->saveDeviceInfo();
    EXPECT_EQ(readAll(dir.path() + "/x.mfcpara"), before) << "nothing written outside the folder";
    // The card list is the only file in the folder: the card got no record file under any other
    // name either.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("mfc.kvcxml")});
}

// Two adapters that exist on no machine, only the second with a link.
class AuxBoardTakenAdapter : public AuxBoardFiles {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since it creates the folder and the manager state that the
        // rest builds on.
        AuxBoardFiles::SetUp();
        prepareRawTest();
        system->interfaces = {ethernet("orvxnone0", 1, kGigabit, NetIfRecord::OperDisconnected),
                              ethernet("orvxnone1", 2, kGigabit)};
        system->devices = {{"orvxnone0", "first"}, {"orvxnone1", "second"}};
        // Both fakes share the one system object, so the interface table and the capture device
        // list describe the same two adapters.
        link = std::make_unique<RawEtherLink>(std::make_unique<FakeInterfaceTable>(system),
                                              std::make_unique<FakeCaptureDeviceList>(system), 60000);
    }
    QString savedList()
    {
        // Saves anew on each call, so the text reflects the manager's present state.
        board->saveDeviceInfo();
        return QString::fromUtf8(readAll(folder + "mfc.kvcxml"));
    }

    std::shared_ptr<FakeSystem> system = std::make_shared<FakeSystem>();
    // Outlives the manager, which is destroyed at the tear-down.
    std::unique_ptr<RawEtherLink> link;
};

// An adapter taken as the only one with a link is not saved as the user's choice;
// the same adapter chosen is.
TEST_F(AuxBoardTakenAdapter, IsNotSavedAsTheUsersChoice)
{
    findCard(CommRawEthernet);
    // The adapter without a link is made the user's choice and goes through the file, as after an
    // earlier session.
    board->setNetDevName(QStringLiteral("orvxnone0"));
    board->saveDeviceInfo();
    reload();
    ASSERT_EQ(board->getLoadNetDevName(), QStringLiteral("orvxnone0"));

    // The saved adapter has no link, so the refresh settles on the other one by itself.
    link->refreshNetDevice();
    ASSERT_EQ(link->getCurrectNetDevName(), QStringLiteral("orvxnone1"));
    ASSERT_TRUE(link->adapterWasTaken());
    board->setupCommunicationInterface(link.get());
    EXPECT_EQ(board->getNetDevNum(), link->getNetDevNum()) << "the adapter in use";
    // The result is dropped on purpose: the call is here to show that asking for the name does not
    // change what gets saved.
    board->getNetDevName(); // as the card window shows it
    QString list = savedList();
    EXPECT_TRUE(list.contains(QStringLiteral("<netDevName>orvxnone0</netDevName>"))) << list.toStdString();
    EXPECT_TRUE(list.contains(QStringLiteral("<netDevNum>-1</netDevNum>"))) << list.toStdString();
    EXPECT_FALSE(list.contains(QStringLiteral("orvxnone1"))) << list.toStdString();

    // Choosing the adapter explicitly turns the one already in use into the user's choice, so both
    // its name and its number are now saved.
    ASSERT_TRUE(link->chooseAdapter(QStringLiteral("orvxnone1")));
    list = savedList();
    EXPECT_TRUE(list.contains(QStringLiteral("<netDevName>orvxnone1</netDevName>"))) << list.toStdString();
    EXPECT_TRUE(list.contains(QStringLiteral("<netDevNum>%1</netDevNum>").arg(link->getNetDevNum())))
        << list.toStdString();
}

} // namespace
