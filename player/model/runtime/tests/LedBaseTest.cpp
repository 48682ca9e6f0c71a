/*
 * Checks with a deletion counter that a node lives exactly as long as a reference is held, whether
 * by a direct caller, a list or the engine.
 */
#include "MessageEngine.h"
#include "runtime/ElementManager.h"
#include "runtime/tests/TrackedNode.h"

#include <gtest/gtest.h>

namespace {

TEST(LedBase, DeletedExactlyOnceWhenTheLastReferenceGoes)
{
    std::atomic<int> deletions{0};
    auto* node = new TrackedNode(&deletions);
    // A new node starts at zero: its creator holds no reference until it calls addRef.
    EXPECT_EQ(node->refCount(), 0);
    node->addRef();
    node->addRef();
    EXPECT_EQ(node->release(), 1);
    EXPECT_EQ(deletions.load(), 0);
    EXPECT_EQ(node->release(), 0);
    EXPECT_EQ(deletions.load(), 1);
}

TEST(LedBase, ListMembershipAndEngineRegistrationEachHoldOneReference)
{
    std::atomic<int> deletions{0};
    ManualClock clock;
    MessageEngine engine(clock);
    engine.init(0);
    ElementManager<TrackedNode> list;

    auto* node = new TrackedNode(&deletions);
    list.append(node);
    engine.registerObject(node, 0);
    engine.runPending();
    // One reference is the list's and one the engine's; the test's own pointer counts for nothing.
    EXPECT_EQ(node->refCount(), 2);

    list.remove(node);
    EXPECT_EQ(deletions.load(), 0);
    engine.unregisterObject(node, 0); // stop drops the reference start took: the last one
    engine.runPending();
    EXPECT_EQ(deletions.load(), 1);
}

TEST(LedBase, TemporaryReferenceKeepsAChildAliveWhileItIsRemoved)
{
    std::atomic<int> deletions{0};
    ElementManager<TrackedNode> list;
    auto* node = new TrackedNode(&deletions);
    list.append(node);

    node->addRef();
    // The count drops from 2 to 1, so node stays valid until the release below.
    list.remove(node);
    EXPECT_EQ(deletions.load(), 0); // still usable for its clear step
    node->release();
    EXPECT_EQ(deletions.load(), 1);
}

} // namespace
