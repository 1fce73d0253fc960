// The player's fetch of a 100-segment on-demand stream over loopback (playlist, then every
// segment, one at a time, as far ahead as it is allowed), beside fetching the same playlist and
// segments with plain HTTP kit calls, one after another, from the same demo service. Compare the
// two as a ratio (plain time / player time; the goal is at least 0.9).
#include "demo_service/DemoService.hpp"
#include "kits/http/Provider.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/media/AVPlayer.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

constexpr int kSegments = 100;
constexpr int kSegmentBytes = 200 * 1000;

struct Service {
    std::filesystem::path state =
        std::filesystem::temp_directory_path() / ("orvo-player-bench-" + std::to_string(::getpid()));
    demo_service::DemoService demo{{demo_service::DemoService::defaultFixturesDir(), state}};
    std::optional<std::string> error = demo.start();

    Service() { platform::RunLoop::main().useRealClock(); }
    ~Service() {
        demo.stop();
        std::filesystem::remove_all(state);
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(demo.httpPort()); }
    std::string playlist() const {
        return base() + "/media/vod/" + std::to_string(kSegments) + "/6/" + std::to_string(kSegmentBytes) +
               "/index.m3u8";
    }
};

Service& service() {
    static Service shared;
    return shared;
}

void BM_PlayerFetchesVod(benchmark::State& state) {
    auto& s = service();
    if (s.error) {
        state.SkipWithError(s.error->c_str());
        return;
    }
    for (auto _ : state) {
        auto item = std::make_shared<platform::AVPlayerItem>(*platform::URL::parse(s.playlist()));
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

// Fetches the playlist, then each segment as the previous one's answer arrives (as the player
// does), all from the completions, while the loop runs.
struct PlainFetch {
    kits::http::Provider& provider;
    const Service& service;
    int next = -1; // -1: the playlist
    std::size_t bytes = 0;
    bool failed = false;
    bool done = false;

    void start() {
        const std::string url = next < 0
                                    ? service.playlist()
                                    : service.base() + "/media/segment/" + std::to_string(kSegmentBytes) +
                                          "/vod-" + std::to_string(next) + ".ts";
        provider.request(kits::http::Target{url, "", kits::http::Method::GET, kits::http::PlainTask{}, {}},
                         [this](const kits::http::Result& result) {
                             if (!result.isSuccess() || result.response()->statusCode != 200) {
                                 failed = done = true;
                                 return;
                             }
                             if (next >= 0) {
                                 bytes += result.response()->body.size();
                             }
                             if (++next == kSegments) {
                                 done = true;
                                 return;
                             }
                             start();
                         });
    }
};

void BM_PlainHttpFetchesVod(benchmark::State& state) {
    auto& s = service();
    if (s.error) {
        state.SkipWithError(s.error->c_str());
        return;
    }
    for (auto _ : state) {
        kits::http::Provider provider;
        PlainFetch fetch{provider, s};
        fetch.start();
        platform::RunLoop::main().runUntil([&] { return fetch.done; }, 120);
        if (fetch.failed || fetch.bytes != std::size_t{kSegments} * kSegmentBytes) {
            state.SkipWithError("a plain fetch failed");
        }
    }
    state.SetBytesProcessed(state.iterations() * kSegments * kSegmentBytes);
}

BENCHMARK(BM_PlainHttpFetchesVod)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PlayerFetchesVod)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
