// An exclusive page's photo measurements: 30 photos read from the demo service over loopback
// HTTPS. BM_ProbePhotos measures them the way the tab page does (the first bytes of each file,
// six at a time, ExclusiveRowBuilder's probes); BM_DownloadPhotos downloads and decodes the same
// photos whole, one after the other as the image loader would, as the baseline of the same run.
// Each photo is a fixture JPEG carried in a file of a phone photo's size (its picture header first,
// then filler), served as an image host does: a ranged request gets only its range (206). Every
// round starts from empty image caches (emptied outside the timing) and new addresses, so each
// round fetches all its photos. Counters: "bytes" the photo bytes the service sent per round.
// Read time and bytes as ratios of the two benchmarks.
#include "Extension/PhotoSizeProbes.hpp"
#include "demo_service/DemoService.hpp"
#include "demo_service/RecordedRequest.hpp"
#include "demo_service/Response.hpp"
#include "kits/imagecache/ImageDownloader.hpp"
#include "platform/foundation/RunLoop.hpp"

#include "DemoBenchService.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using platform::RunLoop;

constexpr int kPhotos = 30;
constexpr std::size_t kPhotoBytes = 400u << 10;

std::string photoBytes() {
    std::ifstream in(std::string(ORVO_SOURCE_DIR) + "/demo-service/fixtures/images/thumbnails/thumb-1.jpg",
                     std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    std::string bytes = all.str();
    bytes.resize(std::max(bytes.size(), kPhotoBytes), '\0');
    return bytes;
}

// The part of the file a request asks for: its "bytes=0-N" range, or the whole file.
std::size_t requestedBytes(const demo_service::RecordedRequest& request, std::size_t size) {
    const auto range = request.header("Range");
    if (!range || range->rfind("bytes=0-", 0) != 0) {
        return size;
    }
    return std::min(size, static_cast<std::size_t>(std::stoull(range->substr(8))) + 1);
}

struct Service : DemoBenchService {
    Service() : DemoBenchService("orvo-exclusive-probe-bench"), bytes(photoBytes()) {
        demo.addRoute("GET", "/bench/exclusive/390/*", [this](const demo_service::RecordedRequest& request) {
            const std::size_t length = requestedBytes(request, bytes.size());
            sent += length;
            if (length == bytes.size()) {
                return demo_service::Response::text(bytes, 200, "image/jpeg");
            }
            auto part = demo_service::Response::text(bytes.substr(0, length), 206, "image/jpeg");
            part.headers.emplace_back("Content-Range", "bytes 0-" + std::to_string(length - 1) + "/" +
                                                           std::to_string(bytes.size()));
            return part;
        });
    }
    std::string bytes;
    std::atomic<std::uint64_t> sent{0};
};

Service& service() {
    static Service shared;
    return shared;
}

// The photo addresses of a new round: each round's are new to every cache, also across the
// benchmark library's repeated runs of a function.
std::vector<std::string> newRoundPhotos() {
    static int round = 0;
    ++round;
    std::vector<std::string> addresses;
    for (int p = 0; p < kPhotos; ++p) {
        addresses.push_back("https://images.orvo.example/bench/exclusive/390/photo-" + std::to_string(p) +
                            ".jpg?round=" + std::to_string(round));
    }
    return addresses;
}

// The addresses of the next round, with the loader's caches emptied, outside the timing.
std::vector<std::string> freshRound(benchmark::State& state) {
    state.PauseTiming();
    auto& loader = kits::imagecache::ImageDownloader::shared();
    loader.memoryCache().removeAll();
    loader.diskCache().removeAll();
    auto addresses = newRoundPhotos();
    state.ResumeTiming();
    return addresses;
}

bool ready(benchmark::State& state) {
    if (service().error) {
        state.SkipWithError(service().error->c_str());
        return false;
    }
    return true;
}

void reportBytes(benchmark::State& state, std::uint64_t before) {
    state.counters["bytes"] =
        benchmark::Counter(double(service().sent - before) / double(state.iterations()));
}

void BM_ProbePhotos(benchmark::State& state) {
    if (!ready(state)) {
        return;
    }
    const std::uint64_t before = service().sent;
    for (auto _ : state) {
        const auto all = freshRound(state);
        bool done = false;
        orvo::probeTallestSlides({all}, 390, [&](std::vector<double> heights) {
            done = heights.size() == 1 && heights[0] > orvo::kUnmeasuredSlideHeight;
        });
        if (!RunLoop::main().runUntil([&] { return done; }, 60)) {
            state.SkipWithError("the probes did not measure the photos");
            return;
        }
    }
    reportBytes(state, before);
}

void BM_DownloadPhotos(benchmark::State& state) {
    if (!ready(state)) {
        return;
    }
    const std::uint64_t before = service().sent;
    for (auto _ : state) {
        const auto all = freshRound(state);
        std::size_t next = 0;
        std::size_t decoded = 0;
        bool done = false;
        std::function<void()> loadNext = [&] {
            if (next == all.size()) {
                done = true;
                return;
            }
            kits::imagecache::ImageDownloader::shared().loadImage(
                all[next++], {}, [&](const kits::imagecache::ImageLoadResult& result) {
                    decoded += result.image ? 1 : 0;
                    loadNext();
                });
        };
        loadNext();
        if (!RunLoop::main().runUntil([&] { return done; }, 120) || decoded != all.size()) {
            state.SkipWithError("the downloads did not all decode their photo");
            return;
        }
    }
    reportBytes(state, before);
}

BENCHMARK(BM_ProbePhotos)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DownloadPhotos)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
