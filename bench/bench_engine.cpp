/*
 * Measures two costs of the runtime: carrying events through the engine to a receiver, and walking
 * a list of elements with a visitor. In the first, the benchmark thread posts a batch and then
 * sleeps until the receiver has counted all of it, so a round covers delivery as well as posting.
 * The second runs on one thread and sums a field of each node.
 */
#include "MessageEngine.h"
#include "runtime/ElementManager.h"
#include "runtime/LedBase.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace {

class Sink : public IWorkEvent {
public:
    int start() override { return 0; }
    int work() override { return 0; }
    bool onEvent(int, void*) override
    {
        if (++received == expected) {
            // The count changes outside the lock. Taking the lock before notifying keeps the
            // wake-up from falling between the waiter's test and its sleep, where it would be
            // lost.
            std::lock_guard<std::mutex> lock(m);
            cv.notify_all();
        }
        return true;
    }
    void stop() override {}

    void waitAll()
    {
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [&] { return received.load() >= expected; });
    }
    std::atomic<long> received{0};
    long expected = 0;
    std::mutex m;
    std::condition_variable cv;
};

// Events per second from a posting thread through the engine thread to onEvent.
void BM_EnginePostDeliver(benchmark::State& state)
{
    MessageEngine engine;
    engine.init(0);
    Sink sink;
    engine.registerObject(&sink, 0);
    constexpr long batch = 1000;
    for (auto _ : state) {
        // Raised before the posts, so that the batch's last delivery meets the new total. Both
        // counts are cumulative: the third batch waits for 3000.
        sink.expected += batch;
        for (long i = 0; i < batch; ++i) {
            void* p = &sink;
            engine.post(1, &p, sizeof p, &sink, 0);
        }
        sink.waitAll();
    }
    state.SetItemsProcessed(state.iterations() * batch);
    // The sink is a local destroyed before the engine, so it is taken off first.
    engine.unregisterObject(&sink, 0);
    engine.shutdown();
}
BENCHMARK(BM_EnginePostDeliver)->UseRealTime();

class Node : public LedBase<Node> {
public:
    int value = 1;
};

void BM_ElementManagerWalk(benchmark::State& state)
{
    ElementManager<Node> list;
    std::vector<Node*> nodes;
    for (int i = 0; i < state.range(0); ++i) {
        nodes.push_back(new Node);
        // The benchmark's own reference, given back by release() after the node has left the list.
        nodes.back()->addRef();
        list.append(nodes.back());
    }
    struct Sum : IElement<Node> {
        long total = 0;
        bool visit(Node* n) override
        {
            total += n->value;
            return false;
        }
    };
    for (auto _ : state) {
        Sum sum;
        list.forEach(sum);
        benchmark::DoNotOptimize(sum.total);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    for (Node* n : nodes) {
        list.remove(n);
        n->release();
    }
}
BENCHMARK(BM_ElementManagerWalk)->Arg(1000);

} // namespace

BENCHMARK_MAIN();
