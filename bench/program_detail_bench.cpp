// The programme page from a programme link until its tabs are built (the detail, related, rating
// and my-list requests and its trailer player's ad timing, then the four list probes), against the
// demo service on loopback; beside it, the same requests replayed in the page's order with the
// HTTP kit alone: the page's first five requests together, then the four probes together, each
// answer parsed. BM_Ratio runs both in one run and reports page time / replay time.
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailController.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "demo_service/DemoService.hpp"
#include "kits/http/Provider.hpp"
#include "kits/http/TransportSettings.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/Sandbox.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <benchmark/benchmark.h>
#include <boost/json.hpp>

#include "DemoBenchService.hpp"
#include <chrono>
#include <cstdio>
#include <filesystem>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using platform::RunLoop;

struct Service : DemoBenchService {
    Service() : DemoBenchService("orvo-program-detail-bench") {
        if (!error) {
            orvo::Defaults::set(orvo::DefaultsKeys::token, "bench-token");
        }
    }
};

Service& service() {
    static Service shared;
    return shared;
}

// A programme without a trailer, so that the run measures the page and its requests only.
constexpr std::int64_t kProgramme = 7;
// The page sends this many requests before the probes: its own four, and the ad timing its
// trailer player asks for as that player's view loads with the page's.
constexpr std::size_t kOpeningRequests = 5;

// One opening of the programme page, until its tabs are built and nothing is in flight.
bool openProgramme(std::function<void()> measuredEnd = {}) {
    auto page = orvo::ProgramDetailController::instantiate(kProgramme, orvo::TypeAnalytic::home);
    auto window = std::make_shared<platform::UIWindow>();
    window->setRootViewController(std::make_shared<platform::UINavigationController>(page));
    window->makeKeyAndVisible();
    platform::CATransaction::flush();
    auto& loop = RunLoop::main();
    const bool built = loop.runUntil([&] { return !page->pagerTabs().empty(); }, 10);
    platform::CATransaction::flush();
    if (measuredEnd) {
        measuredEnd();
    }
    window->setRootViewController(nullptr);
    loop.runUntil([] { return kits::http::Provider::requestsInFlight() == 0; }, 10);
    // What the page started besides its own requests (its cover, the first tab's list) ends
    // outside the measured time.
    benchmark::DoNotOptimize(built);
    return built;
}

bool isProbe(const demo_service::RecordedRequest& request) {
    for (const char* list : {"/episode", "/extra", "/clip", "/photo"}) {
        const std::string suffix(list);
        if (request.path.size() > suffix.size() &&
            request.path.compare(request.path.size() - suffix.size(), suffix.size(), suffix) == 0) {
            return true;
        }
    }
    return false;
}

// The page's requests of one opening, as the service logged them: its five opening requests, then
// the four probes. The cover picture and the first tab page's own list are left out: the page has
// built its tabs before it waits for them.
const std::vector<demo_service::RecordedRequest>& openingRequests() {
    static const std::vector<demo_service::RecordedRequest> requests = [] {
        auto& s = service();
        openProgramme();
        s.demo.clearRequests();
        openProgramme();
        std::vector<demo_service::RecordedRequest> opening, probes;
        for (const auto& request : s.demo.requests()) {
            const auto length = request.queryItems.find("length");
            // The first tab's own list asks for the programme's bookmarks: not the page's.
            if (request.path.rfind("/api/", 0) != 0 ||
                request.path == "/api/v1/bookmark/" + std::to_string(kProgramme) ||
                (length != request.queryItems.end() && length->second != "1" &&
                 !(length->second == "5" && request.path.ends_with("/photo")))) {
                continue;
            }
            (isProbe(request) ? probes : opening).push_back(request);
        }
        opening.insert(opening.end(), probes.begin(), probes.end());
        return opening;
    }();
    return requests;
}

kits::http::Provider& replayProvider() {
    static kits::http::Provider provider(kits::http::TransportSettings::fromBundle(platform::Bundle::main()));
    return provider;
}

// Sends requests [first, last) of the opening at once and waits for every answer, parsed.
bool replayBatch(std::size_t first, std::size_t last) {
    const auto& requests = openingRequests();
    std::size_t pending = 0;
    bool failed = false;
    for (std::size_t i = first; i < last && i < requests.size(); ++i) {
        const auto& request = requests[i];
        kits::http::Headers headers;
        for (const auto& [name, value] : request.headers) {
            if (name == "authorization") {
                headers[name] = value;
            }
        }
        ++pending;
        replayProvider().request(
            kits::http::Target{"https://" + request.hostName() + request.target(), "",
                               kits::http::Method::GET, kits::http::Task{kits::http::PlainTask{}}, headers},
            [&](const kits::http::Result& result) {
                --pending;
                if (!result.isSuccess()) {
                    failed = true;
                    return;
                }
                boost::system::error_code error;
                benchmark::DoNotOptimize(boost::json::parse(result.response()->body, error));
                failed = failed || error;
            });
    }
    return RunLoop::main().runUntil([&] { return pending == 0; }, 10) && !failed;
}

// The page's order: its five opening requests, then the probes.
bool replay() {
    return replayBatch(0, kOpeningRequests) && replayBatch(kOpeningRequests, openingRequests().size());
}

bool ready(benchmark::State& state) {
    if (service().error) {
        state.SkipWithError(service().error->c_str());
        return false;
    }
    if (openingRequests().size() != kOpeningRequests + 4) {
        for (const auto& request : openingRequests()) {
            std::fprintf(stderr, "sent: %s %s\n", request.method.c_str(), request.target().c_str());
        }
        state.SkipWithError("the programme page did not send its nine requests");
        return false;
    }
    return true;
}

void BM_ProgrammeLinkToTabs(benchmark::State& state) {
    if (!ready(state)) {
        return;
    }
    for (auto _ : state) {
        if (!openProgramme()) {
            state.SkipWithError("the page built no tabs");
            break;
        }
    }
}
BENCHMARK(BM_ProgrammeLinkToTabs)->Unit(benchmark::kMillisecond);

void BM_ReplayWithTheHttpKit(benchmark::State& state) {
    if (!ready(state)) {
        return;
    }
    for (auto _ : state) {
        if (!replay()) {
            state.SkipWithError("a replayed request failed");
            break;
        }
    }
}
BENCHMARK(BM_ReplayWithTheHttpKit)->Unit(benchmark::kMillisecond);

// Both in one run, interleaved; "page_over_replay" is the time ratio.
void BM_Ratio(benchmark::State& state) {
    if (!ready(state)) {
        return;
    }
    using Clock = std::chrono::steady_clock;
    double page = 0, kits = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        Clock::time_point middle;
        const bool opened = openProgramme([&] { middle = Clock::now(); });
        const auto replayStart = Clock::now();
        const bool replayed = replay();
        const auto end = Clock::now();
        if (!opened || !replayed) {
            state.SkipWithError("a run did not complete");
            break;
        }
        page += std::chrono::duration<double>(middle - start).count();
        kits += std::chrono::duration<double>(end - replayStart).count();
    }
    state.counters["page_over_replay"] = kits > 0 ? page / kits : 0;
    // Each side's mean time per round, in milliseconds.
    const double rounds = static_cast<double>(state.iterations());
    state.counters["page_ms"] = rounds > 0 ? 1000 * page / rounds : 0;
    state.counters["replay_ms"] = rounds > 0 ? 1000 * kits / rounds : 0;
}
BENCHMARK(BM_Ratio)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
