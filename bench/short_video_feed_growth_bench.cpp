// How a short-video page's decoding grows with its videos: a page of 1,000 videos against one of
// 100, decoded into the records the feed shows. Besides the time, `peak_heap_bytes` is the most
// heap the decoding held at once (the page's text is made before).

#include "Core/Network/Models/VideoTalentEntity.hpp"
#include "HeapCounter.hpp"
#include "VideoPageFixture.hpp"
#include "kits/json/Json.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_DecodeFeedPage(benchmark::State& state) {
    const auto videos = static_cast<int>(state.range(0));
    const std::string body = videoPage(videos);
    std::size_t peakHeap = 0;
    for (auto _ : state) {
        heap_counter::HeapPeak heap;
        auto page = kits::json::decode<orvo::VideoTalentEntity>(body);
        if (!page || static_cast<int>(page->data->size()) != videos) {
            state.SkipWithError("the page did not decode");
        }
        benchmark::DoNotOptimize(page);
        peakHeap = heap.bytes();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["peak_heap_bytes"] = static_cast<double>(peakHeap);
    state.counters["page_bytes"] = static_cast<double>(body.size());
}

} // namespace

BENCHMARK(BM_DecodeFeedPage)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
