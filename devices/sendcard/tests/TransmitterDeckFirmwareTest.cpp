/*
 * Runs firmware updates against simulated sending cards and checks the frames they got, the result
 * signals and the lists of updated, failed and untried cards. A test sets versions or a lost
 * acknowledgement on the cards, connects and finds them, then writeImage makes the file and
 * updateAndWait runs the update to its end. Finding the cards comes first because the image is
 * compared with the versions they reported.
 */
#include "TransmitterDeckLine.h"

#include "Crc16.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

using namespace TransmitterDeckLineFixture;

class TransmitterDeckFirmware : public TransmitterDeckLine {
protected:
    // A 2049-byte image for cards of version 3.0.x whose header CRC is wrong.
    QString writeImage()
    {
        // 2049 is 2 * 1024 + 1, so the image takes three blocks and the last one carries a single
        // byte.
        image = QByteArray(2049, 0);
        for (int i = 0; i < image.size(); ++i)
            image[i] = char(i * 7);
        // Bytes 9 and 10 are the version the cards are compared with. Bytes 18 and 19 are the
        // place of the CRC over everything from byte 20 on, left at zero here.
        image[9] = 3;
        image[10] = 0;
        image[12] = 0x5A;
        image[18] = 0;
        image[19] = 0;
        const QString path = dir.filePath("firmware.bin");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(image) == image.size());
        return path;
    }

    // Starts the update and waits for its end, as the configuration program hears it.
    void updateAndWait(const QString& path, int expectedResult)
    {
        ASSERT_EQ(deck.firmwareUpdate(path), expectedResult);
        ASSERT_NE(deck.firmwareThread(), nullptr);
        // With the manager as context object the lambda runs in the test's thread, so finished
        // fills while qWaitFor below processes events.
        QObject::connect(deck.firmwareThread(), &SendCardFirmwareUpdateThread::updateFinished, &deck,
                         [this](int first, int second) { finished << QPair<int, int>(first, second); });
        QObject::connect(deck.firmwareThread(), &SendCardFirmwareUpdateThread::updateReport, &deck,
                         [this](const QList<int>& updated, const QList<int>& failed, const QList<int>& notTried) {
                             report = {updated, failed, notTried};
                         });
        ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, kDeadlineMs)) << dump().toStdString();
        // The signal can arrive before the thread has ended, so the thread is waited for as well.
        ASSERT_TRUE(deck.firmwareThread()->wait(kDeadlineMs));
    }

    QTemporaryDir dir;
    QByteArray image;
    // The two arguments of updateFinished. The tests expect 3, 3 for a complete update, -1 first
    // with the number of started cards when one failed, and -1 second when a card was skipped.
    QList<QPair<int, int>> finished;
    // The addresses of the cards updated, failed and not tried.
    QList<QList<int>> report;
};

TEST_F(TransmitterDeckFirmware, EveryCardGetsStartAndBlocksWithTheCorrectedHeader)
{
    connectCards(acknowledgingCardsAt({0, 1}));
    findCards(2);
    const QString path = writeImage();

    updateAndWait(path, 2);

    EXPECT_EQ(finished, (QList<QPair<int, int>>{{3, 3}}));
    EXPECT_EQ(report, (QList<QList<int>>{{0, 1}, {}, {}}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), image) << "the file on disk stays as it was";
    QByteArray corrected = image;
    // The update has to put this CRC into what it sends, in little-endian order, while the file
    // keeps its zeros.
    qToLittleEndian<quint16>(Crc16::GetCRC(image.constData() + 20, size_t(image.size() - 20)), corrected.data() + 18);

    const QList<QByteArray> starts = waitFor(0xA0, 2);
    const QList<QByteArray> blocks = waitFor(0xA1, 6);
    ASSERT_EQ(starts.size(), 2);
    ASSERT_EQ(blocks.size(), 6);
    for (int card = 0; card < 2; ++card) {
        const QByteArray& start = starts.at(card);
        EXPECT_EQ(uchar(start.at(4)), 0xF0 | card);
        EXPECT_EQ(uchar(start.at(5)), 0xFF);
        // The payload is image bytes 9, 10 and 12, then three little-endian numbers: 0x0801 = 2049
        // bytes in all, 0x0400 = 1024 bytes a block, 3 blocks.
        EXPECT_EQ(start.mid(9, 15), QByteArray::fromHex("03005a" "01080000" "00040000" "03000000"));
        QByteArray sent;
        for (int b = 0; b < 3; ++b) {
            // The first card gets all its blocks before the second gets one, so card 1 has frames
            // 3 to 5.
            const QByteArray& block = blocks.at(3 * card + b);
            EXPECT_EQ(uchar(block.at(4)), 0xF0 | card);
            EXPECT_EQ(qFromLittleEndian<quint32>(block.constData() + 9), quint32(b));
            // The data starts at byte 13, behind the four-byte block number, and two more bytes
            // follow it, hence 15 off the size.
            sent += block.mid(13, block.size() - 15);
        }
        EXPECT_EQ(blocks.at(3 * card + 2).size(), 11 + 4 + 1);
        EXPECT_EQ(sent, corrected) << card;
    }
}

TEST_F(TransmitterDeckFirmware, LostLastBlockIsReportedAsFailure)
{
    EXPECT_EQ(deck.firmwareUpdateStop(), 0) << "no update to stop";
    QList<Card> cards = acknowledgingCardsAt({0, 1});
    // Blocks count from 0, so 2 is the last of three. Card 1 is also the last card, so both were
    // started by the time it fails.
    cards[1].unacknowledgedFirmwareBlock = 2;
    connectCards(cards);
    findCards(2);

    updateAndWait(writeImage(), 2);

    EXPECT_EQ(finished, (QList<QPair<int, int>>{{-1, 2}})) << "one card failed, two started";
    EXPECT_EQ(report, (QList<QList<int>>{{0}, {1}, {}}));
    // A finished update still has its thread object. This call removes it and returns 1, unlike
    // the 0 above when there was none.
    EXPECT_EQ(deck.firmwareUpdateStop(), 1);
    EXPECT_EQ(deck.firmwareThread(), nullptr);
}

TEST_F(TransmitterDeckFirmware, CardOfOtherHardwareIsSkippedAndReported)
{
    QList<Card> cards = acknowledgingCardsAt({0, 1});
    cards[0].version = {4, 1, 0};
    connectCards(cards);
    findCards(2);

    updateAndWait(writeImage(), 1);

    EXPECT_EQ(finished, (QList<QPair<int, int>>{{3, -1}})) << "the other card was updated all the same";
    EXPECT_EQ(report, (QList<QList<int>>{{1}, {}, {}}));
    const QList<QByteArray> starts = framesWith(0xA0);
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(uchar(starts.at(0).at(4)), 0xF1);
    EXPECT_EQ(framesWith(0xA1).size(), 3);
}

TEST_F(TransmitterDeckFirmware, LostMiddleBlockEndsTheUpdateAsAFailure)
{
    QList<Card> cards = acknowledgingCardsAt({0, 1});
    // Losing block 1 of the first card ends the whole update, so the second card is reported as
    // not tried, not as failed.
    cards[0].unacknowledgedFirmwareBlock = 1;
    connectCards(cards);
    findCards(2);

    updateAndWait(writeImage(), 2);

    EXPECT_EQ(finished, (QList<QPair<int, int>>{{-1, 1}})) << "one card failed, one started";
    EXPECT_EQ(report, (QList<QList<int>>{{}, {0}, {1}})) << "the second card is named as not tried";
    EXPECT_EQ(framesWith(0xA0).size(), 1) << "the second card is not started";
    // The transport may repeat the lost block; nothing after it goes.
    for (const QByteArray& block : framesWith(0xA1))
        EXPECT_LE(qFromLittleEndian<quint32>(block.constData() + 9), 1u);
}

TEST_F(TransmitterDeckFirmware, ImageForOtherCardsIsRefusedUnlessTheWorkModeTakesAny)
{
    QList<Card> cards = acknowledgingCardsAt({0, 1});
    cards[0].version = {4, 1, 0};
    // The major version fits the image but the minor one doesn't, which is enough to rule the card
    // out. With no card left the result is -2, and a file that can't be opened gives -1.
    cards[1].version = {3, 1, 0};
    connectCards(cards);
    findCards(2);
    const int before = cardsGot.frames.size();

    EXPECT_EQ(deck.firmwareUpdate(writeImage()), -2);
    EXPECT_EQ(deck.firmwareThread(), nullptr);
    EXPECT_EQ(deck.firmwareUpdate(dir.filePath("missing.bin")), -1);
    EXPECT_EQ(cardsGot.frames.size(), before);

    // Work mode 5 compares nothing and has commands of its own.
    deck.setWorkMode(LedScreenMode(5));
    updateAndWait(writeImage(), 1);
    EXPECT_EQ(finished, (QList<QPair<int, int>>{{3, 3}}));
    // 0xAE and 0xAF take the places of 0xA0 and 0xA1: one start and three blocks for each of the
    // two cards.
    EXPECT_EQ(waitFor(0xAE, 2).size(), 2);
    EXPECT_EQ(waitFor(0xAF, 6).size(), 6);
    EXPECT_TRUE(framesWith(0xA0).isEmpty());
}

} // namespace
