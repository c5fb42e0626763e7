#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace Bench {

/// How often the calling thread has asked for memory so far, through `new` or through Bullet.
int64_t AllocationCount();

/// Times `step`, and reports its allocations too.
template <class Step>
void MeasureWithAllocations(benchmark::State& state, const Step& step) {
    const int64_t before = AllocationCount();
    for (auto _ : state) {
        step();
    }
    const auto allocations = static_cast<double>(AllocationCount() - before);
    state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}

}  // namespace Bench
