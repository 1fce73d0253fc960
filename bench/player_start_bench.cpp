// The app's player from playLink until it reports playing, over an on-demand HLS stream on
// loopback, beside fetching the same playlist and first segments with plain HTTP kit calls from
// the same demo service. Compare the two as a ratio (player time / plain time; the goal is at most
// 1.5). The player loads the playlist twice (once to learn the length, once to play), as the app
// does.
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "demo_service/DemoService.hpp"
#include "kits/http/Provider.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

constexpr int kSegments = 20;
constexpr int kSegmentBytes = 200 * 1000;

struct Service {
    std::filesystem::path state =
        std::filesystem::temp_directory_path() / ("orvo-player-start-bench-" + std::to_string(::getpid()));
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
    link.data->url = s.playlist();
    for (auto _ : state) {
        player->playLink(link, orvo::NPlayerType::vod, std::string());
        const bool playing = loop.runUntil(
            [&] {
                return player->player->timeControlStatus() == platform::AVPlayer::TimeControlStatus::playing;
            },
            30);
        if (!playing) {
            state.SkipWithError("the player did not start");
            break;
        }
        segmentsAtStart = player->player->currentItem()->segmentsFetched();
        state.PauseTiming();
        player->endPlaybackSession();
        state.ResumeTiming();
    }
    state.counters["segments"] = segmentsAtStart;
    window->setRootViewController(nullptr);
}

// The playlist, then the first segments one after another, from the completions.
struct PlainFetch {
    kits::http::Provider& provider;
    const Service& service;
    int segments = 1;
    int next = -1; // -1: the playlist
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
                             if (++next == segments) {
                                 done = true;
                                 return;
                             }
                             start();
                         });
    }
};

void BM_PlainHttpFetchesTheStart(benchmark::State& state) {
    auto& s = service();
    if (s.error) {
        state.SkipWithError(s.error->c_str());
        return;
    }
    for (auto _ : state) {
        kits::http::Provider provider;
        PlainFetch fetch{provider, s, segmentsAtStart};
        fetch.start();
        platform::RunLoop::main().runUntil([&] { return fetch.done; }, 30);
        if (fetch.failed) {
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
