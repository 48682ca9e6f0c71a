/*
 * Checks how the link starts the checker and sends it the language, with a local server in the
 * checker's place. The link gets three callbacks, asking whether the checker runs, ending it and
 * starting it, so the tests start no real process. Connections and bytes arrive through the event
 * loop, hence the waits before each read.
 */
#include "CheckerLink.h"
#include "LocalServer.h"
#include "TemporaryRuntimeDir.h"
#include "TestApplication.h"
#include "WaitUntil.h"

#include <QLocalSocket>
#include <QTimer>

#include <gtest/gtest.h>

TEST(CheckerLink, StartsTheCheckerAndTellsItTheLanguage)
{
    ensureApplication();
    TemporaryRuntimeDir runtime;
    {
        localsocket::LocalServer checker;
        ASSERT_TRUE(checker.listenOn(CheckerLink::kServerName));
        bool running = false;
        int kills = 0;
        int starts = 0;
        CheckerLink link({[&] { return running; }, [&] { ++kills; }, [&] { ++starts; }});

        link.startToolsCheck(0);
        EXPECT_EQ(kills, 1) << "a checker without its key is ended first";
        ASSERT_TRUE(waitUntil([&] { return checker.hasPendingConnections(); }));
        QLocalSocket* player = checker.nextPendingConnection();
        ASSERT_TRUE(waitUntil([&] { return player->bytesAvailable() >= 4; }));
        // The message is 0x12, the language number and two zero bytes: language 1 gives 12 01 00
        // 00. The length is given because the text would otherwise end at its first zero byte.
        EXPECT_EQ(player->readAll(), QByteArray("\x12\x00\x00\x00", 4));

        running = true;
        link.startToolsCheck(1);
        EXPECT_EQ(kills, 1) << "a running checker is not ended";
        EXPECT_EQ(starts, 2) << "and the program starts once more";
        ASSERT_TRUE(waitUntil([&] { return player->bytesAvailable() >= 4; }));
        // Read from the same socket as before, so the second message must come over the first
        // connection.
        EXPECT_EQ(player->readAll(), QByteArray("\x12\x01\x00\x00", 4));
    }
}

TEST(CheckerLink, TellsTheLanguageToACheckerThatListensOnlyAfterItsStart)
{
    ensureApplication();
    TemporaryRuntimeDir runtime;
    localsocket::LocalServer checker;
    // As the program: it builds its window first and listens afterwards.
    CheckerLink link({[] { return false; }, [] {}, [&] {
        // The server listens only 300 ms after the start callback, so a single immediate attempt
        // to connect would find nobody; the link has to deliver the language later.
        QTimer::singleShot(300, [&] { ASSERT_TRUE(checker.listenOn(CheckerLink::kServerName)); });
    }});

    link.startToolsCheck(0);
    ASSERT_TRUE(waitUntil([&] { return checker.hasPendingConnections(); }));
    QLocalSocket* player = checker.nextPendingConnection();
    ASSERT_TRUE(waitUntil([&] { return player->bytesAvailable() >= 4; }));
    EXPECT_EQ(player->readAll(), QByteArray("\x12\x00\x00\x00", 4));
}
