#pragma once

#include "AuxBoard.h"
#include "CentralHub.h"
#include "FrameLog.h"
#include "MultiFunctionCardSimulator.h"
#include "PtyPair.h"
#include "SerialLink.h"

#include <QLabel>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The hub's card manager bound to a serial link whose far end (a pty pair) holds
// simulated multi-function cards, directly or behind sending cards.
class CardLineFixture : public ::testing::Test {
protected:
    using Card = MultiFunctionCardSimulator::Card;
    // Where a command's code and payload sit in the serial wrap a card gets.
    static constexpr int kWrapMark = 8;
    static constexpr int kWrappedCommand = 11;
    static constexpr int kWrappedPayload = 20;

    void SetUp() override
    {
        if (QStandardPaths::findExecutable("socat").isEmpty())
            GTEST_SKIP() << "socat is missing";
        ASSERT_TRUE(line.isUp()) << line.error().toStdString();
        ASSERT_TRUE(documents.isValid());
        CentralHub::setDocumentsFolder(documents.path());
        // The hub's own serial link finds the line as port 2.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, documents.path());
        QSettings().setValue(QStringLiteral("SerialPorts/Com2"), line.hostEnd());
        CentralHub* hub = CentralHub::instance();
        hub->initFuncCardManager();
        board = hub->getMultiFuncCardManager();
        ASSERT_NE(board, nullptr);
        link = std::make_unique<SerialLink>(SerialPortProvider({{2, line.hostEnd()}}, false),
                                            SupervisorPeriods{60000, 120000, 1000}, AckWaits{1000, 1000, 1000});
    }

    void TearDown() override
    {
        sim.reset();
        CentralHub::destroyInstance();
        CentralHub::setDocumentsFolder(QString());
        link.reset();
    }

    // Binds the test's link in commMode and puts cards on the line; the card
    // manager talks to the first card.
    void startCards(CommMode commMode, const QList<Card>& cards, const QList<uchar>& sendCards = {})
    {
        board->setCurrentCommModeByLoad(WorkingAuxCard, commMode);
        board->setupCommunicationInterface(link.get());
        board->setCurrentCommMode(WorkingAuxCard, commMode);
        if (!cards.isEmpty())
            board->setFuncCardMac(cards.first().mac.data());
        putOnLine(cards, sendCards);
    }

    // Cards on the line for the hub's own serial link, which the windows bind.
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
    static bool waitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, 15000); }
    QList<uchar> commands() const { return cardGot.bytesAt(kWrappedCommand); }

    PtyPair line;
    QTemporaryDir documents;
    AuxBoard* board = nullptr;
    std::unique_ptr<SerialLink> link;
    std::unique_ptr<MultiFunctionCardSimulator> sim;
    FrameLog cardGot;
};
