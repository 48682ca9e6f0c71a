#pragma once

#include "NetnsScope.h"
#include "PlayerBoxSimulator.h"
#include "VethFixture.h"

#include <QHostAddress>

#include <memory>
#include <optional>

// Two simulated player boxes (PlayerBoxSimulator::twoBoxesAt) at the far end of a
// fresh veth pair, at the peer's address and at second; the test runs in the
// local end's namespace. A derived SetUp calls this one first and returns when
// IsSkipped() or HasFatalFailure().
class TwoPlayerBoxesOnVeth : public VethFixture {
protected:
    void SetUp() override
    {
        VethFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(bed->addPeerAddress(second));
        boxes = PlayerBoxSimulator::madeIn(bed->peerNamespace(),
                                           PlayerBoxSimulator::twoBoxesAt(bed->peerAddress(), second));
        ASSERT_NE(boxes, nullptr);
        inLocal.emplace(bed->localNamespace());
        ASSERT_TRUE(inLocal->entered());
    }

    void TearDown() override { inLocal.reset(); }

    // The address of box i as text.
    QString host(int i) const { return (i == 0 ? bed->peerAddress() : second).toString(); }

    const QHostAddress second{QStringLiteral("192.0.2.3")};
    std::unique_ptr<PlayerBoxSimulator> boxes;
    std::optional<NetnsScope> inLocal;
};
