/*
 * Checks that an event shared by name gives one wait per signal and that its name can be created
 * only once. EventPair creates through writer before reader opens the same name, and removes the
 * name at the end.
 */
#include "NamedEvent.h"
#include "UniqueName.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using ipc::NamedEvent;

namespace {

struct EventPair {
    EventPair() : name(uniqueName("evt"))
    {
        EXPECT_TRUE(writer.create(name)) << writer.errorString();
        EXPECT_TRUE(reader.open(name)) << reader.errorString();
    }
    ~EventPair() { NamedEvent::remove(name); }

    std::string name;
    NamedEvent writer;
    NamedEvent reader;
};

} // namespace

TEST(NamedEvent, StartsUnsignalledAndResetsOnEachWait)
{
    EventPair events;
    EXPECT_FALSE(events.reader.wait(0));
    events.writer.set();
    events.writer.set(); // a second set while signalled adds nothing
    EXPECT_TRUE(events.reader.wait(0));
    // The wait above used up the signal, though set was called twice.
    EXPECT_FALSE(events.reader.wait(20));
}

TEST(NamedEvent, WakesAWaiterInAnotherThread)
{
    EventPair events;
    std::atomic<bool> woke{false};
    std::thread waiter([&] { woke = events.reader.wait(hangDeadlineMs()); });
    // May run before the waiter waits; the signal stays until taken, so either order must wake it.
    events.writer.set();
    waiter.join();
    EXPECT_TRUE(woke);
}

TEST(NamedEvent, CreateFailsWhenTheNameExists)
{
    EventPair events;
    NamedEvent again;
    EXPECT_FALSE(again.create(events.name));
    EXPECT_FALSE(again.isOpen());
    EXPECT_FALSE(again.wait(0));
}
