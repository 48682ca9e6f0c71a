#pragma once

#include "UserDesktop.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// A system test at the desktop of a user whose home is a fresh folder: the desktop
// is open before each case, and a machine that cannot have one skips the case.
class UserDesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString reason = UserDesktop::unavailableReason();
        if (!reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
        ASSERT_TRUE(home.isValid());
        const QString failure = desktop.open(home.path());
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    }

    QTemporaryDir home;
    UserDesktop desktop;
};
