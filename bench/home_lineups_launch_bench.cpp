// The home page from its creation until every section on screen has applied its first page
// (the page of lineups, then each visible section's own first page), against the demo service on
// loopback; beside it, the same requests replayed in the same order with the kits alone: the
// lineups query through the GraphQL client, then every section's recorded request through the
// HTTP kit at once, their answers parsed. BM_Ratio runs both in one run and reports
// app time / replay time (the goal is at most 1.5).
#include "DemoBenchService.hpp"

#include "Classes/UI/Home/HomeNew/HomeNewRouter.hpp"
#include "Classes/UI/Home/HomeNew/HomeNewViewController.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "GraphQL/GraphQLNetwork.hpp"
#include "GraphQL/Operations/HomePageLineupsQuery.hpp"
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

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using platform::RunLoop;

struct Service : DemoBenchService {
    Service() : DemoBenchService("orvo-home-launch-bench") {
        if (!error) {
            orvo::Defaults::set(orvo::DefaultsKeys::token, "bench-token");
        }
    }
};

Service& service() {
    static Service shared;
    return shared;
}

// Runs the loop until no request is in flight, nothing is queued and a layout pass sends nothing
// new (a section asks for its first page when its cell is laid out).
bool settle() {
    auto& loop = RunLoop::main();
    auto idle = [] { return kits::http::Provider::requestsInFlight() == 0; };
    for (int pass = 0; pass < 50; ++pass) {
        if (!loop.runUntil(idle, 10)) {
            return false;
        }
        for (int turn = 0; turn < 3; ++turn) {
            loop.runOnce(0); // the answers' diffs, queued on the main queue
        }
        platform::CATransaction::flush();
        if (idle()) {
            return true;
        }
    }
    return false;
}

// One launch of the home page; the requests it sent are left in the service's log.
bool launchHome() {
    orvo::GraphQLNetwork::shared().client().clearCache();
    auto home = orvo::HomeNewRouter::createModule(false, 0, "", false);
    auto window = std::make_shared<platform::UIWindow>();
    window->setRootViewController(std::make_shared<platform::UINavigationController>(home));
    window->makeKeyAndVisible();
    platform::CATransaction::flush();
    const bool settled = settle();
    window->setRootViewController(nullptr);
    return settled;
}

// The requests one launch sends, as the service logged them.
const std::vector<demo_service::RecordedRequest>& launchRequests() {
    static const std::vector<demo_service::RecordedRequest> requests = [] {
        auto& s = service();
        launchHome();
        s.demo.clearRequests();
        launchHome();
        return s.demo.requests();
    }();
    return requests;
}

// The same requests with the kits: the lineups query through the GraphQL client, then every other
// request at once through the HTTP kit, each answer parsed as JSON.
bool replay(kits::http::Provider& provider) {
    auto& loop = RunLoop::main();
    auto& client = orvo::GraphQLNetwork::shared().client();
    client.clearCache();
    bool lineups = false;
    client.fetch(orvo::graphql::HomePageLineupsQuery(1, 5),
                 [&](const kits::graphql::FetchResult<orvo::graphql::HomePageLineupsQuery::Data>& result) {
                     lineups = result.error() == nullptr;
                 });
    if (!loop.runUntil([&] { return lineups; }, 10)) {
        return false;
    }
    std::size_t pending = 0;
    bool failed = false;
    for (const auto& request : launchRequests()) {
        if (request.body.find("\"HomePageLineups\"") != std::string::npos) {
            continue;
        }
        kits::http::Headers headers;
        for (const auto& [name, value] : request.headers) {
            if (name == "x_api_token" || name == "authorization") {
                headers[name] = value;
            }
        }
        const bool post = request.method == "POST";
        ++pending;
        provider.request(kits::http::Target{"https://" + request.hostName() + request.target(), "",
                                            post ? kits::http::Method::POST : kits::http::Method::GET,
                                            post ? kits::http::Task{kits::http::RawBodyTask{
                                                       request.body, "application/json"}}
                                                 : kits::http::Task{kits::http::PlainTask{}},
                                            headers},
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
    return loop.runUntil([&] { return pending == 0; }, 10) && !failed;
}

kits::http::Provider& replayProvider() {
    static kits::http::Provider provider(kits::http::TransportSettings::fromBundle(platform::Bundle::main()));
    return provider;
}

bool ready(benchmark::State& state) {
    if (service().error) {
        state.SkipWithError(service().error->c_str());
        return false;
    }
    if (launchRequests().size() < 2) {
        state.SkipWithError("the home page sent no section requests");
        return false;
    }
    return true;
}

void BM_HomeLaunchToFirstPages(benchmark::State& state) {
    if (!ready(state)) {
        return;
    }
    for (auto _ : state) {
        if (!launchHome()) {
            state.SkipWithError("the home page did not settle");
            break;
        }
    }
    state.counters["requests"] = static_cast<double>(launchRequests().size());
}
BENCHMARK(BM_HomeLaunchToFirstPages)->Unit(benchmark::kMillisecond);

void BM_ReplayWithTheKits(benchmark::State& state) {
    if (!ready(state)) {
        return;
    }
    for (auto _ : state) {
        if (!replay(replayProvider())) {
            state.SkipWithError("a replayed request failed");
            break;
        }
    }
}
BENCHMARK(BM_ReplayWithTheKits)->Unit(benchmark::kMillisecond);

// Both in one run, interleaved; "app_over_replay" is the time ratio.
void BM_Ratio(benchmark::State& state) {
    if (!ready(state)) {
        return;
    }
    using Clock = std::chrono::steady_clock;
    double app = 0, kits = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const bool launched = launchHome();
        const auto middle = Clock::now();
        const bool replayed = replay(replayProvider());
        const auto end = Clock::now();
        if (!launched || !replayed) {
            state.SkipWithError("a run did not complete");
            break;
        }
        app += std::chrono::duration<double>(middle - start).count();
        kits += std::chrono::duration<double>(end - middle).count();
    }
    state.counters["app_over_replay"] = kits > 0 ? app / kits : 0;
}
BENCHMARK(BM_Ratio)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
