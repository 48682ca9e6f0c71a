#include "TestApplication.h"
#include "WaitUntil.h"
#include "weather/StagedAnswer.h"
#include "weather/WeatherFetch.h"
#include "weather/WeatherRequests.h"
#include "weather/tests/WeatherAnswers.h"
#include "weather/tests/WeatherServiceFixture.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const std::string kCity = "101010100";

// The application goes before the process exits, as a program's does: its end
// stops the requests' thread, whose last requests are still in flight, while Qt's
// network globals are still there.
class ApplicationEnd : public ::testing::Environment {
public:
    void TearDown() override { delete QCoreApplication::instance(); }
};

const auto* const kApplicationEnd = ::testing::AddGlobalTestEnvironment(new ApplicationEnd);

class WeatherFetchTest : public ::testing::Test, public WeatherServiceFixture {
protected:
    WeatherFetchTest()
    {
        ensureApplication();
        answerWeather(kCity);
    }

    static std::string target(const char* path) { return WeatherWebClient::cityTarget(path, kCity); }

    // Starts a fetch that counts the calls of its done.
    std::shared_ptr<WeatherFetch> fetch(std::vector<std::string> targets)
    {
        return client.fetch(std::move(targets), [this] { ++doneCalls; });
    }

    std::atomic<int> doneCalls{0};
};

TEST_F(WeatherFetchTest, AsksInTurnAndStopsAtTheFirstAnswerNotAccepted)
{
    struct Case {
        const char* what;
        std::vector<std::string> targets;
        size_t answers;
        int asked;
    };
    const std::vector<Case> cases = {
        {"all answered", {target(WeatherWebClient::kObservePath), target(WeatherWebClient::kForecastPath)}, 2, 2},
        {"an unknown path",
         {target(WeatherWebClient::kObservePath), target("/api/1.0/weather/none"), target(WeatherWebClient::kAirPath)},
         1, 2},
        {"a place that is no place key",
         {target(WeatherWebClient::kObservePath), WeatherWebClient::cityTarget(WeatherWebClient::kAirPath, "10/../1"),
          target(WeatherWebClient::kAirPath)},
         1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int askedBefore = int(server.targets().size());
        doneCalls = 0;
        const std::shared_ptr<WeatherFetch> made = fetch(c.targets);
        ASSERT_TRUE(waitUntil([&] { return made->isDone(); }));
        EXPECT_EQ(doneCalls, 1);
        EXPECT_EQ(int(server.targets().size()) - askedBefore, c.asked);
        std::vector<StagedAnswer> answers = made->takeAnswers();
        ASSERT_EQ(answers.size(), c.answers);
        Weather_Base observation;
        answers[0].handTo(observation);
        std::string tq;
        EXPECT_TRUE(observation.get("tq", tq));
        EXPECT_EQ(tq, "晴");
        EXPECT_TRUE(made->takeAnswers().empty()) << "taken once";
    }
}

TEST_F(WeatherFetchTest, ASilentServiceEndsTheFetchAtItsTimeLimit)
{
    server.setSilent(true);
    client.setService(service(kSilentTimeoutMs));
    const std::shared_ptr<WeatherFetch> made =
        fetch({target(WeatherWebClient::kForecastPath), target(WeatherWebClient::kObservePath)});
    ASSERT_TRUE(waitUntil([&] { return made->isDone(); }));
    EXPECT_EQ(doneCalls, 1);
    EXPECT_TRUE(made->takeAnswers().empty());
    EXPECT_EQ(server.targets().size(), 1);
}

// More fetches than the connections a network access manager opens to one host,
// each cancelled while the service holds its request: each frees its connection.
TEST_F(WeatherFetchTest, ACancelledFetchNeverCallsItsDoneNorHoldsItsConnection)
{
    constexpr int kCancelled = 8;
    server.setSilent(true);
    client.setService(service(hangDeadlineMs(10)));
    std::vector<std::shared_ptr<WeatherFetch>> cancelled;
    for (int i = 0; i < kCancelled; ++i) {
        cancelled.push_back(fetch({target(WeatherWebClient::kForecastPath), target(WeatherWebClient::kObservePath)}));
        ASSERT_TRUE(waitUntil([&] { return int(server.targets().size()) == i + 1; }));
        cancelled.back()->cancel();
    }
    server.setSilent(false);
    client.setService(service());
    const std::shared_ptr<WeatherFetch> after = client.fetch({target(WeatherWebClient::kAirPath)}, {});
    ASSERT_TRUE(waitUntil([&] { return after->isDone(); }));
    EXPECT_EQ(after->takeAnswers().size(), 1u);
    EXPECT_EQ(doneCalls, 0);
    for (const auto& each : cancelled)
        EXPECT_FALSE(each->isDone());
    EXPECT_EQ(server.targets().size(), kCancelled + 1);
}

// A material stopped, or let go, while its requests are in flight or ending, over
// and over: the requests' thread must never wake a material that has gone.
TEST_F(WeatherFetchTest, MaterialsStoppedOrDeletedWithRequestsInFlight)
{
    for (const bool silent : {true, false}) {
        SCOPED_TRACE(silent ? "a silent service" : "a service that answers");
        server.setSilent(silent);
        client.setService(service(silent ? hangDeadlineMs(10) : kAnswerTimeoutMs));
        WeatherAnswers::Sinks sinks;
        for (int round = 0; round < 40; ++round) {
            auto* item = new WeatherItem();
            item->addRef();
            item->data().dirctCityId = kCity;
            sinks.attach(*item, &client);
            const int asked = int(server.targets().size());
            item->start();
            // Now and then after a request has come to the service.
            if (round % 4 == 1) {
                EXPECT_TRUE(waitUntil([&] { return int(server.targets().size()) > asked; }));
            }
            if (round % 2 == 0)
                item->stop(); // the play ends
            else
                item->release(); // the material goes with its window, still playing
            std::this_thread::yield();
            item->release();
        }
    }
}

// A listener that takes connections and never reads them: a request to it stays in
// flight. Made without Qt, so that it outlives the application objects below.
class SilentListener {
public:
    SilentListener()
    {
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&address), length) == 0 && listen(fd_, 4) == 0
            && getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port_ = ntohs(address.sin_port);
    }
    ~SilentListener() { close(fd_); }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    int port() const { return port_; }
    // Whether a connection waits to be taken, within the hang deadline.
    bool connectionWaits() const
    {
        pollfd waiting = {fd_, POLLIN, 0};
        return poll(&waiting, 1, hangDeadlineMs()) == 1;
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

// The requests' thread ends with its application and drops the request in flight;
// the fetch it leaves behind is cancelled under the next application, whose thread
// must not reach the dropped request.
TEST(WeatherFetchAcrossApplications, AFetchLeftByAnEndedApplicationIsCancelledUnderTheNext)
{
    SilentListener listener;
    ASSERT_NE(listener.port(), 0);
    WeatherService service;
    service.port = listener.port();
    service.timeoutMs = hangDeadlineMs();
    ensureApplication();
    const std::shared_ptr<WeatherFetch> left = WeatherFetch::start(
        service, {WeatherWebClient::cityTarget(WeatherWebClient::kObservePath, kCity)}, [] {});
    ASSERT_TRUE(listener.connectionWaits());

    delete QCoreApplication::instance();
    ensureApplication();
    left->cancel();
    // Jobs run in turn: once this one ran, so did the cancel's.
    std::atomic<bool> after{false};
    WeatherRequests::post([&after](QNetworkAccessManager&) { after = true; });
    EXPECT_TRUE(waitUntil([&] { return after.load(); }));
    EXPECT_FALSE(left->isDone());
}

} // namespace
