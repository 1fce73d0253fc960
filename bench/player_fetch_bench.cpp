// The player's fetch of a 100-segment on-demand stream over loopback (playlist, then every
// segment, one at a time, as far ahead as it is allowed), beside fetching the same playlist and
// segments with plain HTTP kit calls, one after another, from the same demo service. Compare the
// two as a ratio (plain time / player time; the goal is at least 0.9).
#include "HlsBenchFixture.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/media/AVPlayer.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kSegments = 100;
constexpr int kSegmentBytes = 200 * 1000;

bench_hls::DemoStreams& service() {
    static bench_hls::DemoStreams shared("orvo-player-bench");
    return shared;
}

void BM_PlayerFetchesVod(benchmark::State& state) {
    auto& s = service();
    if (s.error) {
        state.SkipWithError(s.error->c_str());
        return;
    }
    for (auto _ : state) {
        auto item = std::make_shared<platform::AVPlayerItem>(
            *platform::URL::parse(s.playlist(kSegments, kSegmentBytes)));
        item->setPreferredForwardBufferDuration(1e9); // everything ahead: the fetch alone is measured
        platform::AVPlayer player(item);
        platform::RunLoop::main().runUntil(
            [&] {
                return item->segmentsFetched() == kSegments ||
                       item->status() == platform::AVPlayerItem::Status::failed;
            },
            120);
        if (item->bytesFetched() != std::int64_t{kSegments} * kSegmentBytes) {
            state.SkipWithError("the player did not fetch every segment");
        }
    }
    state.SetBytesProcessed(state.iterations() * kSegments * kSegmentBytes);
}

void BM_PlainHttpFetchesVod(benchmark::State& state) {
    auto& s = service();
    if (s.error) {
        state.SkipWithError(s.error->c_str());
        return;
    }
    for (auto _ : state) {
        kits::http::Provider provider;
        bench_hls::PlainFetch fetch{provider, s, kSegments, kSegmentBytes, kSegments};
        if (!fetch.run(120) || fetch.bytes != std::size_t{kSegments} * kSegmentBytes) {
            state.SkipWithError("a plain fetch failed");
        }
    }
    state.SetBytesProcessed(state.iterations() * kSegments * kSegmentBytes);
}

BENCHMARK(BM_PlainHttpFetchesVod)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PlayerFetchesVod)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
