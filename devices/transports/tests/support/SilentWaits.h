#pragma once

#include "ReplySupervisor.h"
#include "WaitUntil.h"

#include <QByteArray>
#include <QList>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

// A silent peer costs its frame's wait for an answer five times over. Where a test
// means a peer to be silent, the wait ends only when the test runs it out, as soon
// as the peer has the frame; answering peers are never waited out.

// periods, with a wait for an answer that ends only when the test runs it out.
inline SupervisorPeriods waitsRunOutByTheTest(SupervisorPeriods periods)
{
    periods.replyMs = 24 * 3600 * 1000;
    return periods;
}

// Runs out supervisor's wait on each frame the silent peer got (frames(), of which
// the first handled were run out before) that silentTo holds, until done() holds.
inline void runOutSilentWaits(
    ReplySupervisor* supervisor, const std::function<QList<QByteArray>()>& frames, int& handled,
    const std::function<bool()>& done,
    const std::function<bool(const QByteArray&)>& silentTo = [](const QByteArray&) { return true; })
{
    while (!done()) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return done() || frames().size() > handled; }, hangDeadlineMs()))
            << handled << " frames of the silent peer";
        for (const QList<QByteArray> got = frames(); handled < got.size(); ++handled) {
            if (silentTo(got.at(handled)))
                supervisor->runOutWait();
        }
    }
}
