#include "SerialLink.h"
#include "TestApplication.h"

#include "CmdPackage.h"
#include "FrameLog.h"
#include "MessageLog.h"
#include "PtyPair.h"
#include "ReplyFrame.h"
#include "SendingCardSimulator.h"
#include "SilentWaits.h"
#include "WaitUntil.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSerialPort>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Short enough for quick tests, long enough that a loaded machine answers in time:
// an answer later than replyMs gets its frame sent again.
const SupervisorPeriods fast{1000, 8000, 20};
// The wait for an answer ends only when the test runs it out.
const SupervisorPeriods manual = waitsRunOutByTheTest(fast);
// The cards' own acknowledgement windows are as short as 90 ms; a card behind a
// pty on a loaded machine gets more. Each costs its full length where nothing answers.
const AckWaits patient{1000, 1000, 1000};
const int kDeadlineMs = hangDeadlineMs();

using Reply = SendingCardSimulator::Reply;

// A frame to the sending card at address.
struct AddressedFrame {
    uchar address;
    uchar command;
};

QByteArray frameBytes(uchar command, const QByteArray& payload, int port = 0)
{
    const int payloadLength = payload.size();
    CmdPackage package;
    package.build(command, reinterpret_cast<const uchar*>(payload.constData()), payloadLength,
                  CmdPackage::address(SendingCardSimulator::kAddress, port), 0xFF);
    return QByteArray(reinterpret_cast<const char*>(package.data()), package.length());
}

QByteArray frameBytes(uchar command, int payloadLength)
{
    return frameBytes(command, QByteArray(payloadLength, char(command)));
}

// A serial link on the host end of a pty pair, a sending card on the other.
class SerialLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureCoreApplication();
        if (QStandardPaths::findExecutable("socat").isEmpty())
            GTEST_SKIP() << "socat is missing";
        ASSERT_TRUE(cardLine.isUp()) << cardLine.error().toStdString();
        ASSERT_TRUE(deadLine.isUp()) << deadLine.error().toStdString();
        card = std::make_unique<SendingCardSimulator>(cardLine.deviceEnd());
        ASSERT_TRUE(card->isOpen());
        QObject::connect(card.get(), &SendingCardSimulator::frameReceived, &cardGot, &FrameLog::add);
        makeLink(fast);
    }

    // Com1 does not exist, the card hangs on Com3. Where asked, nothing answers on
    // Com2: the probe waits out its search there, which the other tests need not.
    void makeLink(const SupervisorPeriods& periods, bool silentCom2 = false)
    {
        QMap<int, QString> ports{{1, "/nonexistent/tty"}, {3, cardLine.hostEnd()}};
        if (silentCom2)
            ports.insert(2, deadLine.hostEnd());
        link = std::make_unique<SerialLink>(SerialPortProvider(ports, false), periods, patient);
        // The cards' answers to the probe's searches may come after it: they are not what a test looks at.
        QObject::connect(link->comSend(), &ComSend::sighalApplayPar, &replies, [this](uchar* frame, int length) {
            if (frame[6] != 0x80)
                replies.add(QByteArray(reinterpret_cast<char*>(frame), length));
        });
    }

    // Finds the card and waits until it has seen the search on and off.
    void open()
    {
        link->openCom();
        ASSERT_EQ(link->comSend()->foundPort(), 3);
        QSignalSpy got(&cardGot, &FrameLog::added);
        while (cardGot.frames.size() < 2)
            ASSERT_TRUE(got.wait(kDeadlineMs));
        cardGot.frames.clear();
        replies.frames.clear();
    }

    void queue(const QList<QByteArray>& frames)
    {
        link->setStartPos(0);
        for (const QByteArray& f : frames)
            ASSERT_EQ(link->sendPackage(reinterpret_cast<const uchar*>(f.constData()), uint(f.size()), uchar(f.at(8)), 0, 0), 0);
    }

    void openAndQueue(const QList<QByteArray>& frames)
    {
        open();
        queue(frames);
    }

    void start() { link->comSend()->slotSendPackage(0, 1); }

    // The cards on the line in place of the one card, in that order.
    void putCards(const QList<SendingCardSimulator::Card>& cards)
    {
        card.reset();
        card = std::make_unique<SendingCardSimulator>(cardLine.deviceEnd(), cards);
        ASSERT_TRUE(card->isOpen());
        QObject::connect(card.get(), &SendingCardSimulator::frameReceived, &cardGot, &FrameLog::add);
    }

    // Sending cards at 0, 3 and 7 on the line in place of the one card, in that order.
    void putThreeCards()
    {
        QList<SendingCardSimulator::Card> cards;
        for (uchar address : {uchar(0), uchar(3), uchar(7)}) {
            SendingCardSimulator::Card one;
            one.address = address;
            cards << one;
        }
        putCards(cards);
    }

    // Queues one frame per entry, each to its card, its payload its command byte.
    void queueTo(const QList<AddressedFrame>& batch)
    {
        link->setStartPos(0);
        for (const AddressedFrame& frame : batch) {
            CmdPackage package;
            const uchar payload = frame.command;
            const int length = package.build(frame.command, &payload, 1, frame.address, 0xFF);
            ASSERT_EQ(link->sendPackage(package.data(), uint(length), frame.command, 0, 0), 0);
        }
    }

    // Runs the queued batch to its end, the waits on the frames to the silent cards
    // run out; cardGot then holds what the cards got of it.
    void runToTheEnd(const QList<uchar>& silent)
    {
        QSignalSpy finished(link.get(), &SerialLink::signalProcessFinished);
        cardGot.frames.clear();
        start();
        int handled = 0;
        runOutSilentWaits(
            link->comSend()->supervisor(), [&] { return cardGot.frames; }, handled, [&] { return !finished.isEmpty(); },
            [&](const QByteArray& frame) { return silent.contains(uchar(frame.at(4)) & 0x0F); });
    }

    // Unplugs the adapter and waits until the link has noticed.
    void unplugAndNotice()
    {
        QSignalSpy told(link.get(), &SerialLink::signalInformation);
        card.reset();
        cardLine.unplug();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, kDeadlineMs)) << "the loss is noticed";
        EXPECT_TRUE(told.at(0).at(1).toString().contains("lost")) << told.at(0).at(1).toString().toStdString();
    }

    // The adapter comes back, with a card that answers as reply says.
    void plugInAgain(Reply reply = Reply::Answer)
    {
        ASSERT_TRUE(cardLine.plugIn()) << cardLine.error().toStdString();
        card = std::make_unique<SendingCardSimulator>(cardLine.deviceEnd());
        ASSERT_TRUE(card->isOpen());
        card->setReply(reply);
        QObject::connect(card.get(), &SendingCardSimulator::frameReceived, &cardGot, &FrameLog::add);
        cardGot.frames.clear();
    }

    // Waits until the card has seen count frames.
    void awaitFrames(int count)
    {
        QSignalSpy got(&cardGot, &FrameLog::added);
        while (cardGot.frames.size() < count)
            ASSERT_TRUE(got.wait(kDeadlineMs)) << cardGot.frames.size() << " of " << count;
    }

    // Writes bytes from the card's end of the line and waits until they wait at
    // the host's end, unread: the host's program does not run meanwhile.
    void putUnreadAtTheHost(const QByteArray& bytes)
    {
        const int device = ::open(QFile::encodeName(cardLine.deviceEnd()).constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        ASSERT_GE(device, 0) << std::strerror(errno);
        const ssize_t written = ::write(device, bytes.constData(), size_t(bytes.size()));
        ::close(device);
        ASSERT_EQ(written, bytes.size());
        // A second look at the host's end, which the link holds as its own.
        const int host = ::open(QFile::encodeName(cardLine.hostEnd()).constData(),
                                O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (host < 0 && errno == EBUSY)
            GTEST_SKIP() << "the link holds the line for itself; only root looks at it beside it";
        ASSERT_GE(host, 0) << std::strerror(errno);
        const QDeadlineTimer deadline(kDeadlineMs);
        int waiting = 0;
        while (::ioctl(host, FIONREAD, &waiting) == 0 && waiting < bytes.size() && !deadline.hasExpired()) {
            pollfd readable{host, POLLIN, 0};
            ::poll(&readable, 1, int(deadline.remainingTime()));
        }
        ::close(host);
        ASSERT_EQ(waiting, bytes.size());
    }

    PtyPair cardLine;
    PtyPair deadLine;
    std::unique_ptr<SendingCardSimulator> card;
    std::unique_ptr<SerialLink> link;
    FrameLog cardGot;
    FrameLog replies;
};

TEST_F(SerialLinkTest, ProbeFindsTheAnsweringPort)
{
    makeLink(fast, true);
    link->openCom();
    EXPECT_EQ(link->comSend()->foundPort(), 3);
    EXPECT_TRUE(link->comSend()->isOpen());
    QSignalSpy got(&cardGot, &FrameLog::added);
    while (cardGot.frames.size() < 2)
        ASSERT_TRUE(got.wait(kDeadlineMs));
    // The search on, then off again, to every card.
    for (uchar flag : {0x01, 0x00}) {
        CmdPackage search;
        search.build(0x80, &flag, 1, 0x0F, 0);
        EXPECT_EQ(cardGot.frames.at(flag ? 0 : 1), QByteArray(reinterpret_cast<const char*>(search.data()), search.length()));
    }
    EXPECT_TRUE(cardGot.frames.at(0).startsWith(QByteArray::fromHex("aa880c000f0000008001")));
}

// Card 7 answers the search that found the port only once a search of the
// operator's goes out, ahead of every card's answer to it. Those late answers are
// no answers to that search: each card is found once, in line order, and no
// answer to a search off is handed on. The next search is answered as usual.
TEST_F(SerialLinkTest, LateAnswersToTheProbeAreNoAnswersToTheNextSearch)
{
    QList<SendingCardSimulator::Card> cards;
    for (uchar address : {uchar(0), uchar(3), uchar(7)}) {
        SendingCardSimulator::Card one;
        one.address = address;
        one.answersProbeLate = address == 7;
        cards << one;
    }
    ASSERT_NO_FATAL_FAILURE(putCards(cards));
    QList<int> found;     // the cards whose record was handed on, in order
    QList<int> searchOff; // and whose answer to a search off
    QObject::connect(link->comSend(), &ComSend::sighalApplayPar, &replies, [&](uchar* frame, int length) {
        if (frame[6] == 0x80)
            (length == 9 ? searchOff : found) << (frame[4] & 0x0F);
    });
    open();
    const auto search = [this](uchar flag) {
        CmdPackage package;
        const int length = package.build(0x80, &flag, 1, 0x0F, 0);
        link->setStartPos(0);
        ASSERT_EQ(link->sendPackage(package.data(), uint(length), 0x80, 0, 0), 0);
        start();
    };

    search(0x01);
    ASSERT_TRUE(QTest::qWaitFor([&] { return found.size() >= 3; }, kDeadlineMs)) << found.size();
    EXPECT_EQ(found, (QList<int>{0, 3, 7}));
    EXPECT_EQ(searchOff, QList<int>());

    search(0x00);
    ASSERT_TRUE(QTest::qWaitFor([&] { return searchOff.size() >= 3; }, kDeadlineMs)) << searchOff.size();
    EXPECT_EQ(searchOff, (QList<int>{0, 3, 7}));
    EXPECT_EQ(found.size(), 3);
}

// A card whose answer to the first probe comes late (a busy line or computer) is
// not given up: the next command looks for it again and goes out behind the probe.
TEST_F(SerialLinkTest, ACardThatAnsweredTheFirstProbeLateIsFoundByTheNextCommand)
{
    SendingCardSimulator::Card late;
    late.answersProbeLate = true;
    ASSERT_NO_FATAL_FAILURE(putCards({late}));
    link->openCom();
    ASSERT_EQ(link->comSend()->foundPort(), -1);
    ASSERT_FALSE(link->comSend()->isOpen());

    const QByteArray frame = frameBytes(0x86, 3);
    QSignalSpy finished(link.get(), &SerialLink::signalProcessFinished);
    ASSERT_NO_FATAL_FAILURE(queue({frame}));
    EXPECT_EQ(link->comSend()->foundPort(), 3);
    start();
    ASSERT_TRUE(finished.wait(kDeadlineMs));
    EXPECT_EQ(cardGot.frames.last(), frame);
}

TEST_F(SerialLinkTest, BatchGoesOutOneFramePerAnswerAndFinishes)
{
    const QList<QByteArray> batch{frameBytes(0x85, 3), frameBytes(0x86, 100), frameBytes(0x87, 0)};
    openAndQueue(batch);
    QSignalSpy started(link->comSend(), &ComSend::signalStartTime);
    QSignalSpy finished(link.get(), &SerialLink::signalProcessFinished);
    QSignalSpy failed(link->comSend()->supervisor(), &ReplySupervisor::signalSendErr);
    start();
    ASSERT_TRUE(finished.wait(kDeadlineMs));

    EXPECT_EQ(cardGot.frames, batch);
    ASSERT_EQ(started.count(), 3);
    EXPECT_EQ(started.at(1).at(0).toInt(), batch.at(0).size());
    EXPECT_EQ(started.at(2).at(0).toInt(), batch.at(0).size() + batch.at(1).size());
    EXPECT_EQ(replies.codes(), (QList<uchar>{0x85, 0x86, 0x87}));
    EXPECT_EQ(failed.count(), 0);
}

// While a card firmware update runs on the line only its own frames go out: every
// other road is refused and sends nothing, the port the update uses stays open,
// and the operator is told once. Once the update is over the roads are open again.
TEST_F(SerialLinkTest, OnlyTheFirmwareUpdateSendsWhileItRuns)
{
    card->setReply(Reply::AcknowledgeJoined);
    open();
    QSignalSpy told(link.get(), &SerialLink::signalInformation);
    const QByteArray brightness = frameBytes(0x91, 2);
    const auto* bytes = reinterpret_cast<const uchar*>(brightness.constData());
    const auto length = uint(brightness.size());

    link->setFirmwareUpdateRuns(true);
    EXPECT_EQ(link->sendPackage(bytes, length, 0x91, 1, 0), -1) << "waited for";
    link->setStartPos(0);
    EXPECT_EQ(link->sendPackage(bytes, length, 0x91, 0, 0), -1) << "queued";
    start();
    EXPECT_EQ(link->multiFunction_sendPackage(bytes, length, 0x91, 1, 0), -1);
    EXPECT_EQ(link->sendCommTestPackage(bytes, length, 0x91, 0, 0), -1);
    link->stopFind();
    link->openCom();
    EXPECT_TRUE(link->comSend()->isOpen()) << "the update's port was closed";
    uchar block[4] = {0, 0, 0, 0};
    EXPECT_EQ(link->sendCmdPackage(0xA1, block, int(sizeof block), true, SendingCardSimulator::kAddress, 0, 0xFF),
              0xA1);
    awaitFrames(1);
    EXPECT_EQ(cardGot.commands(), QList<uchar>{0xA1}) << "only the update's block reached the card";
    ASSERT_EQ(told.count(), 1) << "told once";
    EXPECT_TRUE(told.at(0).at(1).toString().contains("firmware update")) << told.at(0).at(1).toString().toStdString();

    link->setFirmwareUpdateRuns(false);
    EXPECT_EQ(link->sendPackage(bytes, length, 0x91, 1, 0), 0x91);
    awaitFrames(2);
    EXPECT_EQ(cardGot.commands(), (QList<uchar>{0xA1, 0x91}));
    EXPECT_EQ(told.count(), 1);

    // The next update's refusal is told again, with nothing tried between the two.
    link->setFirmwareUpdateRuns(true);
    link->setFirmwareUpdateRuns(false);
    link->setFirmwareUpdateRuns(true);
    EXPECT_EQ(link->sendPackage(bytes, length, 0x91, 1, 0), -1);
    EXPECT_EQ(told.count(), 2);
    link->setFirmwareUpdateRuns(false);
}

// The multi-function card window switching the line to its cards while an update
// runs leaves the update's blocks in the sending cards' framing; the line takes
// the window's mode once the update is over.
TEST_F(SerialLinkTest, AModeAskedForWhileTheUpdateRunsIsTakenOnceItEnds)
{
    card->setReply(Reply::AcknowledgeJoined);
    open();
    uchar block[4] = {0, 0, 0, 0};
    link->setFirmwareUpdateRuns(true);
    link->setCurrentCommMode(WorkingAuxCard, CommSerialDirect);
    EXPECT_FALSE(link->comSend()->servesCardDirectly());
    EXPECT_EQ(link->sendCmdPackage(0xA1, block, int(sizeof block), true, SendingCardSimulator::kAddress, 0, 0xFF),
              0xA1);
    awaitFrames(1);
    EXPECT_EQ(cardGot.commands(), QList<uchar>{0xA1}) << "the block went out as the sending cards' own frame";

    link->setFirmwareUpdateRuns(false);
    EXPECT_TRUE(link->comSend()->servesCardDirectly());
}

// A manager that queues more while its batch runs asks for a start again: the
// batch runs on and reaches the new frames; none is written twice. A batch that
// is emptied instead is no longer the one running.
TEST_F(SerialLinkTest, FramesQueuedWhileABatchRunsGoOutBehindItOnce)
{
    const QByteArray first = frameBytes(0x85, 3);
    const QByteArray second = frameBytes(0x86, 3);
    const QByteArray behind = frameBytes(0x91, 2);
    openAndQueue({first, second});
    EXPECT_FALSE(link->isBatchRunning());
    QSignalSpy finished(link.get(), &SerialLink::signalProcessFinished);
    start();
    EXPECT_TRUE(link->isBatchRunning());
    ASSERT_EQ(link->sendPackage(reinterpret_cast<const uchar*>(behind.constData()), uint(behind.size()), 0x91, 0, 0), 0);
    start();
    ASSERT_TRUE(finished.wait(kDeadlineMs));
    EXPECT_EQ(cardGot.frames, (QList<QByteArray>{first, second, behind}));
    EXPECT_FALSE(link->isBatchRunning());

    queue({first});
    start();
    ASSERT_TRUE(link->isBatchRunning());
    link->setStartPos(0);
    EXPECT_FALSE(link->isBatchRunning()) << "emptied, it is given up for what follows";
}

// The adapter is unplugged while a batch waits for its answer, then plugged in
// again: the batch ends as failed and the operator is told, in one message, that
// the line went, that the batch was cut short and what the card did not get;
// nothing is written while the line is away; the next batch finds the card again
// and goes out.
TEST_F(SerialLinkTest, AnUnpluggedLineIsToldAndFoundAgainByTheNextBatch)
{
    card->setReply(Reply::Silent);
    openAndQueue({frameBytes(0x85, 3), frameBytes(0x87, 3)});
    QSignalSpy failed(link->comSend()->supervisor(), &ReplySupervisor::signalSendErr);
    QSignalSpy finished(link.get(), &SerialLink::signalProcessFinished);
    QSignalSpy told(link.get(), &SerialLink::signalInformation);
    start();
    card.reset();
    cardLine.unplug();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, kDeadlineMs)) << "the loss is noticed";
    const QString text = told.at(0).at(1).toString();
    EXPECT_TRUE(text.contains("lost")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("\nThe batch was cut short.\nNot sent to sending card 3: 0x85, 0x87")) << text.toStdString();
    EXPECT_EQ(told.count(), 1);
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(finished.count(), 1) << "the progress window stops waiting at once";
    EXPECT_FALSE(link->comSend()->isOpen());
    const QByteArray second = frameBytes(0x86, 3);
    EXPECT_EQ(link->sendPackage(reinterpret_cast<const uchar*>(second.constData()), uint(second.size()), 0x86, 0, 0), -1)
        << "away, the card is looked for and not found";

    plugInAgain();
    queue({second});
    EXPECT_EQ(link->comSend()->foundPort(), 3);
    start();
    ASSERT_TRUE(finished.wait(kDeadlineMs));
    EXPECT_EQ(payloadsWith(cardGot.frames, 0x80), (QList<QByteArray>{QByteArray(1, 1), QByteArray(1, 0)}))
        << "the probe found the card";
    EXPECT_EQ(cardGot.frames.last(), second);
}

// The loss names the device at the far end of the line: the multi-function card
// when one sits on the port itself, else the sending card.
TEST_F(SerialLinkTest, TheLostLineIsToldOfTheDeviceOnIt)
{
    const struct {
        WorkingMode working;
        CommMode comm;
        const char* device;
    } cases[] = {
        {WorkingSendingCard, CommSerialDirect, "to the sending card"},
        {WorkingAuxCard, CommSerialDirect, "to the multi-function card"},
        {WorkingAuxCard, CommSerialViaSendCard, "to the sending card"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        link->setCurrentCommMode(WorkingSendingCard, CommSerialDirect);
        open();
        link->setCurrentCommMode(c.working, c.comm);
        QSignalSpy told(link.get(), &SerialLink::signalInformation);
        card.reset();
        cardLine.unplug();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, kDeadlineMs)) << "the loss is noticed";
        const QString text = told.at(0).at(1).toString();
        EXPECT_TRUE(text.contains(QLatin1String(c.device))) << text.toStdString();
        ASSERT_NO_FATAL_FAILURE(plugInAgain());
    }
}

// The adapter went while nothing was written: the write of the next batch finds
// the line gone. The batch ends there, failed, without waiting for an answer that
// cannot come, and once the adapter is back the next batch goes out.
TEST_F(SerialLinkTest, ALineFoundGoneByTheWriteEndsItsBatchAtOnce)
{
    openAndQueue({frameBytes(0x85, 3)});
    QSignalSpy failed(link->comSend()->supervisor(), &ReplySupervisor::signalSendErr);
    QSignalSpy finished(link.get(), &SerialLink::signalProcessFinished);
    QSignalSpy told(link.get(), &SerialLink::signalInformation);
    card.reset();
    cardLine.unplug();
    start();
    ASSERT_EQ(told.count(), 1) << "the write noticed the loss";
    EXPECT_TRUE(told.at(0).at(1).toString().contains("lost")) << told.at(0).at(1).toString().toStdString();
    EXPECT_FALSE(link->comSend()->supervisor()->isSupervising()) << "no answer is waited for";
    EXPECT_FALSE(link->isBatchRunning());
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(finished.count(), 1) << "the progress window stops waiting at once";

    plugInAgain();
    const QByteArray second = frameBytes(0x86, 3);
    queue({second});
    start();
    ASSERT_TRUE(finished.wait(kDeadlineMs)) << "the batch after the replug is not held back";
    EXPECT_EQ(cardGot.frames.last(), second);
    EXPECT_EQ(told.count(), 1) << "and nothing more is told";
}

// A write that would block (the line's output buffer is full while the card reads
// slowly) is no lost line: the bytes wait in the port and the next batch goes out.
TEST_F(SerialLinkTest, AFullOutputBufferIsNoLostLine)
{
    open();
    auto* port = link->comSend()->findChild<QSerialPort*>();
    ASSERT_NE(port, nullptr);
    int wouldBlock = 0;
    QObject::connect(port, &QSerialPort::errorOccurred, port, [&wouldBlock](QSerialPort::SerialPortError error) {
        wouldBlock += error == QSerialPort::ResourceError;
    });
    QSignalSpy told(link.get(), &SerialLink::signalInformation);
    // Zeros start no frame; more than the pty holds, written without a read until the
    // kernel's buffers are full (it moves bytes on between writes, so one more write
    // may still find room).
    port->write(QByteArray(1 << 20, '\0'));
    for (int write = 0; write < 1000 && wouldBlock == 0; ++write)
        port->flush();
    ASSERT_GT(wouldBlock, 0) << "the write would have blocked";
    EXPECT_TRUE(link->comSend()->isOpen());
    EXPECT_TRUE(told.isEmpty());

    const QByteArray frame = frameBytes(0x85, 3);
    QSignalSpy finished(link.get(), &SerialLink::signalProcessFinished);
    queue({frame});
    start();
    ASSERT_TRUE(finished.wait(kDeadlineMs));
    EXPECT_EQ(cardGot.frames.last(), frame);
    EXPECT_TRUE(told.isEmpty());
}

// Every road to the card looks for it again after a loss, and what it was asked
// to send goes out whole behind the probe: a waited command, a link test and a
// command to a multi-function card wrapped for the serial line.
TEST_F(SerialLinkTest, EveryRoadLooksForTheCardAgainAfterALoss)
{
    uchar block[16];
    for (int i = 0; i < 16; ++i)
        block[i] = uchar(0x40 + i);
    const QByteArray linkTest = frameBytes(0x9F, QByteArray::fromHex("ff9f8001"));
    const struct {
        const char* road;
        WorkingMode mode;
        std::function<int()> send;
        int result;
        QByteArray sent;      // what the card must get behind the probe
        uchar probeCommand;   // byte 8 of the probe's frames
    } roads[] = {
        {"a waited command", WorkingSendingCard,
         [&] { return link->sendCmdPackage(0xA0, block, 16, true, SendingCardSimulator::kAddress, 0xF, 0xFF); },
         0xA0, frameBytes(0xA0, QByteArray(reinterpret_cast<const char*>(block), 16), 0xF), 0x80},
        {"a link test", WorkingSendingCard,
         [&] {
             return link->sendCommTestPackage(reinterpret_cast<const uchar*>(linkTest.constData()),
                                              uint(linkTest.size()), 0x9F, 0, 0);
         },
         linkTest.size(), linkTest, 0x80},
        {"a multi-function card", WorkingAuxCard,
         [&] { return link->sendCmdPackage(0xC5, block, 2, true, 0x0F, 0, 0); }, 0xC5, QByteArray(), 0xF2},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        link->setCurrentCommMode(road.mode, CommSerialDirect);
        link->openCom();
        ASSERT_EQ(link->comSend()->foundPort(), 3);
        awaitFrames(2);
        unplugAndNotice();
        plugInAgain(Reply::AcknowledgeThenAnswer);

        EXPECT_EQ(road.send(), road.result);
        awaitFrames(3);
        EXPECT_EQ(cardGot.commands().mid(0, 2), (QList<uchar>{road.probeCommand, road.probeCommand}))
            << "the probe, on and off";
        const QByteArray sent = cardGot.frames.at(2);
        if (road.sent.isEmpty()) {
            EXPECT_EQ(uchar(sent.at(11)), 0xC5) << "the wrapped command";
        } else {
            EXPECT_EQ(sent, road.sent);
        }
        link->stopFind();
        card->setReply(Reply::Answer);
        cardGot.frames.clear();
    }
}

// A sending card that does not answer its frame is passed over when a frame to
// another card follows: the rest of the batch goes out without its frames, and
// when the batch ends one message says which cards got all of theirs, names every
// card passed over and lists the commands it did not get. A batch with nothing for
// another card behind the silent one ends there.
TEST_F(SerialLinkTest, ACardThatDoesNotAnswerIsPassedOverAndNamedAtTheEnd)
{
    using Frame = AddressedFrame;
    const QString parameters = "The sending card parameters were not set: the sending card did not answer!";
    const QString brightness = "The brightness was not set: the sending card did not answer!";
    const struct {
        const char* what;
        QList<uchar> silent; // of the cards at 0, 3 and 7
        QList<Frame> batch;
        QList<Frame> line; // what went out, in order
        QString told;
    } rows[] = {
        {"a silent card between two others",
         {3},
         {{0, 0x85}, {3, 0x82}, {3, 0x91}, {0x0F, 0x91}, {7, 0x82}, {7, 0x86}},
         {{0, 0x85}, {3, 0x82}, {3, 0x82}, {3, 0x82}, {3, 0x82}, {3, 0x82}, {0x0F, 0x91}, {7, 0x82}, {7, 0x86}},
         "Sent in full to sending card 0, 7.\n" + parameters
             + " (sending card 3)\nNot sent to sending card 3: 0x82, 0x91\nNot answered by sending card 3: 0x91"},
        {"two silent cards",
         {3, 7},
         {{3, 0x82}, {0, 0x85}, {7, 0x91}, {0, 0x86}},
         {{3, 0x82}, {3, 0x82}, {3, 0x82}, {3, 0x82}, {3, 0x82}, {0, 0x85}, {7, 0x91}, {7, 0x91}, {7, 0x91},
          {7, 0x91}, {7, 0x91}, {0, 0x86}},
         "Sent in full to sending card 0.\n" + parameters + " (sending card 3)\n" + brightness
             + " (sending card 7)\nNot sent to sending card 3: 0x82\nNot sent to sending card 7: 0x91"},
        {"nothing for another card behind the silent one",
         {3},
         {{0, 0x85}, {3, 0x82}, {3, 0x86}},
         {{0, 0x85}, {3, 0x82}, {3, 0x82}, {3, 0x82}, {3, 0x82}, {3, 0x82}},
         "Sent in full to sending card 0.\n" + parameters + " (sending card 3)\nNot sent to sending card 3: 0x82, 0x86"},
        {"a passed-over card, then a silent one that ends the batch",
         {3, 7},
         {{3, 0x82}, {0, 0x85}, {7, 0x91}},
         {{3, 0x82}, {3, 0x82}, {3, 0x82}, {3, 0x82}, {3, 0x82}, {0, 0x85}, {7, 0x91}, {7, 0x91}, {7, 0x91},
          {7, 0x91}, {7, 0x91}},
         "Sent in full to sending card 0.\n" + parameters + " (sending card 3)\n" + brightness
             + " (sending card 7)\nNot sent to sending card 3: 0x82\nNot sent to sending card 7: 0x91"},
        {"a send the silent card did not take is no success",
         {3},
         {{0, 0x8E}, {3, 0x8E}, {7, 0x85}},
         {{0, 0x8E}, {3, 0x8E}, {3, 0x8E}, {3, 0x8E}, {3, 0x8E}, {3, 0x8E}, {7, 0x85}},
         "Sent in full to sending card 0, 7.\nSend Error! (sending card 3)\nNot sent to sending card 3: 0x8E"},
    };
    const auto lineOf = [](const QList<QByteArray>& frames) {
        QList<QPair<int, int>> line;
        for (const QByteArray& frame : frames)
            line << qMakePair(uchar(frame.at(4)) & 0x0F, int(uchar(frame.at(8))));
        return line;
    };
    ASSERT_NO_FATAL_FAILURE(putThreeCards());
    makeLink(manual);
    open();
    const QList<uchar> addresses{0, 3, 7};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        for (int index = 0; index < addresses.size(); ++index)
            card->setReply(index, row.silent.contains(addresses.at(index)) ? Reply::Silent : Reply::Answer);
        ASSERT_NO_FATAL_FAILURE(queueTo(row.batch));
        QSignalSpy failed(link->comSend()->supervisor(), &ReplySupervisor::signalSendErr);
        QSignalSpy finished(link.get(), &SerialLink::signalProcessFinished);
        QSignalSpy told(link.get(), &SerialLink::signalInformation);
        ASSERT_NO_FATAL_FAILURE(runToTheEnd(row.silent));
        QList<QPair<int, int>> line;
        for (const Frame& frame : row.line)
            line << qMakePair(int(frame.address), int(frame.command));
        awaitFrames(row.line.size());
        EXPECT_EQ(lineOf(cardGot.frames), line);
        EXPECT_EQ(failed.count(), row.silent.size()) << "each silent card is given up on once";
        EXPECT_EQ(finished.count(), 1) << "the progress window hides once, at the end";
        QStringList texts;
        for (const QList<QVariant>& message : told)
            texts << message.at(1).toString();
        EXPECT_EQ(texts, QStringList{row.told});
    }
}

// Where the sending cards 0, 3 and 7 are listed, a frame to every card waits for
// each of them: with card 3 silent it goes out five times, then the batch goes on
// without card 3, named in the one account: its own frames as not sent, the
// frames to every card as not answered; the brightness bar's command among them
// handed on. With no list (or card 3 not listed), the first answer is enough, as
// it was.
TEST_F(SerialLinkTest, AFrameToEveryCardIsAnsweredByEachListedCard)
{
    using Frame = AddressedFrame;
    const struct {
        const char* what;
        QList<int> listed;
        QList<Frame> batch;
        QList<Frame> line;
        QStringList told;
        QList<int> missed; // handed on at the batch's end
    } rows[] = {
        {"a brightness to every card",
         {0, 3, 7},
         {{0x0F, 0x91}},
         {{0x0F, 0x91}, {0x0F, 0x91}, {0x0F, 0x91}, {0x0F, 0x91}, {0x0F, 0x91}},
         {"Sent in full to sending card 0, 7.\nNot answered by sending card 3: 0x91"},
         {0x91}},
        {"frames to every card around card 3's own",
         {0, 3, 7},
         {{0x0F, 0x88}, {3, 0x82}, {0, 0x85}, {0x0F, 0x87}, {7, 0x8E}},
         {{0x0F, 0x88}, {0x0F, 0x88}, {0x0F, 0x88}, {0x0F, 0x88}, {0x0F, 0x88}, {0, 0x85}, {0x0F, 0x87}, {7, 0x8E}},
         {"Sent in full to sending card 0, 7.\nNot sent to sending card 3: 0x82\nNot answered by sending card 3: 0x88, "
          "0x87"},
         {0x82, 0x88, 0x87}},
        {"no list: any answer", {}, {{0x0F, 0x91}}, {{0x0F, 0x91}}, {}, {}},
        {"the silent card not listed", {0, 7}, {{0x0F, 0x91}}, {{0x0F, 0x91}}, {}, {}},
    };
    qRegisterMetaType<QList<int>>();
    ASSERT_NO_FATAL_FAILURE(putThreeCards());
    makeLink(manual);
    open();
    card->setReply(1, Reply::Silent);
    ComSendManager* supervisor = link->comSend()->supervisor();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        supervisor->setListedCards(row.listed);
        ASSERT_NO_FATAL_FAILURE(queueTo(row.batch));
        QSignalSpy told(link.get(), &SerialLink::signalInformation);
        QSignalSpy ended(link->comSend(), &ComSend::signalBatchEnded);
        QSignalSpy finished(link.get(), &SerialLink::signalProcessFinished);
        cardGot.frames.clear();
        replies.frames.clear();
        start();
        // A frame to every card runs out its wait once cards 0 and 7 answered it, while
        // it waits for card 3.
        int handled = 0;
        QMap<int, int> answersAwaited;
        const auto answersTo = [this](int command) {
            return int(std::count_if(replies.frames.cbegin(), replies.frames.cend(),
                                     [command](const QByteArray& reply) { return uchar(reply.at(6)) == command; }));
        };
        runOutSilentWaits(
            supervisor, [&] { return cardGot.frames; }, handled, [&] { return !finished.isEmpty(); },
            [&](const QByteArray& frame) {
                const int to = uchar(frame.at(4)) & 0x0F;
                if (to != 0x0F)
                    return to == 3;
                const int command = uchar(frame.at(8));
                const int awaited = answersAwaited[command] += 2;
                EXPECT_TRUE(QTest::qWaitFor([&] { return answersTo(command) >= awaited; }, kDeadlineMs));
                // Still on this frame, card 3 alone unheard.
                return supervisor->unheardCards() == QList<int>{3};
            });
        QList<QPair<int, int>> line;
        for (const Frame& frame : row.line)
            line << qMakePair(int(frame.address), int(frame.command));
        ASSERT_NO_FATAL_FAILURE(awaitFrames(row.line.size()));
        QList<QPair<int, int>> got;
        for (const QByteArray& frame : cardGot.frames)
            got << qMakePair(uchar(frame.at(4)) & 0x0F, int(uchar(frame.at(8))));
        EXPECT_EQ(got, line);
        QStringList texts;
        for (const QList<QVariant>& message : told)
            texts << message.at(1).toString();
        EXPECT_EQ(texts, row.told);
        // (With no list, the second card's answer comes after the end and ends it again.)
        ASSERT_GE(ended.count(), 1);
        EXPECT_EQ(ended.at(0).at(0).value<QList<int>>(), row.missed);
    }
}

// Cards 0 and 7 acknowledge a frame to every card and answer it, card 3 stays
// silent: the acknowledgements stop the re-sends (a second frame would start the
// work anew at cards 0 and 7), the wait runs out once, and the batch ends naming
// card 3 alone.
TEST_F(SerialLinkTest, AnAcknowledgedFrameToEveryCardIsNotSentAgainWhileACardIsAwaited)
{
    qRegisterMetaType<QList<int>>();
    ASSERT_NO_FATAL_FAILURE(putThreeCards());
    makeLink(manual);
    open();
    card->setReply(0, Reply::AcknowledgeThenAnswer);
    card->setReply(1, Reply::Silent);
    card->setReply(2, Reply::AcknowledgeThenAnswer);
    ComSendManager* supervisor = link->comSend()->supervisor();
    supervisor->setListedCards({0, 3, 7});
    ASSERT_NO_FATAL_FAILURE(queueTo({{0x0F, 0x91}}));
    QSignalSpy told(link.get(), &SerialLink::signalInformation);
    QSignalSpy ended(link->comSend(), &ComSend::signalBatchEnded);
    cardGot.frames.clear();
    replies.frames.clear();
    start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return replies.frames.size() >= 4; }, kDeadlineMs))
        << "two acknowledgements and two answers";
    ASSERT_EQ(supervisor->unheardCards(), QList<int>{3});
    supervisor->runOutWait();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ended.isEmpty(); }, kDeadlineMs));
    EXPECT_EQ(cardGot.frames.size(), 1) << "sent once";
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.at(0).at(1).toString(), "Sent in full to sending card 0, 7.\nNot answered by sending card 3: 0x91");
    EXPECT_EQ(ended.at(0).at(0).value<QList<int>>(), QList<int>{0x91});
}

// Card 3 does not answer its own frame and is passed over; the frames to every
// card behind it still go out on the line to it too. Where it answers them after
// all, the account names only its own frame, and the brightness 0x91 is not among
// what the batch missed; where it stays silent, they are named as not answered by
// it, not as unsent.
TEST_F(SerialLinkTest, FramesToEveryCardPastAPassedOverCardAreNamedOnlyWhereItDidNotAnswer)
{
    const QString parameters = "The sending card parameters were not set: the sending card did not answer!";
    const QString ownFrame = "Sent in full to sending card 0, 7.\n" + parameters
                             + " (sending card 3)\nNot sent to sending card 3: 0x82";
    const struct {
        const char* what;
        bool wakes; // card 3 answers from the frame after its own on
        QString told;
        bool brightnessMissed;
    } rows[] = {
        {"card 3 answers the frames to every card", true, ownFrame, false},
        {"card 3 stays silent", false, ownFrame + "\nNot answered by sending card 3: 0x88, 0x91", true},
    };
    qRegisterMetaType<QList<int>>();
    ASSERT_NO_FATAL_FAILURE(putThreeCards());
    makeLink(manual);
    open();
    ComSendManager* supervisor = link->comSend()->supervisor();
    supervisor->setListedCards({0, 3, 7});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        card->setReply(1, Reply::Silent);
        ASSERT_NO_FATAL_FAILURE(queueTo({{3, 0x82}, {0x0F, 0x88}, {0, 0x85}, {0x0F, 0x91}}));
        QSignalSpy told(link.get(), &SerialLink::signalInformation);
        QSignalSpy ended(link->comSend(), &ComSend::signalBatchEnded);
        QSignalSpy finished(link.get(), &SerialLink::signalProcessFinished);
        cardGot.frames.clear();
        start();
        int handled = 0;
        int toCard3 = 0;
        runOutSilentWaits(
            supervisor, [&] { return cardGot.frames; }, handled, [&] { return !finished.isEmpty(); },
            [&](const QByteArray& frame) {
                if ((uchar(frame.at(4)) & 0x0F) != 3)
                    return false;
                // The last send of its own frame is in: it answers what comes after.
                if (++toCard3 == ReplySupervisor::kMaxResends + 1 && row.wakes)
                    card->setReply(1, Reply::Answer);
                return true;
            });
        ASSERT_NO_FATAL_FAILURE(awaitFrames(ReplySupervisor::kMaxResends + 4));
        EXPECT_EQ(cardGot.frames.size(), ReplySupervisor::kMaxResends + 4) << "nothing sent again past card 3";
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told.at(0).at(1).toString(), row.told);
        ASSERT_EQ(ended.size(), 1);
        EXPECT_EQ(ended.at(0).at(0).value<QList<int>>().contains(0x91), row.brightnessMissed);
    }
}

// The sending cards at 0 and 2 acknowledge the end of a search and send nothing
// more, which is all a card owes it: the batch ends without a word of failure,
// to the operator or to a quiet batch's caller.
TEST_F(SerialLinkTest, AnEndOfSearchTheCardsOnlyAcknowledgedIsNoFailure)
{
    QList<SendingCardSimulator::Card> cards;
    for (uchar address : {uchar(0), uchar(2)}) {
        SendingCardSimulator::Card one;
        one.address = address;
        one.acknowledgesSearchOffOnly = true;
        cards << one;
    }
    ASSERT_NO_FATAL_FAILURE(putCards(cards));
    open();
    for (bool quiet : {false, true}) {
        SCOPED_TRACE(quiet ? "quiet" : "the operator's");
        link->comSend()->supervisor()->setQuiet(quiet);
        QSignalSpy finished(link.get(), &SerialLink::signalProcessFinished);
        QSignalSpy told(link.get(), &SerialLink::signalInformation);
        QSignalSpy failed(link->comSend(), &ComSend::signalBatchFailed);
        cardGot.frames.clear();
        CmdPackage searchOff;
        const uchar off = 0x00;
        const int length = searchOff.build(0x80, &off, 1, CmdPackage::address(0x0F, 0), 0);
        link->setStartPos(0);
        ASSERT_EQ(link->sendPackage(searchOff.data(), uint(length), 0x80, 0, 0), 0);
        start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, kDeadlineMs)) << "the batch does not end";
        QCoreApplication::processEvents();
        EXPECT_FALSE(payloadsWith(cardGot.frames, 0x80).isEmpty());
        for (const QByteArray& payload : payloadsWith(cardGot.frames, 0x80))
            EXPECT_EQ(payload, QByteArray(1, 0)) << "only the end of the search went out";
        EXPECT_EQ(told.count(), 0) << (told.isEmpty() ? "" : told.at(0).at(1).toString().toStdString());
        EXPECT_EQ(failed.count(), 0) << (failed.isEmpty() ? "" : failed.at(0).at(0).toString().toStdString());
    }
}

// Every batch ends with one signal that says how it went, and its account is
// told where someone hears it: the operator's in a message, a quiet batch's to
// its caller, an unattended batch's to the log. A batch in which a card missed
// frames never signals success. A line lost in the middle of a batch is told with
// it: the operator in the link's message, and an unattended batch's loss goes to
// the log once and to its caller, never into a message.
TEST_F(SerialLinkTest, EveryKindOfBatchEndsWithOneTrueAccount)
{
    enum class Kind { Operator, Quiet, Unattended };
    const QString account = "Sent in full to sending card 0, 7.\n"
                            "The sending card parameters were not set: the sending card did not answer! "
                            "(sending card 3)\nNot sent to sending card 3: 0x82, 0x8E";
    const QString lost = "The connection to the sending card was lost. "
                         "Plug it in again: the next command looks for the card.";
    // The line goes while card 3 is silent to the second frame.
    const QString cutShort = "The batch was cut short.\nNot sent to sending card 0: 0x8E\n"
                             "Not sent to sending card 3: 0x82, 0x8E\nNot sent to sending card 7: 0x82, 0x8E";
    const struct {
        const char* what;
        Kind kind;
        bool threeSilent;
        bool lineLost;
        QStringList told; // in messages
        int sent;         // success signals
        QStringList failed;
        bool logged;
    } rows[] = {
        {"the operator's, all answer", Kind::Operator, false, false, {"Send Succeed!"}, 0, {}, false},
        {"the operator's, card 3 silent", Kind::Operator, true, false, {account}, 0, {}, false},
        {"the operator's, the line lost", Kind::Operator, true, true, {lost + "\n" + cutShort}, 0, {}, false},
        {"quiet, all answer", Kind::Quiet, false, false, {}, 1, {}, false},
        {"quiet, card 3 silent", Kind::Quiet, true, false, {}, 0, {account}, false},
        {"quiet, the line lost", Kind::Quiet, true, true, {lost}, 0, {cutShort}, false},
        {"unattended, all answer", Kind::Unattended, false, false, {}, 1, {}, false},
        {"unattended, card 3 silent", Kind::Unattended, true, false, {}, 0, {account}, true},
        {"unattended, the line lost", Kind::Unattended, true, true, {}, 0, {lost + "\n" + cutShort}, true},
    };
    const QList<AddressedFrame> batch{{0, 0x82}, {3, 0x82}, {7, 0x82}, {0, 0x8E}, {3, 0x8E}, {7, 0x8E}};
    // Unplugs the adapter while card 3 keeps the batch waiting, and plugs the cards in again.
    const auto cutTheLine = [this] {
        QSignalSpy finished(link.get(), &SerialLink::signalProcessFinished);
        cardGot.frames.clear();
        start();
        ASSERT_NO_FATAL_FAILURE(awaitFrames(2));
        card.reset();
        cardLine.unplug();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, kDeadlineMs)) << "the loss is noticed";
        ASSERT_TRUE(cardLine.plugIn()) << cardLine.error().toStdString();
        ASSERT_NO_FATAL_FAILURE(putThreeCards());
    };
    ASSERT_NO_FATAL_FAILURE(putThreeCards());
    makeLink(manual);
    open();
    ComSendManager* supervisor = link->comSend()->supervisor();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        card->setReply(1, row.threeSilent ? Reply::Silent : Reply::Answer);
        supervisor->setQuiet(row.kind == Kind::Quiet);
        ASSERT_NO_FATAL_FAILURE(queueTo(batch));
        QSignalSpy told(link.get(), &SerialLink::signalInformation);
        QSignalSpy sent(link->comSend(), &ComSend::signalSendOK);
        QSignalSpy failed(link->comSend(), &ComSend::signalBatchFailed);
        MessageLog log;
        link->setUnattended(row.kind == Kind::Unattended);
        if (row.lineLost)
            ASSERT_NO_FATAL_FAILURE(cutTheLine());
        else
            ASSERT_NO_FATAL_FAILURE(runToTheEnd(row.threeSilent ? QList<uchar>{3} : QList<uchar>{}));
        link->setUnattended(false);
        QStringList texts;
        for (const QList<QVariant>& message : told)
            texts << message.at(1).toString();
        EXPECT_EQ(texts, row.told);
        EXPECT_EQ(sent.count(), row.sent);
        QStringList accounts;
        for (const QList<QVariant>& account : failed)
            accounts << account.at(0).toString();
        EXPECT_EQ(accounts, row.failed) << accounts.join(" | ").toStdString();
        EXPECT_EQ(log.lines().filter("Not sent to sending card 3").size(), row.logged ? 1 : 0)
            << log.lines().join("\n").toStdString();
        EXPECT_EQ(log.lines().filter("was lost").size(), row.lineLost && row.logged ? 1 : 0)
            << log.lines().join("\n").toStdString();
    }
}

class UnansweredTest : public SerialLinkTest, public ::testing::WithParamInterface<Reply> {};

// A corrupt answer is dropped by the link: to the supervisor it is no answer.
TEST_P(UnansweredTest, CardGetsTheFrameFiveTimesThenTheError)
{
    card->setReply(GetParam());
    // A corrupt answer must have come and been dropped before the frame goes again:
    // its wait runs out in real time.
    const bool silent = GetParam() == Reply::Silent;
    if (silent)
        makeLink(manual);
    openAndQueue({frameBytes(0x85, 3), frameBytes(0x86, 3)});
    QSignalSpy failed(link->comSend()->supervisor(), &ReplySupervisor::signalSendErr);
    QSignalSpy finished(link.get(), &SerialLink::signalProcessFinished);
    QSignalSpy told(link.get(), &SerialLink::signalInformation);
    start();
    if (silent) {
        int handled = 0;
        runOutSilentWaits(link->comSend()->supervisor(), [&] { return cardGot.frames; }, handled,
                          [&] { return !failed.isEmpty(); });
    } else {
        ASSERT_TRUE(failed.wait(kDeadlineMs));
    }
    EXPECT_EQ(failed.at(0).at(0).toInt(), 0x85);
    EXPECT_EQ(finished.count(), 1) << "the progress window hides";
    ASSERT_EQ(told.count(), 1) << "the operator is told";
    EXPECT_EQ(told.at(0).at(1).toString(), "Send Error! (sending card 3)\nNot sent to sending card 3: 0x85, 0x86")
        << "the card is named with what it did not get";

    // Whatever was still on its way: the card saw the first frame, five times, and never the second.
    QSignalSpy got(&cardGot, &FrameLog::added);
    while (cardGot.frames.size() < 5)
        ASSERT_TRUE(got.wait(kDeadlineMs));
    EXPECT_EQ(cardGot.commands(), (QList<uchar>{0x85, 0x85, 0x85, 0x85, 0x85}));
    EXPECT_TRUE(replies.frames.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(SilentOrCorrupt, UnansweredTest, ::testing::Values(Reply::Silent, Reply::Corrupt),
                         [](const ::testing::TestParamInfo<Reply>& info) {
                             return std::string(info.param == Reply::Silent ? "Silent" : "Corrupt");
                         });

// Every batch given up is accounted for but the searches and link tests, whose
// findings show what answered, in words that say what failed: told to the
// operator, or handed to the caller of a quiet batch.
TEST(ComSendManagerTest, TellsEveryFailedBatchTheOperatorWaitsOnWhatFailed)
{
    ensureCoreApplication();
    const struct {
        int cmd;
        int mode;
        bool quiet;
        const char* account; // null: none
        int address = 0x0F;  // the frame's address byte: every card
    } rows[] = {
        {0x8E, 1, false, "Send Error!"},
        {0x8E, 1, true, "Send Error!"},
        {0x8C, 0, false, "Send Error!"},
        {0x8F, 1, false, "Save Error!"},
        {0x81, 1, false, "Read back Error!"},
        {0x91, 0, false, "The brightness was not set: the sending card did not answer!"},
        {0x96, 0, false, "The screen was not switched on or off: the sending card did not answer!"},
        {0x88, 0, false, "The colour order was not set: the sending card did not answer!"},
        {0x88, 0, true, "The colour order was not set: the sending card did not answer!"},
        // A frame to one card names it.
        {0x82, 0, false,
         "The sending card parameters were not set: the sending card did not answer! (sending card 0)", 0xF0},
        {0x8E, 1, false, "Send Error! (sending card 7)", 0x17},
        {0x80, 1, false, nullptr},
        {0x80, 1, true, nullptr},
        {0x9F, 1, false, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << row.cmd << " quiet " << row.quiet);
        ComSendManager supervisor(SupervisorPeriods{1, 1000, 1});
        supervisor.setQuiet(row.quiet);
        QSignalSpy told(&supervisor, &ReplySupervisor::signalInformation);
        QSignalSpy handed(&supervisor, &ReplySupervisor::signalBatchFailed);
        QSignalSpy failed(&supervisor, &ReplySupervisor::signalSendErr);
        supervisor.slotStartTime(0, 12, 10000, row.cmd, row.mode, row.address);
        while (failed.isEmpty())
            ASSERT_TRUE(failed.wait(kDeadlineMs));
        QSignalSpy& heard = row.quiet ? handed : told;
        EXPECT_EQ((row.quiet ? told : handed).count(), 0) << "one place";
        ASSERT_EQ(heard.count(), row.account ? 1 : 0);
        if (row.account) {
            EXPECT_EQ(heard.at(0).last().toString(), row.account);
        }
    }
}

// A send whose closing frame was answered went through, also when a command
// queued behind it then gets no answer: one account reports the send, then what
// failed. A quiet batch's caller gets that account, and no success.
TEST(ComSendManagerTest, ACommandFailingBehindAnAnsweredSendLeavesTheSendReported)
{
    ensureCoreApplication();
    const QString account = "Sent in full to sending card 3.\n"
                            "The brightness was not set: the sending card did not answer!";
    for (const bool quiet : {false, true}) {
        SCOPED_TRACE(quiet ? "quiet" : "told");
        ComSendManager supervisor(SupervisorPeriods{1, 1000, 1});
        supervisor.setQuiet(quiet);
        QSignalSpy told(&supervisor, &ReplySupervisor::signalInformation);
        QSignalSpy sent(&supervisor, &ReplySupervisor::signalSendOK);
        QSignalSpy handed(&supervisor, &ReplySupervisor::signalBatchFailed);
        QSignalSpy failed(&supervisor, &ReplySupervisor::signalSendErr);
        supervisor.slotStartTime(0, 12, 10000, 0x8E, 1, 0xF3);
        supervisor.slotReceEnter(0x8E, 1, 11, 0x03);
        supervisor.slotStartTime(12, 13, 10000, 0x91, 0, 0xFF);
        while (failed.isEmpty())
            ASSERT_TRUE(failed.wait(kDeadlineMs));
        QStringList texts;
        for (const QList<QVariant>& message : told)
            texts << message.at(1).toString();
        QStringList accounts;
        for (const QList<QVariant>& message : handed)
            accounts << message.at(0).toString();
        EXPECT_EQ(sent.count(), 0);
        EXPECT_EQ(texts, quiet ? QStringList() : QStringList{account});
        EXPECT_EQ(accounts, quiet ? QStringList{account} : QStringList());
    }
}

// The player's commands come with no operator waiting in this program: their
// batches show no progress and a failure is logged, never put up in a box. A
// batch started after them is the operator's again.
TEST(ComSendManagerTest, BatchesStartedForThePlayerAreLoggedNotTold)
{
    ensureCoreApplication();
    ComSendManager supervisor(SupervisorPeriods{1, 1000, 1});
    QSignalSpy told(&supervisor, &ReplySupervisor::signalInformation);
    QSignalSpy progress(&supervisor, &ReplySupervisor::signalProcessRatio);
    QSignalSpy failed(&supervisor, &ReplySupervisor::signalSendErr);
    QSignalSpy finished(&supervisor, &ReplySupervisor::signalProcessFinished);
    MessageLog log;
    supervisor.setUnattended(true);
    supervisor.slotStartTime(0, 13, 10000, 0x91, 0, 0xFF);
    supervisor.setUnattended(false);
    supervisor.slotReceEnter(0x91, 0, 11, 0x03);
    supervisor.slotStartTime(13, 13, 10000, 0x96, 0, 0xFF);
    ASSERT_TRUE(failed.wait(kDeadlineMs));
    EXPECT_EQ(progress.count(), 0) << "no wait is shown";
    EXPECT_EQ(told.count(), 0);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(log.mentions("0x96")) << log.lines().join("\n").toStdString();

    supervisor.slotStartTime(0, 13, 10000, 0x91, 0, 0xFF);
    ASSERT_TRUE(failed.wait(kDeadlineMs));
    EXPECT_EQ(progress.count(), 1) << "the operator's batch shows its wait";
    EXPECT_EQ(told.count(), 1);
}

TEST_F(SerialLinkTest, SplitAndJoinedRepliesAreAllDelivered)
{
    open();
    for (Reply reply : {Reply::Split, Reply::AcknowledgeJoined}) {
        card->setReply(reply);
        queue({frameBytes(0x85, 3), frameBytes(0x86, 200)});
        replies.frames.clear();
        cardGot.frames.clear();
        QSignalSpy finished(link.get(), &SerialLink::signalProcessFinished);
        start();
        ASSERT_TRUE(finished.wait(kDeadlineMs));
        if (reply == Reply::Split)
            EXPECT_EQ(replies.codes(), (QList<uchar>{0x85, 0x86}));
        else
            EXPECT_EQ(replies.codes(), (QList<uchar>{0x98, 0x85, 0x98, 0x86}));
        for (const QByteArray& f : replies.frames)
            EXPECT_EQ(replies.frames.count(f), 1);
        EXPECT_EQ(cardGot.commands(), (QList<uchar>{0x85, 0x86}));
    }
}

TEST_F(SerialLinkTest, ShortAnswersToTheReceivingCardSearchMoveTheBatchOn)
{
    card->setReply(Reply::Short);
    const QByteArray search = frameBytes(0x81, QByteArray(1, 2)); // mode 2
    openAndQueue({search, search});
    QSignalSpy finished(link.get(), &SerialLink::signalProcessFinished);
    QSignalSpy failed(link->comSend()->supervisor(), &ReplySupervisor::signalSendErr);
    start();
    ASSERT_TRUE(finished.wait(kDeadlineMs));
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(cardGot.frames, (QList<QByteArray>{search, search})) << "each frame went out once";
    ASSERT_EQ(replies.frames.size(), 2);
    for (const QByteArray& reply : replies.frames)
        EXPECT_EQ(reply, shortReplyFrame(SendingCardSimulator::kAddress, 0x81));
}

TEST_F(SerialLinkTest, AcknowledgedCommandIsWaitedForAndNotResent)
{
    card->setReply(Reply::AcknowledgeThenAnswer);
    card->setAnswerDelayMs(2 * fast.replyMs);
    openAndQueue({frameBytes(0x8E, 3)});
    QSignalSpy finished(link.get(), &SerialLink::signalProcessFinished);
    QSignalSpy told(link.get(), &SerialLink::signalInformation);
    start();
    ASSERT_TRUE(finished.wait(kDeadlineMs));
    EXPECT_EQ(cardGot.commands(), (QList<uchar>{0x8E}));
    EXPECT_EQ(replies.codes(), (QList<uchar>{0x98, 0x8E}));
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.at(0).at(1).toString(), "Send Succeed!");
}

TEST_F(SerialLinkTest, SynchronousCommandReturnsWhenAcknowledged)
{
    card->setReply(Reply::AcknowledgeThenAnswer);
    open();
    uchar block[16] = {};
    EXPECT_EQ(link->sendCmdPackage(0xA0, block, sizeof block, true, SendingCardSimulator::kAddress, 0xF, 0xFF), 0xA0);
    // Addressed to another card: the acknowledgement is not its answer.
    EXPECT_EQ(link->sendCmdPackage(0xA0, block, sizeof block, true, 0x05, 0xF, 0xFF), -1);
}

// An acknowledgement on the line when the wait for it has run out (the program's
// thread came back late on a busy machine) counts: the command is written once
// and succeeds. The wait here runs out as it begins.
TEST_F(SerialLinkTest, AnAcknowledgementThereWhenTheWaitRunsOutCounts)
{
    const QMap<int, QString> ports{{3, cardLine.hostEnd()}};
    link = std::make_unique<SerialLink>(SerialPortProvider(ports, false), fast, AckWaits{patient.searchMs, 0, 0});
    QObject::connect(link->comSend(), &ComSend::sighalApplayPar, &replies, [this](uchar* frame, int length) {
        replies.add(QByteArray(reinterpret_cast<char*>(frame), length));
    });
    ASSERT_NO_FATAL_FAILURE(open());
    // The card's answer to a frame of its own comes after all it said before:
    // then nothing of the search is left on the way to the host.
    const auto roundTrip = [this](uchar command) {
        const int before = replies.frames.size();
        const QByteArray frame = frameBytes(command, 1);
        link->comSend()->writeAndWaitAck(reinterpret_cast<const uchar*>(frame.constData()), frame.size(), command, false);
        return QTest::qWaitFor([&] { return replies.frames.size() > before; }, kDeadlineMs);
    };
    ASSERT_TRUE(roundTrip(0x86));
    card->setReply(Reply::Silent);
    const QByteArray acknowledgement = replyFrame(SendingCardSimulator::kAddress, 0x98, 0xA0, QByteArray(2, 0));
    ASSERT_NO_FATAL_FAILURE(putUnreadAtTheHost(acknowledgement));
    if (IsSkipped())
        return;

    uchar block[16] = {};
    EXPECT_EQ(link->sendCmdPackage(0xA0, block, sizeof block, true, SendingCardSimulator::kAddress, 0xF, 0xFF), 0xA0);
    card->setReply(Reply::Answer);
    ASSERT_TRUE(roundTrip(0x87));
    EXPECT_EQ(cardGot.commands().count(0xA0), 1);
}

TEST_F(SerialLinkTest, MultiFunctionCardIsProbedAndAddressedInTheWrap)
{
    link->setCurrentCommMode(WorkingAuxCard, CommSerialDirect);
    link->openCom();
    ASSERT_EQ(link->comSend()->foundPort(), 3);
    QSignalSpy got(&cardGot, &FrameLog::added);
    while (cardGot.frames.size() < 2)
        ASSERT_TRUE(got.wait(kDeadlineMs));
    const QByteArray probe = cardGot.frames.at(0);
    EXPECT_EQ(probe.size(), 22 + 2);
    EXPECT_TRUE(probe.startsWith(QByteArray::fromHex("aa8818000f000001f20100c10000ffffffffffffc101")));

    uchar empty = 0;
    EXPECT_EQ(link->sendCmdPackage(0xC5, &empty, 0, true, 0x0F, 0, 0), 0xC5);
    while (cardGot.frames.size() < 3)
        ASSERT_TRUE(got.wait(kDeadlineMs));
    EXPECT_EQ(cardGot.frames.at(2).size(), 22);
    EXPECT_EQ(uchar(cardGot.frames.at(2).at(11)), 0xC5);
}

// A multi-function card's reply still on the line when a waited command goes out
// (a late answer to the probe's search) answers an earlier frame: the command
// waits for its own answer, and that answer is not handed on afterwards as one
// to the frames that follow.
TEST_F(SerialLinkTest, AMultiFunctionReplyLeftOnTheLineIsNoAcknowledgementOfTheNextCommand)
{
    link->setCurrentCommMode(WorkingAuxCard, CommSerialDirect);
    ASSERT_NO_FATAL_FAILURE(open());
    const QByteArray lateSearchAnswer = replyFrame(SendingCardSimulator::kAddress, 0xC0, 0xC1, QByteArray(2, 1));
    ASSERT_NO_FATAL_FAILURE(putUnreadAtTheHost(lateSearchAnswer));
    if (IsSkipped())
        return;

    uchar empty = 0;
    EXPECT_EQ(link->sendCmdPackage(0xC5, &empty, 0, true, 0x0F, 0, 0), 0xC5);
    // The card answers in order: once the answer to a frame sent after it is
    // handed on, any answer to the waited command would have been too.
    EXPECT_EQ(link->sendCmdPackage(0xC6, &empty, 0, false, 0x0F, 0, 0), 22);
    ASSERT_TRUE(QTest::qWaitFor([&] { return replies.bytesAt(7).contains(0xC6); }, kDeadlineMs));
    EXPECT_EQ(replies.bytesAt(7), QList<uchar>{0xC6});
}

TEST_F(SerialLinkTest, AModePairWithoutFramingSendsNothing)
{
    card->setReply(Reply::AcknowledgeThenAnswer);
    open();
    uchar payload[2] = {1, 2};
    for (bool sync : {false, true}) {
        link->setCurrentCommMode(WorkingAuxCard, CommNetwork);
        EXPECT_EQ(link->sendCmdPackage(0x85, payload, 2, sync, 0x0F, 0, 0), 0);
        link->setCurrentCommMode(WorkingRawEthernet, CommSerialDirect);
        EXPECT_EQ(link->sendCmdPackage(0x85, payload, 2, sync, 0x0F, 0, 0), 0);
    }
    // Whatever reaches the card now comes after what went before.
    link->setCurrentCommMode(WorkingSendingCard, CommSerialDirect);
    ASSERT_EQ(link->sendCmdPackage(0x86, payload, 2, true, 0x0F, 0, 0), 0x86);
    QSignalSpy got(&cardGot, &FrameLog::added);
    while (cardGot.frames.isEmpty())
        ASSERT_TRUE(got.wait(kDeadlineMs));
    EXPECT_EQ(cardGot.commands(), (QList<uchar>{0x86}));
}

// A port never opened is looked for by the first command, as a lost one is: the
// card found, the frame goes out. A port closed on purpose sends nothing.
TEST_F(SerialLinkTest, APortNeverOpenedIsLookedForByTheFirstCommand)
{
    card->setReply(Reply::Answer);
    const QByteArray f = frameBytes(0x85, 3);
    EXPECT_EQ(link->sendPackage(reinterpret_cast<const uchar*>(f.constData()), uint(f.size()), 0x85, 0, 0), 0);
    EXPECT_EQ(link->comSend()->foundPort(), 3);
    link->stopFind();
    EXPECT_FALSE(link->comSend()->isOpen());
    EXPECT_EQ(link->sendPackage(reinterpret_cast<const uchar*>(f.constData()), uint(f.size()), 0x85, 0, 0), -1);
    EXPECT_EQ(link->sendPackage(reinterpret_cast<const uchar*>(f.constData()), uint(f.size()), 0x85, 1, 0), -1);
}

// No card on any port: each command looks again and sends nothing. The player's
// commands log it once, which tells the operator nothing: his first command, before
// or after theirs, tells him once. Once he was told, nothing more is logged.
TEST_F(SerialLinkTest, NoCardForCommandsWhereNoPortWasOpenedIsToldOnce)
{
    const QByteArray f = frameBytes(0x85, 3);
    const auto send = [&](uchar wait) {
        return link->sendPackage(reinterpret_cast<const uchar*>(f.constData()), uint(f.size()), 0x85, wait, 0);
    };
    const auto playersSends = [&] {
        link->setUnattended(true);
        EXPECT_EQ(send(0), -1);
        EXPECT_EQ(send(1), -1);
        link->setUnattended(false);
    };
    const QString none = "No sending card answered on any serial port: nothing was sent.";
    for (bool playerFirst : {false, true}) {
        SCOPED_TRACE(playerFirst ? "the player's commands first" : "the operator's first");
        // Com1 does not exist, nothing answers on Com2.
        link = std::make_unique<SerialLink>(
            SerialPortProvider(QMap<int, QString>{{1, "/nonexistent/tty"}, {2, deadLine.hostEnd()}}, false), fast,
            patient);
        QSignalSpy told(link.get(), &SerialLink::signalInformation);
        MessageLog log;
        if (playerFirst) {
            playersSends();
            EXPECT_EQ(told.count(), 0) << "the player's commands are told";
            EXPECT_EQ(log.lines().filter(none).size(), 1) << log.lines().join("\n").toStdString();
        }
        EXPECT_EQ(send(0), -1);
        EXPECT_EQ(send(1), -1);
        EXPECT_EQ(send(0), -1);
        playersSends();
        QStringList texts;
        for (const QList<QVariant>& message : told)
            texts << message.at(1).toString();
        EXPECT_EQ(texts, QStringList{none});
        EXPECT_EQ(log.lines().filter(none).size(), playerFirst ? 2 : 1) << log.lines().join("\n").toStdString();
    }
    makeLink(fast);
    EXPECT_EQ(send(0), 0) << "a card on a port: found, the frame queued";
}

// The adapter unplugged during the player's batch: the loss goes to the log alone.
// The operator's next command, which finds no card, tells him once.
TEST_F(SerialLinkTest, ALossThePlayersBatchMetIsToldAtTheOperatorsNextCommand)
{
    card->setReply(Reply::Silent);
    openAndQueue({frameBytes(0x85, 3)});
    QSignalSpy finished(link.get(), &SerialLink::signalProcessFinished);
    QSignalSpy told(link.get(), &SerialLink::signalInformation);
    link->setUnattended(true);
    start();
    link->setUnattended(false);
    card.reset();
    cardLine.unplug();
    ASSERT_TRUE(finished.wait(kDeadlineMs)) << "the loss is noticed";
    EXPECT_EQ(told.count(), 0) << "the player's batch is told";

    const QByteArray f = frameBytes(0x86, 3);
    for (int command = 0; command < 2; ++command)
        EXPECT_EQ(link->sendPackage(reinterpret_cast<const uchar*>(f.constData()), uint(f.size()), 0x86, 0, 0), -1);
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.at(0).at(1).toString(), "No sending card answered on any serial port: nothing was sent.");
}

} // namespace
