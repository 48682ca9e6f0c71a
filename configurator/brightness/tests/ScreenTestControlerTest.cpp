/*
 * Plays the player's end of the local link with a real server, then runs the screen test
 * controller against it. The link must be up before a test starts, because the last check reads
 * the frame that arrives when the test ends.
 */
#include "InterprocessCommunication.h"
#include "LocalServer.h"
#include "PlayerLinkFrame.h"
#include "ScreenTestControler.h"

#include "TestApplication.h"
#include "WaitUntil.h"

#include <QLocalSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ScreenTestControlerTest, KeepsTheFirstRectangleAndTellsThePlayerWhenATestEnds)
{
    ensureApplication();
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    localsocket::LocalServer player;
    ASSERT_TRUE(player.listenOn("LedScreenServer"));
    InterprocessCommunication::instance()->waitForServer();
    ASSERT_TRUE(waitUntil([&player] { return player.hasPendingConnections(); }));
    QLocalSocket* link = player.nextPendingConnection();

    ScreenTestControler* tests = ScreenTestControler::instance();
    tests->setTestRects({QRect(10, 20, 320, 240), QRect(0, 0, 64, 32)});
    EXPECT_EQ(tests->testRect(), QRect(10, 20, 320, 240));
    // Number 6 is refused: nothing starts, and runningTest stays at -1, its value when no test
    // runs.
    tests->startTest(6);
    EXPECT_EQ(tests->runningTest(), -1);
    tests->startTest(4);
    EXPECT_EQ(tests->runningTest(), 4);
    tests->testEnded();
    EXPECT_EQ(tests->runningTest(), -1);
    // Bytes may arrive in pieces, so a whole frame is awaited. It must also be the first thing on
    // the link.
    ASSERT_TRUE(waitUntil([link] { return link->bytesAvailable() >= PlayerLinkFrame::kSize; }));
    EXPECT_EQ(link->read(PlayerLinkFrame::kSize), PlayerLinkFrame::testFinished());

    ScreenTestControler::destroyInstance();
    InterprocessCommunication::destroyInstance();
}
