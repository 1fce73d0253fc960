// The photo-search page's picture measurements: a page of 10 galleries of 5 pictures each, read
// from the demo service over loopback HTTPS. BM_ProbesTogether measures them the
// way the item grid does (six probes at a time, the page applied when the last ends);
// BM_ProbesOneAfterAnother runs the same probes one after the other in the same run, as the
// baseline. Read the figures as a ratio (the goal is at most 0.3). The argument is the service's
// latency in milliseconds: 50, as a picture server across the network answers, and 0, where
// only the work on this machine (TLS and HTTP on the one main thread) is left.
#include "Extension/PhotoSizeProbes.hpp"
#include "demo_service/DemoService.hpp"
#include "demo_service/Response.hpp"
#include "kits/imagecache/ImageDownloader.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/Sandbox.hpp"

#include "DemoBenchService.hpp"

#include <benchmark/benchmark.h>
#include <boost/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using platform::RunLoop;

constexpr int kGalleries = 10;
constexpr int kPictures = 5;
constexpr std::size_t kPhotoBytes = 64 * 1024;

std::string fileBytes(const std::string& relative) {
    std::ifstream in(std::string(ORVO_SOURCE_DIR) + "/demo-service/fixtures/" + relative, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

struct Service : DemoBenchService {
    Service() : DemoBenchService("orvo-photo-probes-bench") {
        // Every picture answers its probe's range read at once under /bench/0/, and under
        // /bench/50/ spread over 50 ms (the service's trickled answer), as across a network. Each
        // file is exactly as long as a probe's read (a thumbnail followed by filler), so the
        // trickled answer takes the whole 50 ms.
        std::string photo = fileBytes("images/thumbnails/thumb-1.jpg");
        photo.resize(kPhotoBytes, '\0');
        auto picture = demo_service::Response::text(std::move(photo), 200, "image/jpeg");
        demo.addRoute("GET", "/bench/0/*", picture);
        demo.addRoute("GET", "/bench/50/*", picture.withFault(demo_service::Fault::trickle, 0.05));
    }
};

Service& service() {
    static Service shared;
    return shared;
}

// A page's picture addresses at the given latency; `round` makes them new to the loader's caches.
std::vector<std::vector<std::string>> page(int round, std::int64_t latencyMs) {
    std::vector<std::vector<std::string>> groups;
    for (int g = 0; g < kGalleries; ++g) {
        std::vector<std::string> addresses;
        for (int p = 0; p < kPictures; ++p) {
            addresses.push_back("https://images.orvo.example/bench/" + std::to_string(latencyMs) + "/photo-" +
                                std::to_string(g) + "-" + std::to_string(p) +
                                ".jpg?round=" + std::to_string(round));
        }
        groups.push_back(std::move(addresses));
    }
    return groups;
}

bool ready(benchmark::State& state) {
    if (service().error) {
        state.SkipWithError(service().error->c_str());
        return false;
    }
    return true;
}

void BM_ProbesTogether(benchmark::State& state) {
    if (!ready(state)) {
        return;
    }
    int round = 0;
    for (auto _ : state) {
        bool done = false;
        orvo::probeTallestSlides(page(++round, state.range(0)), 375, [&](std::vector<double> heights) {
            benchmark::DoNotOptimize(heights.data());
            done = heights.size() == kGalleries && heights[0] > 0;
        });
        if (!RunLoop::main().runUntil([&] { return done; }, 30)) {
            state.SkipWithError("the probes did not end");
            break;
        }
    }
}

void BM_ProbesOneAfterAnother(benchmark::State& state) {
    if (!ready(state)) {
        return;
    }
    int round = 100000;
    for (auto _ : state) {
        std::vector<std::string> all;
        for (auto& group : page(++round, state.range(0))) {
            all.insert(all.end(), group.begin(), group.end());
        }
        std::size_t next = 0;
        std::size_t measured = 0;
        bool done = false;
        std::function<void()> probeNext = [&] {
            if (next == all.size()) {
                done = true;
                return;
            }
            kits::imagecache::ImageDownloader::shared().probeSize(
                all[next++], [&](const kits::imagecache::ImageSizeResult& result) {
                    measured += result.header ? 1 : 0;
                    probeNext();
                });
        };
        probeNext();
        if (!RunLoop::main().runUntil([&] { return done; }, 60) || measured != all.size()) {
            state.SkipWithError("the probes did not all measure their picture");
            break;
        }
    }
}

BENCHMARK(BM_ProbesTogether)->Arg(50)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProbesOneAfterAnother)->Arg(50)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
