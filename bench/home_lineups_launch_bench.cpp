// The home page from its creation until every section on screen has applied its first page
// (the page of lineups, then each visible section's own first page), against the demo service on
// loopback; beside it, the same requests replayed in the same order with the kits alone: the
// lineups query through the GraphQL client, then every section's recorded request through the
// HTTP kit at once, their answers parsed. BM_Ratio runs both in one run and reports
// app time / replay time.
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

#include <algorithm>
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

// The loop's turns a launch runs with no request out before it counts as settled: an answer's
// completion queues the section's diff, the diff a layout pass, the pass the display of the row's
// cards, and a card about to show may ask for the row's next page. Eight, as the simulator's
// settle runs.
constexpr int kQuietTurns = 8;

// Runs the loop until no request is in flight and the work the answers queued, and what that
// queued in turn, has run without sending another (a section asks for its first page when its cell
// is laid out, a row for its next page when its second-to-last card shows). Waiting only until the
// last answer's completion ran, a launch ended before the work of the answers that came last, so
// the pages it sent, and what it cached, changed from launch to launch.
bool settle() {
    auto& loop = RunLoop::main();
    auto idle = [] { return kits::http::Provider::requestsInFlight() == 0; };
    for (int pass = 0; pass < 50; ++pass) {
        if (!loop.runUntil(idle, 10)) {
            return false;
        }
        platform::CATransaction::flush();
        int quiet = 0;
        while (quiet < kQuietTurns && idle()) {
            loop.runOnce(0);
            ++quiet;
        }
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

// What tells one request from another, in an order of its own (a launch's requests go out together
// and are logged as they arrive).
std::vector<std::string> requestKeys(const std::vector<demo_service::RecordedRequest>& requests) {
    std::vector<std::string> keys;
    for (const auto& request : requests) {
        keys.push_back(request.method + " " + request.hostName() + request.target() + " " + request.body);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The requests a launch sends once the caches are warm, as the service logged them: launches run
// until two in a row send the same requests (at most kWarmLaunches). The first launches of a
// process differ: on a loaded machine a card's picture may still be fetched in the second one,
// and the replay would then time a picture the launches it is compared with do not fetch.
constexpr int kWarmLaunches = 6;
const std::vector<demo_service::RecordedRequest>& launchRequests() {
    static const std::vector<demo_service::RecordedRequest> requests = [] {
        auto& s = service();
        launchHome();
        std::vector<demo_service::RecordedRequest> last;
        for (int launch = 0; launch < kWarmLaunches; ++launch) {
            s.demo.clearRequests();
            launchHome();
            auto sent = s.demo.requests();
            const bool same = launch > 0 && requestKeys(sent) == requestKeys(last);
            last = std::move(sent);
            if (same) {
                break;
            }
        }
        return last;
    }();
    return requests;
}

// Whether an answer is JSON (the lineups and the banner); a picture a card shows is taken as bytes.
bool isJSON(const kits::http::Response& response) {
    return response.header("Content-Type").value_or("").find("json") != std::string::npos;
}

// The same requests with the kits: the lineups query through the GraphQL client, then every other
// request at once through the HTTP kit, each JSON answer parsed. Gives why a run failed, if it did
// (which request, and its error).
std::optional<std::string> replay(kits::http::Provider& provider) {
    auto& loop = RunLoop::main();
    auto& client = orvo::GraphQLNetwork::shared().client();
    client.clearCache();
    std::optional<bool> lineups;
    client.fetch(orvo::graphql::HomePageLineupsQuery(1, 5),
                 [&](const kits::graphql::FetchResult<orvo::graphql::HomePageLineupsQuery::Data>& result) {
                     lineups = result.error() == nullptr;
                 });
    if (!loop.runUntil([&] { return lineups.has_value(); }, 10)) {
        return "the lineups query had no answer within 10 s";
    }
    if (!*lineups) {
        return "the lineups query failed";
    }
    std::size_t pending = 0;
    std::optional<std::string> failure;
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
                         [&, path = request.path](const kits::http::Result& result) {
                             --pending;
                             const auto* response = result.response();
                             if (!response) {
                                 failure = path + ": " + result.error()->detail;
                                 return;
                             }
                             if (!isJSON(*response)) {
                                 benchmark::DoNotOptimize(response->body.data());
                                 return;
                             }
                             boost::system::error_code error;
                             benchmark::DoNotOptimize(boost::json::parse(response->body, error));
                             if (error) {
                                 failure = path + ": the answer is not JSON";
                             }
                         });
    }
    if (!loop.runUntil([&] { return pending == 0; }, 10)) {
        return std::to_string(pending) + " replayed requests had no answer within 10 s";
    }
    return failure;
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
        if (const auto failure = replay(replayProvider())) {
            state.SkipWithError(("a replayed request failed: " + *failure).c_str());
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
        const auto failure = replay(replayProvider());
        const auto end = Clock::now();
        if (!launched || failure) {
            state.SkipWithError(
                ("a run did not complete: " + failure.value_or("the home page did not settle")).c_str());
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
