#include "BrighManage.h"
#include "Calibrex.h"
#include "CentralHub.h"
#include "HubSendingCardLine.h"
#include "MessageLog.h"
#include "RecordingDialogs.h"
#include "RecvCardCommands.h"
#include "TransmitterDeck.h"
#include "WaitUntil.h"

#include <QApplication>
#include <QEventLoop>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

const int kCardDeadlineMs = hangDeadlineMs();
using RecvCardCommands::kBrightness;
using RecvCardCommands::kScreenPower;
using RecvCardCommands::kShutDownBack;

// The controller on sending cards: the hub's serial transport on one end of a
// pty pair, a simulated sending card on the other; what the card got is logged.
class CalibrexOnTheSerialLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString unavailable = line.unavailableReason();
        if (!unavailable.isEmpty())
            GTEST_SKIP() << unavailable.toStdString();
        ASSERT_TRUE(documents.isValid());
        CentralHub::setDocumentsFolder(documents.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, documents.path());
        ASSERT_TRUE(line.connectHub());
        controller = Calibrex::instance();
        CentralHub* hub = CentralHub::instance();
        hub->setWorkingMode(WorkingSendingCard, CommSerialDirect);
        TransmitterDeck* deck = hub->getTransmitterDeck();
        deck->findSendCard(0);
        ASSERT_TRUE(QTest::qWaitFor([deck] { return deck->getSendCardList() && deck->getSendCardList()->size() == 1; },
                                    kCardDeadlineMs));
    }

    void TearDown() override
    {
        Calibrex::destroyInstance();
        CentralHub::setDocumentsFolder(QString());
    }

    QList<QByteArray> payloadsOf(uchar command) const { return line.payloadsOf(command); }

    bool cardGotA(uchar command) const
    {
        return QTest::qWaitFor([&] { return !payloadsOf(command).isEmpty(); }, kCardDeadlineMs);
    }

    HubSendingCardLine line;
    QTemporaryDir documents;
    Calibrex* controller = nullptr;
};

// A brightness sent after each command marks the end of what the command put on the line.
TEST_F(CalibrexOnTheSerialLine, ScreenPowerCommandsActOnlyOnTheirOwnValue)
{
    const struct {
        const char* name;
        std::function<void(Calibrex&)> command;
        QList<QByteArray> power;
    } cases[] = {
        {"0x1D with 0 switches off", [](Calibrex& c) { c.readCloseDevice(0); }, {QByteArray::fromHex("0002")}},
        {"0x1D with 1", [](Calibrex& c) { c.readCloseDevice(1); }, {}},
        {"0x1C with 1 switches on", [](Calibrex& c) { c.readOpenDevice(1); }, {QByteArray::fromHex("0001")}},
        {"0x1C with 0", [](Calibrex& c) { c.readOpenDevice(0); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        line.got.frames.clear();
        c.command(*controller);
        controller->readBrightness(40);
        ASSERT_TRUE(cardGotA(kBrightness));
        EXPECT_EQ(payloadsOf(kScreenPower), c.power);
        EXPECT_EQ(payloadsOf(kBrightness), QList<QByteArray>{QByteArray::fromHex("0028")});
    }
}

TEST_F(CalibrexOnTheSerialLine, TwoBrightnessCommandsLeaveOneHiddenBrightnessWindow)
{
    controller->readBrightness(40);
    controller->readBrightness(80);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<BrighManage*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<BrighManage*>(widget))
            windows << window;
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows.first(), controller->brightnessWindow());
    EXPECT_FALSE(windows.first()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([this] { return payloadsOf(kBrightness).size() == 2; }, kCardDeadlineMs));
    EXPECT_EQ(payloadsOf(kBrightness).last(), QByteArray::fromHex("0050"));
}

// The card falls silent and the supervisor gives up soon.
class CalibrexOnASilentLine : public CalibrexOnTheSerialLine {
protected:
    void SetUp() override
    {
        line.periods = SupervisorPeriods{50, 100, 10};
        CalibrexOnTheSerialLine::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CentralHub::instance()->setDialogs(&boxes);
        line.cards()->setReply(SendingCardSimulator::Reply::Silent);
    }

    dialogs::RecordingDialogs boxes;
};

// Nobody waits in this program on what the player asks for: no wait is shown and
// a card that does not answer is logged, not put up in a box over the player.
// The operator's own command is told.
TEST_F(CalibrexOnASilentLine, ThePlayersCommandsShowNoWaitAndAreLoggedNotTold)
{
    SerialLink* link = CentralHub::instance()->getSerialLink();
    QSignalSpy progress(link, &SerialLink::signalProcessRatio);
    QSignalSpy failed(link->comSend()->supervisor(), &ReplySupervisor::signalSendErr);
    MessageLog log;
    const std::function<void(Calibrex&)> commands[] = {
        [](Calibrex& c) { c.readBrightness(40); },
        [](Calibrex& c) { c.readOpenDevice(1); },
        [](Calibrex& c) { c.readCloseDevice(0); },
    };
    for (const auto& command : commands) {
        failed.clear();
        command(*controller);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !failed.isEmpty(); }, kCardDeadlineMs));
    }
    EXPECT_EQ(progress.count(), 0);
    EXPECT_EQ(boxes.shown.size(), 0) << "no box";
    EXPECT_TRUE(log.mentions("0x91")) << log.lines().join("\n").toStdString();
    EXPECT_TRUE(log.mentions("0x96"));

    failed.clear();
    CentralHub::instance()->getLedScreenBase()->setBrightness(50);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !failed.isEmpty(); }, kCardDeadlineMs));
    EXPECT_EQ(progress.count(), 1) << "the operator's command shows its wait";
    // Told after the step of the transport that gave up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.isEmpty(); }, kCardDeadlineMs));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown.first().text,
              "The brightness was not set: the sending card did not answer!\nNot sent to the sending cards: 0x91");
}

// The quit request ends the event loop with 0 once the card has the close-display choice.
TEST_F(CalibrexOnTheSerialLine, TheQuitRequestSendsTheCloseDisplayChoiceThenEndsTheLoop)
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [this] { controller->readOpenUI(3); });
    QTimer::singleShot(kCardDeadlineMs, &loop, [&loop] { loop.exit(1); });
    EXPECT_EQ(loop.exec(), 0);
    ASSERT_TRUE(cardGotA(kShutDownBack));
    // Screen 0, value 1; the card's answer is no acknowledgement, so the frame may be sent again.
    for (const QByteArray& payload : payloadsOf(kShutDownBack))
        EXPECT_EQ(payload, QByteArray::fromHex("0001"));
}

} // namespace
