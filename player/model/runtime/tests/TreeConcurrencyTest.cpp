#include "MessageEngine.h"
#include "runtime/ElementManager.h"
#include "runtime/tests/TrackedNode.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

namespace {

// Walks a shared list on every work call, as an act walks its windows each frame.
class Walker : public LedBase<Walker> {
public:
    explicit Walker(ElementManager<TrackedNode>& list) : list_(list) {}
    int start() override
    {
        addRef();
        return 1;
    }
    int work() override
    {
        struct Touch : IElement<TrackedNode> {
            long sum = 0;
            bool visit(TrackedNode* n) override
            {
                sum += n->id + n->refCount();
                return false;
            }
        } touch;
        list_.forEach(touch);
        ++walks;
        return 1;
    }
    std::atomic<int> walks{0};

private:
    ElementManager<TrackedNode>& list_;
};

// Threads add, remove and walk one list while the engine's thread walks it too.
// Every node must be deleted exactly once, by whoever drops its last reference.
TEST(TreeConcurrency, ThreadsEditAndWalkWhileTheEngineRuns)
{
    std::atomic<int> deletions{0};
    std::atomic<int> created{0};
    ElementManager<TrackedNode> list;
    MessageEngine engine;
    engine.init(0);
    std::vector<Walker*> walkers;
    for (int i = 0; i < 4; ++i) {
        auto* w = new Walker(list);
        w->addRef();
        walkers.push_back(w);
        engine.registerObject(w, 0);
    }

    // Edit for a fixed number of rounds and until the engine has walked the list a
    // good number of times meanwhile (bounded by a deadline that only catches a hang).
    constexpr int threads = 6, rounds = 2000;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(hangDeadlineMs());
    auto busy = [&](int i) {
        int walks = 0;
        for (auto* w : walkers)
            walks += w->walks.load();
        return (i < rounds || walks < 200) && std::chrono::steady_clock::now() < deadline;
    };
    std::vector<std::thread> editors;
    for (int t = 0; t < threads; ++t) {
        editors.emplace_back([&, t] {
            std::mt19937 rng(t);
            for (int i = 0; busy(i); ++i) {
                switch (rng() % 4) {
                case 0: {
                    auto* n = new TrackedNode(&deletions, i);
                    ++created;
                    list.add(n, list.first());
                    break;
                }
                case 1: {
                    auto* n = new TrackedNode(&deletions, i);
                    ++created;
                    list.append(n);
                    break;
                }
                case 2: {
                    bool wrapped = false;
                    if (TrackedNode* n = list.previous(nullptr, wrapped)) {
                        // Removing may race with another thread; the temporary reference
                        // keeps the node valid until this thread is done with it.
                        CThreadLockHandle guard(&list.lock(), true);
                        if (list.at(list.count() - 1) == n) {
                            n->addRef();
                            list.remove(n);
                            guard.unlock();
                            n->release();
                        }
                    }
                    break;
                }
                default: {
                    struct Count : IElement<TrackedNode> {
                        int n = 0;
                        bool visit(TrackedNode*) override { return ++n > 50; }
                    } count;
                    list.forEach(count);
                }
                }
            }
        });
    }
    for (auto& e : editors)
        e.join();

    for (auto* w : walkers)
        engine.unregisterObject(w, 0);
    engine.shutdown();
    for (auto* w : walkers) {
        EXPECT_GT(w->walks.load(), 0);
        EXPECT_EQ(w->release(), 0);
    }

    while (TrackedNode* n = list.first())
        list.remove(n);
    EXPECT_EQ(deletions.load(), created.load());
}

} // namespace
