#pragma once

#include <QtGlobal>

#include <gtest/gtest.h>

#include <sched.h>
#include <unistd.h>

// The cluster dialogs search the local networks for player boxes: a test binary
// that opens them moves into a network namespace of its own first, where there
// are none. Without root it stays where it is, and isolated() is true only where
// ctest's launcher has put it in one already (ORVEXA_OWN_NETWORK).
class IsolatedNetwork : public ::testing::Environment {
public:
    void SetUp() override
    {
        isolatedFlag() = (geteuid() == 0 && unshare(CLONE_NEWNET) == 0)
            || !qEnvironmentVariableIsEmpty("ORVEXA_OWN_NETWORK");
    }
    static bool isolated() { return isolatedFlag(); }

private:
    static bool& isolatedFlag()
    {
        static bool flag = false;
        return flag;
    }
};
