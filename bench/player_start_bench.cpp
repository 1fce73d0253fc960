// The app's player from playLink until it reports playing, over an on-demand HLS stream on
// loopback, beside fetching the same playlist and first segments with plain HTTP kit calls from
// the same demo service. BM_Ratio gives the figure: the two take turns in one run and the median
// of the per-round ratios (player time / plain time) is reported.
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "HlsBenchFixture.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kSegments = 20;
constexpr int kSegmentBytes = 200 * 1000;

bench_hls::DemoStreams& service() {
    static bench_hls::DemoStreams shared("orvo-player-start-bench");
    return shared;
}

// The player page with its player, shown in a window, its own requests settled.
struct PlayerPage {
    std::shared_ptr<orvo::NPlayerViewController> player = orvo::ModuleBuilder::createNPlayerModule();
    std::shared_ptr<platform::UIWindow> window = std::make_shared<platform::UIWindow>();
    orvo::GetLinkModel link;

    explicit PlayerPage(const bench_hls::DemoStreams& streams) {
        window->setRootViewController(player);
        window->makeKeyAndVisible();
        platform::CATransaction::flush();
        platform::RunLoop::main().runUntil([] { return false; }, 0.2); // the view's own requests settle first
        link.data = orvo::DataLink{};
        link.data->url = streams.playlist(kSegments, kSegmentBytes);
    }
    ~PlayerPage() { window->setRootViewController(nullptr); }
    PlayerPage(const PlayerPage&) = delete;
    PlayerPage& operator=(const PlayerPage&) = delete;

    // playLink until the player reports playing; false when it did not start.
    bool play() {
        player->playLink(link, orvo::NPlayerType::vod, std::string());
        return platform::RunLoop::main().runUntil(
            [&] {
                return player->videoPlayer()->timeControlStatus() ==
                       platform::AVPlayer::TimeControlStatus::playing;
            },
            30);
    }
    int segmentsAtStart() const { return player->videoPlayer()->currentItem()->segmentsFetched(); }
    void end() { player->endPlaybackSession(); }
};

// How many segments the player had fetched when it first played (the plain fetch takes as many).
int segmentsAtStart = 1;

void BM_PlayLinkUntilPlaying(benchmark::State& state) {
    auto& s = service();
    if (s.error) {
        state.SkipWithError(s.error->c_str());
        return;
    }
    PlayerPage page(s);
    for (auto _ : state) {
        if (!page.play()) {
            state.SkipWithError("the player did not start");
            break;
        }
        segmentsAtStart = page.segmentsAtStart();
        state.PauseTiming();
        page.end();
        state.ResumeTiming();
    }
    state.counters["segments"] = segmentsAtStart;
}

bool plainFetch(kits::http::Provider& provider, const bench_hls::DemoStreams& streams, int segments) {
    bench_hls::PlainFetch fetch{provider, streams, kSegments, kSegmentBytes, segments};
    return fetch.run(30);
}

void BM_PlainHttpFetchesTheStart(benchmark::State& state) {
    auto& s = service();
    if (s.error) {
        state.SkipWithError(s.error->c_str());
        return;
    }
    for (auto _ : state) {
        kits::http::Provider provider;
        if (!plainFetch(provider, s, segmentsAtStart)) {
            state.SkipWithError("a plain fetch failed");
            break;
        }
    }
    state.counters["segments"] = segmentsAtStart;
}

// Both in one run, taking turns round by round (each round's first side alternates); the plain
// fetch takes as many segments as the player had when it played that round. "player_over_plain"
// is the median of the per-round ratios of wall time.
void BM_Ratio(benchmark::State& state) {
    auto& s = service();
    if (s.error) {
        state.SkipWithError(s.error->c_str());
        return;
    }
    using Clock = std::chrono::steady_clock;
    PlayerPage page(s);
    // One provider for every round, as the player's own requests go out on connections kept from
    // the round before.
    kits::http::Provider provider;
    std::vector<double> ratios;
    int segments = 1;
    std::size_t playerRequests = 0;
    const auto timed = [](auto&& body) {
        const auto start = Clock::now();
        const bool done = body();
        return done ? std::optional<double>(std::chrono::duration<double>(Clock::now() - start).count())
                    : std::nullopt;
    };
    for (auto _ : state) {
        std::optional<double> player, plain;
        const auto playerTurn = [&] {
            const std::size_t requestsBefore = s.demo.requestCount();
            player = timed([&] { return page.play(); });
            playerRequests = s.demo.requestCount() - requestsBefore;
            if (player) {
                segments = page.segmentsAtStart();
                page.end();
            }
        };
        const auto plainTurn = [&] { plain = timed([&] { return plainFetch(provider, s, segments); }); };
        if (ratios.size() % 2 == 0) {
            playerTurn();
            plainTurn();
        } else {
            plainTurn();
            playerTurn();
        }
        if (!player || !plain) {
            state.SkipWithError("a round did not complete");
            break;
        }
        ratios.push_back(*player / *plain);
    }
    if (!ratios.empty()) {
        std::sort(ratios.begin(), ratios.end());
        state.counters["player_over_plain"] = ratios[ratios.size() / 2];
    }
    state.counters["segments"] = segments;
    // The requests the service saw from the player's last start (the playlist's and the segments').
    state.counters["player_requests"] = static_cast<double>(playerRequests);
}

// The player first, so that the plain fetch takes as many segments as the player needed.
BENCHMARK(BM_PlayLinkUntilPlaying)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PlainHttpFetchesTheStart)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Ratio)->Unit(benchmark::kMillisecond)->Iterations(41);

} // namespace

BENCHMARK_MAIN();
