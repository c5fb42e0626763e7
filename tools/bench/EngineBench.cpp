/*
 * Times raising an event, posting on the bus and running an engine frame, each with its
 * allocations per iteration. The first two reach four listeners that just count; the frame is
 * measured over a mix of components that do nothing and components with a frame method, so the
 * cost of idle objects can be told from that of ticking ones.
 */
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/scene/Component.h"
#include "tools/bench/Allocations.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Bench {
namespace {

using namespace Platform;

struct Ping : Wendle::IEvent {};

struct Idler : Component {};

struct Ticker : Component {
    void OnFrame() override { Count(); }
    void Count() { ++calls; }

    int64_t calls = 0;
};

void Raise(benchmark::State& state) {
    Ticker listeners[4];
    Event<int> event;
    for (Ticker& listener : listeners) {
        event.Add(&listener, &Ticker::Count);
    }
    MeasureWithAllocations(state, [&] { event.Raise(1); });
}

void Post(benchmark::State& state) {
    const Engine engine({.assets = SOURCE_DIR "/assets"});
    Ticker listeners[4];
    for (Ticker& listener : listeners) {
        Wendle::StaticBus<Ping>::Subscribe(&listener, &Ticker::Count);
    }
    MeasureWithAllocations(state, [] { Wendle::StaticBus<Ping>::Post(Ping{}); });
}

void Frame(benchmark::State& state) {
    Engine engine({.assets = SOURCE_DIR "/assets", .virtualClock = 0});
    for (int64_t index = 0; index < state.range(0); ++index) {
        SceneObject::Create("Idle")->AddComponent<Idler>();
    }
    for (int64_t index = 0; index < state.range(1); ++index) {
        SceneObject::Create("Ticking")->AddComponent<Ticker>();
    }
    // Ten frames first, so that what the objects do once, such as starting, is not timed.
    for (int warmUp = 0; warmUp < 10; ++warmUp) {
        engine.Frame(1. / 60);
    }
    MeasureWithAllocations(state, [&] { engine.Frame(1. / 60); });
}

BENCHMARK(Raise)->Name("Event/Raise");
BENCHMARK(Post)->Name("Bus/Post");
// Every pairing is run, four in all.
BENCHMARK(Frame)->Name("Engine/Frame")->ArgNames({"idle", "ticking"})->ArgsProduct({{1'000, 100'000}, {100, 1'000}});

}  // namespace
}  // namespace Bench
