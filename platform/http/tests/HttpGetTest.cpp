/*
 * Exercises HttpGet against a local server on its own thread, which can answer while the test
 * blocks in get. Tests set the server's answers first, then call get and check the body, and some
 * also check the targets the server noted.
 */
#include "HttpGet.h"
#include "LocalHttpServer.h"
#include "TestApplication.h"
#include "WaitUntil.h"

#include <QElapsedTimer>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <thread>

namespace {

class HttpGetTest : public ::testing::Test {
protected:
    HttpGetTest() { ensureApplication(); }

    QUrl at(const QString& target) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server.port()).arg(target));
    }

    LocalHttpServer server;
};

TEST_F(HttpGetTest, ReturnsTheBodyOfAnAnsweredTargetAndNothingForOthers)
{
    ASSERT_NE(server.port(), 0);
    server.setAnswer("/a/b?x=1", "{\"msg\":\"ok\"}");
    EXPECT_EQ(HttpGet().get(at("/a/b?x=1")), QByteArray("{\"msg\":\"ok\"}"));
    EXPECT_TRUE(HttpGet().get(at("/a/b?x=2")).isEmpty()); // 404
    EXPECT_EQ(server.targets(), QStringList({"/a/b?x=1", "/a/b?x=2"}));
}

TEST_F(HttpGetTest, AnswersCallersOnThreadsWithoutAnEventLoop)
{
    server.setAnswer("/t", "body");
    // Each result is written by one thread and read only after its join, so no lock is needed.
    QByteArray first, second;
    std::thread a([&] { first = HttpGet().get(at("/t")); });
    std::thread b([&] { second = HttpGet().get(at("/t")); });
    a.join();
    b.join();
    EXPECT_EQ(first, QByteArray("body"));
    EXPECT_EQ(second, QByteArray("body"));
}

TEST_F(HttpGetTest, GivesUpOnAServerThatNeverAnswersAtTheTimeLimit)
{
    server.setSilent(true);
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(HttpGet(300).get(at("/slow")).isEmpty());
    // A coarse Qt timer may fire up to 5 percent early, at 285 ms for a limit of 300, so the lower
    // bound leaves some room.
    EXPECT_GE(timer.elapsed(), 250);
    EXPECT_LT(timer.elapsed(), hangDeadlineMs()) << "it waited as if there were no limit";
    EXPECT_EQ(server.targets(), QStringList({"/slow"}));
}

TEST_F(HttpGetTest, RefusesABodyOverTheLimit)
{
    server.setAnswer("/big", QByteArray(5000, 'x'));
    EXPECT_TRUE(HttpGet(5000, 4096).get(at("/big")).isEmpty());
    // The limit is inclusive: 5000 bytes pass a limit of 5000, while the same body is refused at
    // 4096.
    EXPECT_EQ(HttpGet(5000, 5000).get(at("/big")).size(), 5000);
}

TEST_F(HttpGetTest, NothingFromAClosedPortOrAnotherScheme)
{
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    // Port 0 lets the system pick a free port; once the probe closes, its number serves as one
    // with no listener.
    const quint16 closedPort = probe.serverPort();
    probe.close();
    EXPECT_TRUE(HttpGet().get(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort))).isEmpty());
    // Refused by the scheme check before any request is made, so get returns without waiting.
    EXPECT_TRUE(HttpGet().get(QUrl("file:///etc/hostname")).isEmpty());
}

} // namespace
