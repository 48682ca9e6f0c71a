#include "TestApplication.h"
#include "UnixSignalNotifier.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <poll.h>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace {

// A signal of the test's own, ignored whenever no notifier has it: one that comes
// between two notifiers, or after the test, is dropped, as it would be without them.
constexpr int kSignal = SIGUSR2;

class UnixSignalNotifierTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ASSERT_EQ(::sigaction(kSignal, &ignore, nullptr), 0);
    }

    static bool ignored()
    {
        struct sigaction now {};
        return ::sigaction(kSignal, nullptr, &now) == 0 && now.sa_handler == SIG_IGN;
    }
};

// Notifiers made and dropped over and over while another thread keeps signalling
// the process: each one hears the signals, names their sender, and gives the
// signal back as it found it; none that lands while one goes writes where it must not.
TEST_F(UnixSignalNotifierTest, StartedAndStoppedWhileSignalsKeepComing)
{
    // The sender fires a burst whenever the loop hands it one: as a notifier is
    // made and as it goes, so that signals land while it is dropped.
    std::atomic<bool> sending{true};
    std::atomic<int> burst{0};
    std::thread sender([&sending, &burst] {
        while (sending.load()) {
            if (burst.load() > 0) {
                ::kill(::getpid(), kSignal);
                burst.fetch_sub(1);
            } else {
                // A yield that is a system call: a sanitizer hands this thread the
                // signals it holds for it at such calls.
                ::poll(nullptr, 0, 0);
            }
        }
    });
    for (int round = 0; round < 200 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        qint64 senderPid = -1;
        qint64 senderUid = -1;
        {
            UnixSignalNotifier notifier(kSignal);
            QObject::connect(&notifier, &UnixSignalNotifier::activated, [&](qint64 pid, qint64 uid) {
                senderPid = pid;
                senderUid = uid;
            });
            burst.store(20);
            EXPECT_TRUE(waitUntil([&] { return senderPid != -1; }, kLongWaitMs));
            burst.store(20);
        }
        EXPECT_EQ(senderPid, ::getpid());
        EXPECT_EQ(senderUid, ::getuid());
        EXPECT_TRUE(ignored());
    }
    sending.store(false);
    sender.join();
}

// Signals that find the notifier's socket full leave the interrupted code's errno as it was.
TEST_F(UnixSignalNotifierTest, AFullSocketLeavesErrnoAlone)
{
    UnixSignalNotifier notifier(kSignal);
    int arrivals = 0;
    QObject::connect(&notifier, &UnixSignalNotifier::activated, [&arrivals] { ++arrivals; });
    // Far more than the socket holds, none read in between.
    for (int i = 0; i < 5000; ++i) {
        errno = EDOM;
        ASSERT_EQ(::pthread_kill(::pthread_self(), kSignal), 0);
        ASSERT_EQ(errno, EDOM) << "after signal " << i;
    }
    EXPECT_TRUE(waitUntil([&arrivals] { return arrivals > 0; }, kLongWaitMs));
}

} // namespace
