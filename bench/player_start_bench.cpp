// The app's player from playLink until it reports playing, over an on-demand HLS stream on
// loopback, beside fetching the same playlist and first segments with plain HTTP kit calls from
// the same demo service. Compare the two as a ratio (player time / plain time; the goal is at most
// 1.5). The player loads the playlist twice (once to learn the length, once to play), as the app
// does.
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "HlsBenchFixture.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kSegments = 20;
constexpr int kSegmentBytes = 200 * 1000;

bench_hls::DemoStreams& service() {
    static bench_hls::DemoStreams shared("orvo-player-start-bench");
    return shared;
}

// How many segments the player had fetched when it first played (the plain fetch takes as many).
int segmentsAtStart = 1;

void BM_PlayLinkUntilPlaying(benchmark::State& state) {
    auto& s = service();
    if (s.error) {
        state.SkipWithError(s.error->c_str());
        return;
    }
    auto player = orvo::ModuleBuilder::createNPlayerModule();
    auto window = std::make_shared<platform::UIWindow>();
    window->setRootViewController(player);
    window->makeKeyAndVisible();
    platform::CATransaction::flush();
    auto& loop = platform::RunLoop::main();
    loop.runUntil([] { return false; }, 0.2); // the view's own requests settle first
    orvo::GetLinkModel link;
    link.data = orvo::DataLink{};
    link.data->url = s.playlist(kSegments, kSegmentBytes);
    for (auto _ : state) {
        player->playLink(link, orvo::NPlayerType::vod, std::string());
        const bool playing = loop.runUntil(
            [&] {
                return player->videoPlayer()->timeControlStatus() ==
                       platform::AVPlayer::TimeControlStatus::playing;
            },
            30);
        if (!playing) {
            state.SkipWithError("the player did not start");
            break;
        }
        segmentsAtStart = player->videoPlayer()->currentItem()->segmentsFetched();
        state.PauseTiming();
        player->endPlaybackSession();
        state.ResumeTiming();
    }
    state.counters["segments"] = segmentsAtStart;
    window->setRootViewController(nullptr);
}

void BM_PlainHttpFetchesTheStart(benchmark::State& state) {
    auto& s = service();
    if (s.error) {
        state.SkipWithError(s.error->c_str());
        return;
    }
    for (auto _ : state) {
        kits::http::Provider provider;
        bench_hls::PlainFetch fetch{provider, s, kSegments, kSegmentBytes, segmentsAtStart};
        if (!fetch.run(30)) {
            state.SkipWithError("a plain fetch failed");
            break;
        }
    }
    state.counters["segments"] = segmentsAtStart;
}

// The player first, so that the plain fetch takes as many segments as the player needed.
BENCHMARK(BM_PlayLinkUntilPlaying)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PlainHttpFetchesTheStart)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
