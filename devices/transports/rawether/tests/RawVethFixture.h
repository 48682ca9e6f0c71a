#pragma once

#include "RawTestSupport.h"
#include "RawVethLink.h"

#include <gtest/gtest.h>

#include <memory>

// A test beside a quiet raw-Ethernet link of its own, skipped cleanly where the
// link cannot be made (not root). A derived SetUp calls this one first and
// returns when IsSkipped() or HasFatalFailure().
class RawVethFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        prepareRawTest();
        veth = std::make_unique<RawVethLink>();
        if (!veth->unavailableReason().isEmpty())
            GTEST_SKIP() << veth->unavailableReason().toStdString();
        ASSERT_TRUE(veth->error().isEmpty()) << veth->error().toStdString();
    }

    std::unique_ptr<RawVethLink> veth;
};
