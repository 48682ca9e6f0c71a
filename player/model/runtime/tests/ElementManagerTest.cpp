/*
 * Tests the order, return values and reference counts of ElementManager, and that its lock is
 * freed after an exception. A fixture owns ten numbered nodes and puts the first few in the list;
 * the order is then read back as a string of digits such as "012". Tables of cases drive stepping,
 * inserting, swapping and moving, while single tests cover the rest. The fixture holds one
 * reference on each node and the list adds one per counted membership, so a member shows 2 and a
 * node outside shows 1.
 */
#include "runtime/ElementManager.h"
#include "runtime/tests/TrackedNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// A list of 0..n-1 nodes named by index; index -1 stands for null, index 9 for a
// node that is not in the list.
class ListFixture {
public:
    explicit ListFixture(int n)
    {
        // The fixture keeps a reference of its own, so no release here deletes a node;
        // the list going away releases nothing, and the nodes go with the fixture.
        for (int i = 0; i < 10; ++i) {
            nodes.push_back(std::make_unique<TrackedNode>(nullptr, i));
            nodes.back()->addRef();
        }
        for (int i = 0; i < n; ++i)
            list.append(node(i));
    }
    // Valid up to index 9; the marker 1000 of AddCase must not be passed here.
    TrackedNode* node(int i) { return i < 0 ? nullptr : nodes[i].get(); }
    static int id(TrackedNode* n) { return n ? n->id : -1; }

    std::string order()
    {
        // Ids have one digit, so a character's position in the string is the node's position in
        // the list.
        struct Collect : IElement<TrackedNode> {
            std::string s;
            bool visit(TrackedNode* n) override
            {
                s += std::to_string(n->id);
                return false;
            }
        } c;
        list.forEach(c);
        return c.s;
    }

    std::vector<std::unique_ptr<TrackedNode>> nodes;
    // Declared after the nodes, so it is destroyed before the nodes it points to.
    ElementManager<TrackedNode> list;
};

constexpr int kNotInList = 9;

struct StepCase {
    const char* name;
    int size;
    int from;     // -1 null
    int expected; // -1 null
    bool wrapped;
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class NextCase : public ::testing::TestWithParam<StepCase> {};

TEST_P(NextCase, ReturnsElementAndWrapFlag)
{
    const StepCase& c = GetParam();
    ListFixture f(c.size);
    // Starts as the opposite of the expected flag, so a call that leaves it untouched fails.
    bool wrapped = !c.wrapped;
    EXPECT_EQ(ListFixture::id(f.list.next(f.node(c.from), wrapped)), c.expected);
    EXPECT_EQ(wrapped, c.wrapped);
}

// Null asks for the start of a walk and so doesn't count as wrapping, while a node outside the
// list is treated like the last one: the first element comes back with the flag set.
INSTANTIATE_TEST_SUITE_P(ElementManager, NextCase,
    ::testing::Values(StepCase{"NullOnEmpty", 0, -1, -1, false},
                      StepCase{"NullGivesFirst", 3, -1, 0, false},
                      StepCase{"Middle", 3, 1, 2, false},
                      StepCase{"LastWrapsToFirst", 3, 2, 0, true},
                      StepCase{"OnlyElementWraps", 1, 0, 0, true},
                      StepCase{"NotInListGivesFirstWrapped", 3, kNotInList, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

class PreviousCase : public ::testing::TestWithParam<StepCase> {};

TEST_P(PreviousCase, ReturnsElementAndNeverWraps)
{
    const StepCase& c = GetParam();
    ListFixture f(c.size);
    // Set beforehand so that previous has to clear it, also on an empty list, where it returns
    // early.
    bool wrapped = true;
    EXPECT_EQ(ListFixture::id(f.list.previous(f.node(c.from), wrapped)), c.expected);
    EXPECT_FALSE(wrapped);
}

// Going back from the first element gives the last, but unlike next this isn't reported through
// the flag.
INSTANTIATE_TEST_SUITE_P(ElementManager, PreviousCase,
    ::testing::Values(StepCase{"NullOnEmpty", 0, -1, -1, false},
                      StepCase{"NullGivesLast", 3, -1, 2, false},
                      StepCase{"Middle", 3, 2, 1, false},
                      StepCase{"FirstGivesLast", 3, 0, 2, false},
                      StepCase{"NotInListGivesLast", 3, kNotInList, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct AddCase {
    const char* name;
    int size;
    int before; // -1 null; kNotInList; or 1000 for a non-element marker value
    const char* order;
};
void PrintTo(const AddCase& c, std::ostream* os) { *os << c.name; }

class AddBefore : public ::testing::TestWithParam<AddCase> {};

TEST_P(AddBefore, InsertsWhereTheRuleSays)
{
    const AddCase& c = GetParam();
    ListFixture f(c.size);
    // The address 1 points to no node. That works because add just compares before with the stored
    // pointers and doesn't dereference it.
    TrackedNode* before = c.before == 1000 ? reinterpret_cast<TrackedNode*>(1) : f.node(c.before);
    // Node 7 starts outside the list, as the sizes used here go no higher than 3.
    f.list.add(f.node(7), before);
    EXPECT_EQ(f.order(), c.order);
    EXPECT_EQ(f.node(7)->refCount(), 2);
}

// A null before appends, but a non-null one that isn't found inserts at the front, so "012"
// becomes "0127" in one case and "7012" in the other.
INSTANTIATE_TEST_SUITE_P(ElementManager, AddBefore,
    ::testing::Values(AddCase{"NullOnEmptyIsOnlyElement", 0, -1, "7"},
                      AddCase{"NullAppends", 3, -1, "0127"},
                      AddCase{"InFrontOfMember", 3, 1, "0712"},
                      AddCase{"InFrontOfFirst", 3, 0, "7012"},
                      AddCase{"NotInListGoesFirst", 3, kNotInList, "7012"},
                      AddCase{"MarkerValueGoesFirst", 3, 1000, "7012"}),
    [](const auto& info) { return std::string(info.param.name); });

struct MoveCase {
    const char* name;
    bool up;
    int node; // kNotInList for an absent one
    const char* order;
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class MoveInList : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveInList, SwapsWithTheNeighbourAndKeepsReferences)
{
    const MoveCase& c = GetParam();
    ListFixture f(3);
    if (c.up)
        f.list.moveUp(f.node(c.node));
    else
        f.list.moveDown(f.node(c.node));
    EXPECT_EQ(f.order(), c.order);
    // The swap exchanges the pointers held by two list nodes, so each element keeps one reference
    // from the fixture and one from the list.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(f.node(i)->refCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(ElementManager, MoveInList,
    ::testing::Values(MoveCase{"UpMiddle", true, 1, "102"},
                      MoveCase{"UpLast", true, 2, "021"},
                      MoveCase{"UpFirstStays", true, 0, "012"},
                      MoveCase{"UpAbsentStays", true, kNotInList, "012"},
                      MoveCase{"DownMiddle", false, 1, "021"},
                      MoveCase{"DownLastStays", false, 2, "012"},
                      MoveCase{"DownAbsentStays", false, kNotInList, "012"}),
    [](const auto& info) { return std::string(info.param.name); });

struct PlaceCase {
    const char* name;
    int node;   // kNotInList for an absent one
    int before; // -1 null, kNotInList for no element
    const char* order;
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class PlaceInList : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceInList, PutsTheElementInFrontOfAnotherAndKeepsReferences)
{
    const PlaceCase& c = GetParam();
    ListFixture f(3);
    f.list.move(f.node(c.node), f.node(c.before));
    EXPECT_EQ(f.order(), c.order);
    // move erases and reinserts without touching the counts, so a stray addRef or release would
    // show here.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(f.node(i)->refCount(), 2);
}

// The target is looked up after the element is taken out: moving 0 before 2 leaves "12" and then
// gives "102". An absent target means last here, whereas add puts the element first.
INSTANTIATE_TEST_SUITE_P(ElementManager, PlaceInList,
    ::testing::Values(PlaceCase{"LastToFront", 2, 0, "201"},
                      PlaceCase{"FirstBeforeLast", 0, 2, "102"},
                      PlaceCase{"NullPutsLast", 0, -1, "120"},
                      PlaceCase{"NoElementPutsLast", 1, kNotInList, "021"},
                      PlaceCase{"BeforeItselfStays", 1, 1, "012"},
                      PlaceCase{"AbsentStays", kNotInList, 0, "012"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ElementManager, AtCoversTheIndexRange)
{
    ListFixture f(3);
    EXPECT_EQ(f.list.at(-1), nullptr);
    EXPECT_EQ(f.list.at(0), f.node(0));
    EXPECT_EQ(f.list.at(2), f.node(2));
    // An index equal to the count is already out of range.
    EXPECT_EQ(f.list.at(3), nullptr);
    EXPECT_EQ(f.list.count(), 3);
}

TEST(ElementManager, RemoveDropsTheListReferenceOnlyForMembers)
{
    ListFixture f(3);
    EXPECT_EQ(f.node(1)->refCount(), 2);
    EXPECT_FALSE(f.list.remove(f.node(kNotInList)));
    // Just the fixture's reference is there; a failed remove must not drop it.
    EXPECT_EQ(f.node(kNotInList)->refCount(), 1);
    EXPECT_TRUE(f.list.remove(f.node(1)));
    EXPECT_EQ(f.node(1)->refCount(), 1);
    EXPECT_EQ(f.order(), "02");
    // A second remove finds no node and returns false, so the reference isn't dropped twice.
    EXPECT_FALSE(f.list.remove(f.node(1)));
}

TEST(ElementManager, WalksStopAtTheFirstTrueInBothDirections)
{
    ListFixture f(4);
    struct StopAt : IElement<TrackedNode> {
        int stopId;
        std::string seen;
        explicit StopAt(int id) : stopId(id) {}
        bool visit(TrackedNode* n) override
        {
            // Recorded before the stop test, so the element that ends the walk appears in the
            // string too.
            seen += std::to_string(n->id);
            return n->id == stopId;
        }
    };
    StopAt first(0), second(2), back(1);
    f.list.forEach(first);
    f.list.forEach(second);
    f.list.forEachReverse(back);
    EXPECT_EQ(first.seen, "0");
    EXPECT_EQ(second.seen, "012");
    // The reverse walk starts at 3 and ends on 1, so 0 is not visited.
    EXPECT_EQ(back.seen, "321");
}

TEST(ElementManager, VisitorMayRemoveTheElementItVisits)
{
    ListFixture f(4);
    // forEach steps its iterator past the element before calling visit, and erasing from a
    // std::list leaves iterators to other nodes valid. The walk therefore goes on to the next node
    // after a removal.
    struct RemoveOdd : IElement<TrackedNode> {
        ElementManager<TrackedNode>& list;
        explicit RemoveOdd(ElementManager<TrackedNode>& l) : list(l) {}
        bool visit(TrackedNode* n) override
        {
            if (n->id % 2)
                list.remove(n); // same thread: the re-entrant lock lets it in
            return false;
        }
    } removeOdd(f.list);
    f.list.forEach(removeOdd);
    EXPECT_EQ(f.order(), "02");
}

TEST(ElementManager, AppendPlainTakesNoReference)
{
    ListFixture f(0);
    f.list.appendPlain(f.node(3));
    // The one reference is the fixture's own.
    EXPECT_EQ(f.node(3)->refCount(), 1);
    EXPECT_EQ(f.list.first(), f.node(3));
}

TEST(ThreadLockHandle, ReleasesEveryHoldWhenAVisitorThrows)
{
    ListFixture f(2);
    struct Thrower : IElement<TrackedNode> {
        bool visit(TrackedNode*) override { throw std::runtime_error("visitor failed"); }
    } thrower;
    // The exception must reach the caller, and the guard in forEach gives up its hold as the stack
    // unwinds.
    EXPECT_THROW(f.list.forEach(thrower), std::runtime_error);
    // Another thread can take the lock again, so nothing was left held.
    bool locked = false;
    // It has to be a different thread, because the re-entrant lock would let this one in even with
    // a hold left over. A leftover hold would block the thread and the join with it. Joining first
    // also makes the read of locked below free of a race.
    std::thread([&] {
        f.list.lock().lock();
        locked = true;
        f.list.lock().unlock();
    }).join();
    EXPECT_TRUE(locked);
}

} // namespace
