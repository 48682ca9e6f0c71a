#pragma once

#include "HubOnRawVethFixture.h"
#include "RawEtherCardSimulator.h"
#include "RecvGPara.h"
#include "WaitUntil.h"

#include <QImage>
#include <QList>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <memory>

// The hub in working mode 0 beside a veth pair (HubOnRawVethFixture), one receiving
// card simulated at the far end. Pictures are offered to the transport every
// millisecond so that queued commands leave at once. A derived SetUp calls this one
// first and returns when IsSkipped() or HasFatalFailure(); a derived TearDown ends
// what it made first, then calls this one.
class HubWithRawCardFixture : public HubOnRawVethFixture {
protected:
    void SetUp() override
    {
        HubOnRawVethFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        manager->setIsGigoNet(false); // the pump below offers the pictures
        cards = std::make_unique<RawEtherCardSimulator>(veth->peer(), QList<RawEtherCardSimulator::Card>{{}});
        QObject::connect(&pump, &QTimer::timeout, [this] { link->slotSendScreenImage(&none); });
        pump.start(1);
    }

    void TearDown() override
    {
        pump.stop();
        cards.reset();
        HubOnRawVethFixture::TearDown();
    }

    // The register blocks the card got, once there are atLeast.
    QList<recv_g_para_t> registerBlocks(int atLeast) const
    {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return cards->blocksOf(RawEtherCardSimulator::kRegisterBlock).size() >= atLeast; },
            hangDeadlineMs()));
        QList<recv_g_para_t> blocks;
        for (const QByteArray& bytes : cards->blocksOf(RawEtherCardSimulator::kRegisterBlock)) {
            recv_g_para_t block{};
            std::memcpy(block.bytes, bytes.constData(), size_t(bytes.size()));
            blocks.append(block);
        }
        return blocks;
    }

    std::unique_ptr<RawEtherCardSimulator> cards;
    QTimer pump;
    QImage none;
};
