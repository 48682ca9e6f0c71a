/*
 * Runs TransmitterDeck against simulated sending cards and checks the frames that reach them. Each
 * test connects cards at chosen addresses, has the deck find them, makes its requests and then
 * collects frames by command byte. The checks rest on one frame layout: byte 4 is 0xF0 plus the
 * card's address, data starts at byte 9 and two bytes follow it, so 105 data bytes make a frame of
 * 116.
 */
#include "TransmitterDeckLine.h"

#include <QImage>
#include <QTemporaryDir>

#include <cstring>

namespace {

using namespace TransmitterDeckLineFixture;

class TransmitterDeckSendCards : public TransmitterDeckLine {
protected:
    // The number takes the first two data bytes, low byte first. The uchar casts keep bytes from
    // 0x80 up from turning negative.
    static int blockNumber(const QByteArray& frame) { return uchar(frame.at(9)) | uchar(frame.at(10)) << 8; }
};

TEST_F(TransmitterDeckSendCards, NoSignalPictureGoesAsHeaderThenNumberedBlocks)
{
    connectCards(acknowledgingCardsAt({0}));
    findCards(1);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The 100 x 50 picture goes out as 64 x 32, which the header gives as 4000 and 2000 in hex,
    // low byte first. PNG is lossless, so the colour comes back exactly.
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    const QString path = dir.filePath("nosignal.png");
    ASSERT_TRUE(picture.save(path));
    QSignalSpy ratio(&deck, &TransmitterDeck::signalProcessRatio);
    QSignalSpy finished(&deck, &TransmitterDeck::signalProcessFinished);

    deck.setNoSignalImage(0, path);

    EXPECT_EQ(ratio.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    const QList<QByteArray> headers = waitFor(0x89, 1);
    ASSERT_EQ(headers.size(), 1);
    EXPECT_EQ(headers.at(0).size(), 16);
    EXPECT_EQ(uchar(headers.at(0).at(4)), 0xF0);
    EXPECT_EQ(uchar(headers.at(0).at(5)), 0xFF);
    EXPECT_EQ(headers.at(0).mid(9, 5), QByteArray::fromHex("0140002000"));
    // 64 x 3 bytes x 32 rows: six full blocks and an empty last one.
    const QList<QByteArray> blocks = waitFor(0x8A, 7);
    ASSERT_EQ(blocks.size(), 7);
    // 1024 is not a multiple of 3, so block i starts i * 1024 % 3 bytes into a pixel: block 1
    // begins with green, 14 1e 0a. A full frame is 9 + 2 + 1024 + 2 = 1037 bytes.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(blockNumber(blocks.at(i)), i);
        ASSERT_EQ(blocks.at(i).size(), 1037);
        // Red, green, blue per pixel, the stream cut at every 1024 bytes.
        EXPECT_EQ(blocks.at(i).mid(11, 6), QByteArray::fromHex("0a141e0a141e0a141e").mid(i * 1024 % 3, 6)) << i;
    }
    EXPECT_EQ(blockNumber(blocks.at(6)), 6);
    EXPECT_EQ(blocks.at(6).size(), 13);
}

TEST_F(TransmitterDeckSendCards, NoSignalPictureThatDoesNotLoadIsSentEmpty)
{
    connectCards(acknowledgingCardsAt({0, 1}));
    findCards(2);
    QSignalSpy finished(&deck, &TransmitterDeck::signalProcessFinished);

    deck.setNoSignalImage(2, "/nonexistent.png"); // no card at that position
    deck.setNoSignalImage(1, "/nonexistent.png");

    EXPECT_EQ(finished.count(), 1);
    const QList<QByteArray> headers = waitFor(0x89, 1);
    ASSERT_EQ(headers.size(), 1);
    EXPECT_EQ(uchar(headers.at(0).at(4)), 0xF1);
    EXPECT_EQ(headers.at(0).mid(9, 5), QByteArray::fromHex("0100000000"));
    const QList<QByteArray> blocks = waitFor(0x8A, 1);
    ASSERT_EQ(blocks.size(), 1);
    EXPECT_EQ(blockNumber(blocks.at(0)), 0);
    EXPECT_EQ(blocks.at(0).size(), 13);
}

TEST_F(TransmitterDeckSendCards, PortDataGroupsFillTheOutputTableAndGoWithTheBasicParameters)
{
    connectCards(acknowledgingCardsAt({0}));
    findCards(1);
    UnitBoxPara* current = deck.getCurrentUnitboxPara();
    current->screen_output_table_valid = 0;
    // The 0x77 filling shows that all 32 entries get written. Numbers count from 1 in the text and
    // from 0 in the table, so 1 to 24 become 0 to 23 and the last eight entries become 0.
    std::memset(current->screen_output_table, 0x77, sizeof current->screen_output_table);
    QString inOrder;
    for (int i = 1; i <= 24; ++i)
        inOrder += QString::number(i) + ' ';

    deck.setPortDataGroup("  " + inOrder);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(+current->screen_output_table[i], i < 24 ? i : 0) << i;
    EXPECT_EQ(+current->screen_output_table_valid, 0) << "restored after the send";
    const QList<QByteArray> applied = waitFor(0x8E, 1);
    ASSERT_FALSE(applied.isEmpty());
    EXPECT_EQ(uchar(applied.last().at(9)), 5);
    EXPECT_FALSE(framesWith(0x8C).isEmpty());

    // Too few numbers: an all-zero table.
    current->screen_output_table_valid = 1;
    // The table still holds 0 to 23 from the first call, so zeros show that it was rewritten.
    deck.setPortDataGroup("2 1 4 3");
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(+current->screen_output_table[i], 0) << i;
    EXPECT_EQ(+current->screen_output_table_valid, 1);
}

TEST_F(TransmitterDeckSendCards, AddressChangeGoesToTheCardWithTheOldAddress)
{
    connectCards(acknowledgingCardsAt({1, 3}));
    findCards(2);

    // The old address comes first, the new one second. An unknown old address sends nothing, which
    // the single frame below confirms.
    EXPECT_EQ(deck.setSendCardAddr(7, 5), 0) << "no card has address 7";
    EXPECT_NE(deck.setSendCardAddr(3, 5), -1);

    const QList<QByteArray> frames = waitFor(0xA2, 1);
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames.at(0).size(), 12);
    EXPECT_EQ(uchar(frames.at(0).at(4)), 0xF3);
    EXPECT_EQ(uchar(frames.at(0).at(9)), 5);
}

TEST_F(TransmitterDeckSendCards, EveryCardGetsItsOwnParameterBlock)
{
    const QList<Card> cards = acknowledgingCardsAt({1, 3});
    connectCards(cards);
    findCards(2);
    QSignalSpy started(&deck, &TransmitterDeck::signalSendPagea);

    deck.setSendCardParameter();

    EXPECT_EQ(started.count(), 2) << "one batch per card";
    const QList<QByteArray> frames = waitFor(0x82, 2);
    ASSERT_EQ(frames.size(), 2);
    // Blocks are kept by address byte, so the cards may be served in either order.
    QMap<uchar, QByteArray> blocks;
    for (const QByteArray& f : frames) {
        EXPECT_EQ(f.size(), 116);
        blocks[uchar(f.at(4))] = f.mid(9, 105);
    }
    EXPECT_EQ(blocks.value(0xF1), cards.at(0).parameterBlock);
    EXPECT_EQ(blocks.value(0xF3), cards.at(1).parameterBlock);
}

} // namespace
