// The image caches against the plain operations they wrap, measured in the same run so that the
// figures read as ratios on any machine:
// - 1,000 memory-cache hits (LRU bookkeeping included) against 1,000 look-ups of the same decoded
//   pictures in a std::unordered_map keyed by address;
// - a disk-cache hit (digest of the address, read, use-order update) against reading the same
//   file with std::ifstream.

#include "kits/imagecache/DiskImageCache.hpp"
#include "kits/imagecache/MemoryImageCache.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace kits::imagecache;

constexpr int pictureCount = 1000;

std::string addressOf(int i) {
    return "https://api.orvo.example/images/posters/poster-" + std::to_string(i) + ".jpg";
}

std::string posterBytes() {
    std::ifstream in(std::string(ORVO_SOURCE_DIR) + "/demo-service/fixtures/images/posters/poster-1.jpg",
                     std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

std::vector<platform::UIImagePtr> pictures() {
    platform::UIImagePtr poster = platform::UIImage::decode(posterBytes());
    std::vector<platform::UIImagePtr> all;
    for (int i = 0; i < pictureCount; ++i)
        all.push_back(std::make_shared<platform::UIImage>(*poster));
    return all;
}

void BM_MemoryCacheHits(benchmark::State& state) {
    const auto all = pictures();
    MemoryImageCache cache(std::size_t{1} << 40);
    std::vector<std::string> addresses;
    for (int i = 0; i < pictureCount; ++i) {
        addresses.push_back(addressOf(i));
        cache.insert(addresses.back(), all[static_cast<std::size_t>(i)]);
    }
    for (auto _ : state)
        for (const std::string& address : addresses)
            benchmark::DoNotOptimize(cache.image(address).get());
    state.SetItemsProcessed(state.iterations() * pictureCount);
}

void BM_UnorderedMapLookups(benchmark::State& state) {
    const auto all = pictures();
    std::unordered_map<std::string, platform::UIImagePtr> map;
    std::vector<std::string> addresses;
    for (int i = 0; i < pictureCount; ++i) {
        addresses.push_back(addressOf(i));
        map[addresses.back()] = all[static_cast<std::size_t>(i)];
    }
    // A look-up that tests for a miss, as the cache's must: dereferencing find() unchecked would let
    // the compiler assume every address is present and drop the end of chain tests.
    for (auto _ : state)
        for (const std::string& address : addresses) {
            const auto it = map.find(address);
            benchmark::DoNotOptimize(it == map.end() ? nullptr : it->second.get());
        }
    state.SetItemsProcessed(state.iterations() * pictureCount);
}

struct Folder {
    std::filesystem::path path = std::filesystem::temp_directory_path() / "orvo-imagecache-bench";
    Folder() { std::filesystem::remove_all(path); }
    ~Folder() { std::filesystem::remove_all(path); }
};

void BM_DiskCacheHit(benchmark::State& state) {
    Folder folder;
    DiskImageCache cache(folder.path, 1 << 30, 1 << 24);
    cache.store(addressOf(1), posterBytes());
    for (auto _ : state)
        benchmark::DoNotOptimize(cache.data(addressOf(1))->size());
}

void BM_FileReadBaseline(benchmark::State& state) {
    Folder folder;
    DiskImageCache cache(folder.path, 1 << 30, 1 << 24);
    cache.store(addressOf(1), posterBytes());
    const std::filesystem::path path = cache.pathFor(addressOf(1));
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::string bytes(static_cast<std::size_t>(std::filesystem::file_size(path)), '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        benchmark::DoNotOptimize(bytes.data());
    }
}

BENCHMARK(BM_MemoryCacheHits)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnorderedMapLookups)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DiskCacheHit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FileReadBaseline)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
