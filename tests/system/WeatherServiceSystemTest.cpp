// The built player playing a weather material against a weather service that takes
// its requests and never answers: the wall's frames go on while a request waits, a
// play the service left unanswered is told once, by the material's name, and a quit
// does not wait for the request.
#include "BlockWatch.h"
#include "LocalHttpServer.h"
#include "PlayerStart.h"
#include "SavedSession.h"
#include "UserDesktopTest.h"
#include "WaitUntil.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>

namespace {

const QString kProgramDir = QStringLiteral(ORVEXA_PROGRAM_DIR);
const QSize kScreenSize(320, 160);
// The text scrolls through its window, so that each frame differs from the one before.
const QRect kTextWindow(0, 0, 320, 80);
const QRect kWeatherWindow(0, 80, 320, 80);
// Frames the wall makes while the one request waits: about a second of them.
constexpr int kFramesWhileWaiting = 25;
const QByteArray kTold = QByteArray("Cannot play \"Weather\": the weather service does not answer for the place ") +
                         SavedSession::kWeatherPlace;

class WeatherServiceSystemTest : public UserDesktopTest {
protected:
    void SetUp() override
    {
        UserDesktopTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The loopback of the test's own network namespace, where the service listens.
        ASSERT_EQ(QProcess::execute(QStringLiteral("ip"), {"link", "set", "lo", "up"}), 0);
        // After the test's own application, which the desktop makes.
        service = std::make_unique<LocalHttpServer>();
        ASSERT_NE(service->port(), 0);
        service->setSilent(true);
    }

    void TearDown() override
    {
        if (player.state() != QProcess::NotRunning) {
            player.kill();
            player.waitForFinished(kLongWaitMs);
        }
    }

    // The user's session: the text and the weather material, played at the start,
    // the weather asked of the silent service with a time limit no run reaches.
    void startPlayer(int weatherSeconds)
    {
        SavedSession::Screen screen{QPoint(0, 0), kScreenSize, QRect(), kTextWindow, QRect()};
        screen.weatherWindow = kWeatherWindow;
        screen.weatherSeconds = weatherSeconds;
        // The screens' print area set, on an adapter this machine does not have: the
        // player fills its frame block, and nothing is sent anywhere.
        const QString written = SavedSession::write(screen, QStringLiteral("orvexa-none"));
        ASSERT_TRUE(written.isEmpty()) << written.toStdString();
        QSettings settings(home.path() + QStringLiteral("/.config/Unknown Organization/Orvexa.conf"),
                           QSettings::IniFormat);
        settings.setValue(QStringLiteral("weather/host"), QStringLiteral("127.0.0.1"));
        settings.setValue(QStringLiteral("weather/port"), service->port());
        settings.setValue(QStringLiteral("weather/timeoutMs"), hangDeadlineMs(10));
        settings.sync();
        ASSERT_EQ(settings.status(), QSettings::NoError);
        const QString notStarted = PlayerStart::start(player, kProgramDir, desktop.x(), home.path());
        ASSERT_TRUE(notStarted.isEmpty()) << notStarted.toStdString();
    }

    // The requests of the place's weather the service took.
    int weatherRequests() const
    {
        return service->targets().filter(QStringLiteral("cityId=%1").arg(SavedSession::kWeatherPlace)).size();
    }

    const QByteArray& output()
    {
        output_ += player.readAll();
        return output_;
    }

    // Quits the player as a service manager does; false when it did not end.
    bool quit()
    {
        if (kill(static_cast<pid_t>(player.processId()), SIGTERM) != 0)
            return false;
        const bool ended = player.waitForFinished(kLongWaitMs);
        output();
        return ended && player.exitStatus() == QProcess::NormalExit;
    }

    std::unique_ptr<LocalHttpServer> service;
    QProcess player;
    QByteArray output_;
};

TEST_F(WeatherServiceSystemTest, TheWallPlaysOnWhileTheRequestWaitsAndAQuitDoesNotWaitForIt)
{
    std::atomic<bool> waiting{false};
    QElapsedTimer sinceLast;
    std::atomic<qint64> longestGapMs{0};
    BlockWatch block(kScreenSize, [&](const ipc::FrameBitmap&, const unsigned char*) {
        if (waiting && sinceLast.isValid())
            longestGapMs = std::max<qint64>(longestGapMs, sinceLast.elapsed());
        sinceLast.start();
    });
    ASSERT_NO_FATAL_FAILURE(startPlayer(3600));
    ASSERT_TRUE(waitUntil([&] { return weatherRequests() == 1; }, kLongWaitMs))
        << "no weather request came; the service was asked " << service->targets().join(' ').toStdString() << "\n"
        << output().constData();
    waiting = true;
    const int distinct = block.distinctFrames();
    EXPECT_TRUE(waitUntil([&] { return block.distinctFrames() >= distinct + kFramesWhileWaiting; }, kLongWaitMs))
        << "the wall stood still while the request waited: " << block.distinctFrames() - distinct
        << " new frames of " << block.frames() << ", the block's state " << block.state();
    waiting = false;
    std::printf("longest time between frames while the request waited: %lld ms\n",
                static_cast<long long>(longestGapMs.load()));
    // Still the one request, unanswered and not given up: a play of an hour, a time
    // limit of ten minutes.
    EXPECT_EQ(weatherRequests(), 1);
    EXPECT_FALSE(output().contains("the weather service does not answer"));

    // Waiting for the request, the quit would wait ten minutes: longer than the test waits.
    EXPECT_TRUE(quit()) << "the player did not end after SIGTERM\n" << output_.constData();
    EXPECT_EQ(weatherRequests(), 1);
}

TEST_F(WeatherServiceSystemTest, PlaysTheServiceLeftUnansweredAreToldOnceByTheMaterialsName)
{
    // Each play of two seconds asks anew, and ends before any answer.
    ASSERT_NO_FATAL_FAILURE(startPlayer(2));
    ASSERT_TRUE(waitUntil([&] { return weatherRequests() >= 3; }, kLongWaitMs))
        << "the material did not play three times\n" << output().constData();
    EXPECT_TRUE(waitUntil([&] { return output().contains(kTold); }, kLongWaitMs))
        << "the failure is not told\n" << output_.constData();
    EXPECT_TRUE(quit()) << "the player did not end after SIGTERM\n" << output_.constData();
    EXPECT_EQ(output_.count(kTold), 1) << "told once only\n" << output_.constData();
    EXPECT_FALSE(output_.contains("Cannot play \"\"")) << output_.constData();
}

} // namespace
