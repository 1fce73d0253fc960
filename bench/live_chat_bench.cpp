// The live chat's snapshot handling: a snapshot of 10,000 lines against one of 1,000, the newest
// first as the store delivers them, turned into the list's lines oldest first. Besides the time,
// `peak_heap_bytes` is the most heap the lines held at once while being made (the snapshot itself
// is made before).
#include "Classes/CustomView/LiveChat/LiveChatFeed.hpp"

#include "HeapCounter.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

platform::DocumentList chatSnapshot(std::int64_t lines) {
    std::vector<platform::DocumentSnapshot> documents;
    documents.reserve(static_cast<std::size_t>(lines));
    for (std::int64_t n = lines; n > 0; --n) {
        documents.push_back(
            {"line-" + std::to_string(n),
             boost::json::object{{"u", "viewer" + std::to_string(n % 97) + "@orvo.example"},
                                 {"m", "Seru banget acaranya malam ini, line " + std::to_string(n)},
                                 {"i", "https://img.orvo.example/avatar/" + std::to_string(n % 97) + ".png"},
                                 {"ts", 1765900000000 + n * 1000}}});
    }
    return platform::DocumentList(std::move(documents));
}

void BM_ChatSnapshot(benchmark::State& state) {
    const auto documents = chatSnapshot(state.range(0));
    std::size_t peakHeap = 0;
    for (auto _ : state) {
        heap_counter::HeapPeak heap;
        auto lines = orvo::LiveChatFeed::linesOf(documents);
        benchmark::DoNotOptimize(lines.data());
        peakHeap = heap.bytes();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["peak_heap_bytes"] = static_cast<double>(peakHeap);
}

} // namespace

BENCHMARK(BM_ChatSnapshot)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
