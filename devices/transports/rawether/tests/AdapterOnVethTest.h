#pragma once

#include "PcapAdapter.h"
#include "RawTestSupport.h"
#include "RawVethLink.h"

#include <gtest/gtest.h>

// A capture adapter open on the local end of a veth pair in a namespace of the
// test's own; the peer socket listens and sends on the other end.
class AdapterOnVethTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        prepareRawTest();
        if (!link.unavailableReason().isEmpty())
            GTEST_SKIP() << link.unavailableReason().toStdString();
        ASSERT_TRUE(link.error().isEmpty()) << link.error().toStdString();
        ASSERT_EQ(adapter.open(link.localInterface()), 0);
    }

    RawVethLink link;
    PcapAdapter adapter;
};
