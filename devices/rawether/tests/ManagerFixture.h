#pragma once

#include "FakeDesktop.h"
#include "FakeRawLink.h"
#include "FrameTestPatterns.h"
#include "LedScreenManager.h"
#include "ManualClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

// A manager bound to a transport that records its commands. The manager's busy
// waits run on its clock; withRunningClock lets that clock move while they wait.
class ManagerFixture : public ::testing::Test {
protected:
    ManagerFixture()
    {
        auto desktop = std::make_unique<FakeDesktop>();
        desktop->answer = false;
        manager = std::make_unique<LedScreenManager>(clock, std::move(desktop), block);
        manager->setupCommunicationInterface(&link);
    }

    template <typename Call>
    void withRunningClock(Call&& call)
    {
        std::atomic<bool> done{false};
        std::thread time([&] {
            while (!done.load()) {
                clock.advance(10);
                std::this_thread::yield();
            }
        });
        call();
        done = true;
        time.join();
    }

    std::vector<uchar> commandBytes() const
    {
        std::vector<uchar> bytes;
        for (const FakeRawLink::Command& c : link.commands)
            bytes.push_back(c.command);
        return bytes;
    }

    // Selects receiving card for the parameter sequences.
    void selectCard(uchar card)
    {
        SendSelectMode select;
        select.recvCardIndex = card;
        manager->setSendSelectmode(select);
    }

    static uint16_t word(const QByteArray& bytes, int offset)
    {
        return uint16_t(uchar(bytes[offset]) | uchar(bytes[offset + 1]) << 8);
    }

    ManualClock clock;
    FakeRawLink link;
    std::string block = FrameTestPatterns::blockName();
    std::unique_ptr<LedScreenManager> manager;
};
