#include "ConfiguratorLink.h"
#include "ConfiguratorPeer.h"
#include "ForeignPeer.h"
#include "LinkRecords.h"
#include "LocalSocketPath.h"
#include "MessageLog.h"
#include "TemporaryRuntimeDir.h"
#include "TestApplication.h"
#include "WaitUntil.h"

#include <QLocalSocket>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ConfiguratorLinkFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        ASSERT_TRUE(runtime.isValid());
        // The peers here are this test's own sockets: its process stands for the service.
        link = std::make_unique<ConfiguratorLink>(ConfiguratorLink::Hooks{
            [this] { return running; }, [this] { ++starts; },
            [this](const process::ProcessHandle& peer) {
                return peersAreTheService && peer.pid() == QCoreApplication::applicationPid();
            }});
        link->startConfigurator();
    }

    QByteArray language(quint16 id) const { return LinkRecords::withValue(LinkRecords::kLanguage, id); }

    TemporaryRuntimeDir runtime;
    bool running = true;
    // Whether the next peers are the service, or another process of the user.
    bool peersAreTheService = true;
    int starts = 0;
    std::unique_ptr<ConfiguratorLink> link;
};

TEST_F(ConfiguratorLinkFixture, CommandsBeforeTheConnectionAreLostAndAConnectionIsAskedForItsVersion)
{
    EXPECT_EQ(starts, 1);
    link->send(language(1));

    ConfiguratorPeer configurator;
    ASSERT_TRUE(waitUntil([&] { return link->isConnected(); }));
    link->send(language(2));
    ASSERT_TRUE(configurator.waitForRecords(2));
    const QList<QByteArray> records = configurator.records();
    ASSERT_EQ(records.size(), 2) << "the early command is not queued";
    EXPECT_EQ(records.at(0), LinkRecords::withValue(LinkRecords::kVersionRequest, 1));
    EXPECT_EQ(records.at(1), language(2));
}

// The peer's process, held from its connection: the player ends its own service by it.
TEST_F(ConfiguratorLinkFixture, TheLinkHoldsTheProcessOfItsLatestConnection)
{
    EXPECT_FALSE(link->service().isValid());
    ConfiguratorPeer configurator;
    ASSERT_TRUE(waitUntil([&] { return link->isConnected(); }));
    EXPECT_EQ(link->service().pid(), QCoreApplication::applicationPid());
    const process::ProcessHandle service = link->takeService();
    EXPECT_EQ(service.pid(), QCoreApplication::applicationPid());
    EXPECT_FALSE(service.hasEnded());
    EXPECT_FALSE(link->service().isValid()) << "handed over";
}

TEST_F(ConfiguratorLinkFixture, RecordsFromTheConnectionComeOutWholeWhateverTheirCode)
{
    QSignalSpy received(link.get(), &ConfiguratorLink::recordReceived);
    ConfiguratorPeer configurator;
    QByteArray reply = LinkRecords::withValue(LinkRecords::kVersionReply, 0);
    const QByteArray unknown = LinkRecords::withValue(0x33, 7);
    configurator.socket.write(reply.left(50));
    configurator.socket.flush();
    configurator.socket.write(reply.mid(50) + unknown);
    configurator.socket.flush();
    ASSERT_TRUE(waitUntil([&] { return received.size() == 2; }));
    EXPECT_EQ(received.at(0).at(0).toByteArray(), reply);
    EXPECT_EQ(received.at(1).at(0).toByteArray(), unknown);
}

TEST_F(ConfiguratorLinkFixture, AGoneProgramIsRestartedAndTheNextConnectionTakesTheCommands)
{
    auto first = std::make_unique<ConfiguratorPeer>();
    ASSERT_TRUE(first->waitForRecords(1));
    auto second = std::make_unique<ConfiguratorPeer>();
    ASSERT_TRUE(second->waitForRecords(1));
    link->send(language(0));
    ASSERT_TRUE(second->waitForRecords(2)) << "the later connection is the target";
    EXPECT_EQ(first->records().size(), 1);

    // Killed: the connection drops and the presence key is free.
    first.reset();
    second.reset();
    running = false;
    link->ensureConfigurator();
    EXPECT_EQ(starts, 2);
    link->send(language(1));
    running = true;
    link->ensureConfigurator();
    EXPECT_EQ(starts, 2) << "a running program is left alone";

    ConfiguratorPeer restarted;
    ASSERT_TRUE(restarted.waitForRecords(1));
    link->send(language(2));
    ASSERT_TRUE(restarted.waitForRecords(2));
    EXPECT_EQ(restarted.records().at(1), language(2)) << "the command that found it gone was lost";
}

TEST_F(ConfiguratorLinkFixture, AProgramFoundGoneWhileItsRecordIsHandledIsStartedAgain)
{
    // As the version reply does through its language command: the handling of a
    // record from the connection finds the program gone and drops that connection,
    // which must not be destroyed while its own signal is still being delivered.
    bool survived = false;
    const QMetaObject::Connection handler =
        QObject::connect(link.get(), &ConfiguratorLink::recordReceived, [&] {
            const QPointer<QLocalSocket> inHand = link->findChild<QLocalSocket*>();
            running = false;
            link->ensureConfigurator();
            survived = inHand;
        });
    {
        ConfiguratorPeer gone;
        ASSERT_TRUE(gone.waitForRecords(1));
        gone.socket.write(LinkRecords::withValue(LinkRecords::kVersionReply, 0));
        gone.socket.flush();
        ASSERT_TRUE(waitUntil([&] { return starts == 2; }));
        EXPECT_TRUE(survived);
    }
    QObject::disconnect(handler);
    running = true;

    ConfiguratorPeer restarted;
    ASSERT_TRUE(restarted.waitForRecords(1)) << "the server listens again";
    EXPECT_EQ(restarted.records().front(), LinkRecords::withValue(LinkRecords::kVersionRequest, 1));
}

TEST_F(ConfiguratorLinkFixture, APeerOfAnotherUserIsDroppedBeforeItGetsARecord)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to connect as another user";
    constexpr uid_t kNobody = 65534;
    const QString path = localsocket::localSocketPath(ConfiguratorLink::kServerName);
    // Open the way on purpose: the user check must hold without the file modes.
    QFile::setPermissions(runtime.filePath(QString()), QFileDevice::Permissions(0x7755));
    QFile::setPermissions(path, QFileDevice::Permissions(0x7777));

    const pid_t child = ForeignPeer::connectAs(kNobody, path, QByteArray(128, '\0'));
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_TRUE(waitUntil([&] { return ::waitpid(child, &status, WNOHANG) == child; }, kLongWaitMs));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), ForeignPeer::kClosed) << "closed without the version request";
    EXPECT_FALSE(link->isConnected());

    // A runtime folder open to others is no longer the user's own: closed again.
    QFile::setPermissions(runtime.filePath(QString()), QFileDevice::Permissions(0x7700));
    ConfiguratorPeer configurator;
    ASSERT_TRUE(configurator.waitForRecords(1));
    EXPECT_EQ(configurator.records().front(), LinkRecords::withValue(LinkRecords::kVersionRequest, 1));
}

// Another process of the user that connects once the service has: the service's
// link stays the target, the intruder gets nothing and is logged once; a
// reconnect of the service itself replaces its link.
TEST_F(ConfiguratorLinkFixture, AnotherProcessNeverBecomesTheTargetOnceTheServiceConnected)
{
    const QString closed = QStringLiteral("not the configuration program connected to the player's server: closed");
    MessageLog log;
    ConfiguratorPeer service;
    ASSERT_TRUE(service.waitForRecords(1));

    peersAreTheService = false;
    for (int intruder = 0; intruder < 2; ++intruder) {
        ConfiguratorPeer other;
        ASSERT_TRUE(waitUntil([&] { return other.socket.state() != QLocalSocket::ConnectedState; }));
        EXPECT_TRUE(other.records().isEmpty()) << "the intruder gets no version request";
    }
    link->send(language(3));
    ASSERT_TRUE(service.waitForRecords(2));
    EXPECT_EQ(service.records().at(1), language(3));
    EXPECT_TRUE(link->isConnected());
    EXPECT_EQ(log.lines().filter(closed).size(), 1) << log.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(log.lines().filter(QStringLiteral("closed its link")).size(), 0);

    peersAreTheService = true;
    ConfiguratorPeer reconnected;
    ASSERT_TRUE(reconnected.waitForRecords(1));
    link->send(language(4));
    ASSERT_TRUE(reconnected.waitForRecords(2)) << "the service's reconnect replaces its link";
    EXPECT_EQ(service.records().size(), 2);
}

// "Closed its link" is said only when the program closed it: not when the player
// drops the connection itself, nor for a connection a newer one replaced.
TEST_F(ConfiguratorLinkFixture, OnlyAConnectionTheProgramClosesIsLoggedAsClosed)
{
    const QString closed = QStringLiteral("The configuration program closed its link");
    MessageLog log;
    {
        auto replaced = std::make_unique<ConfiguratorPeer>();
        ASSERT_TRUE(replaced->waitForRecords(1));
        ConfiguratorPeer current;
        ASSERT_TRUE(current.waitForRecords(1));
        replaced.reset();
        // Dropped by the player: the program is taken for gone, the connection closed here.
        running = false;
        link->ensureConfigurator();
        running = true;
        ASSERT_TRUE(waitUntil([&] { return current.socket.state() != QLocalSocket::ConnectedState; }));
    }
    EXPECT_EQ(log.lines().filter(closed).size(), 0) << log.lines().join(QLatin1Char('\n')).toStdString();

    auto program = std::make_unique<ConfiguratorPeer>();
    ASSERT_TRUE(program->waitForRecords(1));
    program.reset();
    ASSERT_TRUE(waitUntil([&] { return !log.lines().filter(closed).isEmpty(); }));
    EXPECT_EQ(log.lines().filter(closed).size(), 1);
}

} // namespace
