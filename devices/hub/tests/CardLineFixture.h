#pragma once

#include "AuxBoard.h"
#include "CentralHub.h"
#include "FrameLog.h"
#include "MultiFunctionCardSimulator.h"
#include "PtyPair.h"
#include "RawEtherLink.h"
#include "SerialLink.h"
#include "WaitUntil.h"

#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The hub's card manager and a serial line whose far end (a pty pair) holds
// simulated multi-function cards, directly or behind sending cards. The hub's
// own serial link and the test's link both reach the line as port 2 only.
class CardLineFixture : public ::testing::Test {
protected:
    using Card = MultiFunctionCardSimulator::Card;
    // Where a command's code and payload sit in the serial wrap a card gets.
    static constexpr int kWrapMark = 8;
    static constexpr int kWrappedCommand = 11;
    static constexpr int kWrappedPayload = 20;
    static inline const int kDeadlineMs = hangDeadlineMs();

    void SetUp() override
    {
        if (QStandardPaths::findExecutable("socat").isEmpty())
            GTEST_SKIP() << "socat is missing";
        ASSERT_TRUE(line.isUp()) << line.error().toStdString();
        ASSERT_TRUE(documents.isValid());
        CentralHub::setDocumentsFolder(documents.path());
        CentralHub::TransportMakers makers;
        makers.serial = [this] { return lineLink(); };
        makers.rawEther = rawEtherMaker;
        CentralHub::setTransportMakers(makers);
        CentralHub* hub = CentralHub::instance();
        hub->initFuncCardManager();
        board = hub->getMultiFuncCardManager();
        ASSERT_NE(board, nullptr);
        link = lineLink();
    }

    void TearDown() override
    {
        sim.reset();
        CentralHub::destroyInstance();
        CentralHub::setTransportMakers({});
        CentralHub::setDocumentsFolder(QString());
        link.reset();
    }

    // No re-sends within a test.
    std::unique_ptr<SerialLink> lineLink() const
    {
        return std::make_unique<SerialLink>(SerialPortProvider({{2, line.hostEnd()}}, false),
                                            SupervisorPeriods{60000, 120000, 1000}, ackWaits);
    }

    // The card manager talks over the test's link in commMode.
    void bindTestLink(CommMode commMode)
    {
        board->setCurrentCommModeByLoad(WorkingAuxCard, commMode);
        board->setupCommunicationInterface(link.get());
        board->setCurrentCommMode(WorkingAuxCard, commMode);
    }

    // Binds the test's link and puts cards on the line; the manager talks to the first card.
    void startCards(CommMode commMode, const QList<Card>& cards, const QList<uchar>& sendCards = {})
    {
        bindTestLink(commMode);
        if (!cards.isEmpty())
            board->setFuncCardMac(cards.first().mac.data());
        putOnLine(cards, sendCards);
    }

    // Cards on the line, for whichever link is bound.
    void putOnLine(const QList<Card>& cards, const QList<uchar>& sendCards = {})
    {
        sim = std::make_unique<MultiFunctionCardSimulator>(line.deviceEnd(), cards, sendCards);
        ASSERT_TRUE(sim->isOpen());
        // Only commands to cards: the link looks for the card's port with searches of its own.
        QObject::connect(sim.get(), &MultiFunctionCardSimulator::frameReceived, &cardGot, [this](const QByteArray& frame) {
            if (frame.size() > kWrappedPayload && uchar(frame.at(kWrapMark)) == 0xF2
                && uchar(frame.at(kWrappedCommand)) != FindMulFuncCard)
                cardGot.add(frame);
        });
    }

    static bool showsPicture(const QLabel* label, const QString& picture)
    {
        return label->pixmap(Qt::ReturnByValue).toImage() == QPixmap(picture).toImage();
    }
    static bool waitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, kDeadlineMs); }
    bool waitForFrames(int count) const
    {
        return waitFor([&] { return cardGot.frames.size() >= count; });
    }
    QList<uchar> commands() const { return cardGot.bytesAt(kWrappedCommand); }
    // Command and payload of frame number frame the cards got, in hex.
    QByteArray payloadHex(int frame, int length) const
    {
        return cardGot.frames.at(frame).mid(kWrappedPayload, length).toHex();
    }

    // Patient, for a busy machine; derived fixtures whose cards never answer
    // shorten them before SetUp.
    AckWaits ackWaits{1000, 1000, 1000};
    // How the hub makes its raw-Ethernet link; empty: on the system's adapters.
    // Derived fixtures set it before SetUp.
    std::function<std::unique_ptr<RawEtherLink>()> rawEtherMaker;
    PtyPair line;
    QTemporaryDir documents;
    AuxBoard* board = nullptr;
    std::unique_ptr<SerialLink> link;
    std::unique_ptr<MultiFunctionCardSimulator> sim;
    FrameLog cardGot;
};
