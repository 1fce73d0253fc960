// 10,000 chat lines posted through the demo service's chat endpoint and delivered to two listening
// document-store clients (time to the last line at both), beside the same 10,000 requests with no
// one listening. Both post with the same number of requests in flight. The CPU figure is the whole
// process's: the service's threads serve the posts and the listeners in this process too.

#include "demo_service/DemoService.hpp"
#include "kits/http/Provider.hpp"
#include "platform/docstore/Firestore.hpp"
#include "platform/foundation/RunLoop.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr int kLines = 10'000;
constexpr int kInFlight = 8;

struct Service {
    std::unique_ptr<demo_service::DemoService> demo;
    kits::http::TransportSettings transport;
    int nextChannel = 900000;
};

Service& service() {
    static Service shared = [] {
        Service made;
        demo_service::DemoService::Options options;
        options.stateDir =
            std::filesystem::temp_directory_path() / ("orvo-bench-docstore-" + std::to_string(::getuid()));
        made.demo = std::make_unique<demo_service::DemoService>(options);
        if (auto error = made.demo->start()) {
            std::fprintf(stderr, "the demo service did not start: %s\n", error->c_str());
            std::exit(1);
        }
        made.transport.caFile = made.demo->caFile().string();
        made.transport.connectTo = {":443:127.0.0.1:" + std::to_string(made.demo->httpsPort())};
        return made;
    }();
    return shared;
}

// Posts `count` chat lines to the channel, kInFlight at a time; returns once every answer is in,
// with the number of lines the service took (a failed post is told on standard error).
int postLines(int channel, int count) {
    kits::http::Provider provider(service().transport);
    int sent = 0, answered = 0, stored = 0;
    std::function<void()> sendNext = [&] {
        if (sent == count) {
            return;
        }
        ++sent;
        std::string body = R"({"msg":"line )" + std::to_string(sent) + R"(","avatar":"","user":"bench"})";
        provider.request(
            {"https://api.orvo.example/api/v1/chat/" + std::to_string(channel), "", kits::http::Method::POST,
             kits::http::RawBodyTask{body, "application/json"}, std::nullopt},
            [&](const kits::http::Result& result) {
                const auto* response = result.response();
                if (response && response->statusCode == 200) {
                    ++stored;
                } else {
                    std::fprintf(stderr, "a chat line was not taken: %s\n",
                                 response ? ("HTTP " + std::to_string(response->statusCode)).c_str()
                                          : result.error()->localizedDescription.c_str());
                }
                ++answered;
                sendNext();
            });
    };
    for (int i = 0; i < kInFlight; ++i) {
        sendNext();
    }
    platform::RunLoop::main().runUntil([&] { return answered == count; }, 600);
    return stored;
}

void BM_PlainChatRequests(benchmark::State& state) {
    for (auto _ : state) {
        if (postLines(service().nextChannel++, kLines) != kLines) {
            state.SkipWithError("a chat line was not taken");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_ChatLinesToTwoListeners(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        int channel = service().nextChannel++;
        platform::FirestoreSettings settings;
        settings.transport = service().transport;
        platform::Firestore first(settings), second(settings);
        std::size_t seenFirst = 0, seenSecond = 0;
        auto query = [&](platform::Firestore& store) {
            return store.collection("chat" + std::to_string(channel)).order("ts", true);
        };
        bool ready[2] = {false, false};
        auto a = query(first).addSnapshotListener(true, [&](const auto& snapshot, const auto&) {
            ready[0] = true;
            seenFirst = snapshot ? snapshot->count() : seenFirst;
        });
        auto b = query(second).addSnapshotListener(true, [&](const auto& snapshot, const auto&) {
            ready[1] = true;
            seenSecond = snapshot ? snapshot->count() : seenSecond;
        });
        platform::RunLoop::main().runUntil([&] { return ready[0] && ready[1]; }, 30);
        state.ResumeTiming();

        // Only the lines the service took can reach the listeners: a failed post must not leave
        // them waiting for a line that was never stored.
        const auto stored = static_cast<std::size_t>(postLines(channel, kLines));
        platform::RunLoop::main().runUntil([&] { return seenFirst == stored && seenSecond == stored; }, 120);

        state.PauseTiming();
        a.remove();
        b.remove();
        if (stored != kLines || seenFirst != stored || seenSecond != stored) {
            const std::string what = std::to_string(stored) + " of " + std::to_string(kLines) +
                                     " lines taken; the listeners got " + std::to_string(seenFirst) +
                                     " and " + std::to_string(seenSecond);
            std::fprintf(stderr, "%s\n", what.c_str());
            state.SkipWithError(what.c_str());
            break;
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}

BENCHMARK(BM_PlainChatRequests)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_ChatLinesToTwoListeners)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
