#pragma once

#include "TestApplication.h"
#include "VethTestbed.h"

#include <gtest/gtest.h>

#include <memory>

// A test that runs beside a fresh veth pair between two namespaces of its own.
// Skipped cleanly where namespaces can't be made (not root); a derived SetUp
// calls this one first and returns when IsSkipped() or HasFatalFailure().
class VethFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureCoreApplication();
        const QString reason = VethTestbed::unavailableReason();
        if (!reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
        bed = std::make_unique<VethTestbed>();
        ASSERT_TRUE(bed->isUp()) << bed->error().toStdString();
    }

    std::unique_ptr<VethTestbed> bed;
};
