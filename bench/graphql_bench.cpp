// Reading a 2 MB home-lineups answer through the GraphQL client's path (parse, read with the
// query's selection tables, store in the normalised cache, read the typed views), beside
// Boost.JSON's own parse of the same bytes. Reports answers per second and peak heap use.

#include "GraphQL/Operations/HomePageLineupsQuery.hpp"

#include "kits/graphql/NormalizedCache.hpp"
#include "kits/graphql/ResponseReader.hpp"

#include <benchmark/benchmark.h>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <sstream>
#include <string>

namespace {

// Heap use of the whole program: live bytes and the highest mark since the last reset.
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

void resetPeak() {
    peakBytes = liveBytes.load();
}

} // namespace

void* operator new(std::size_t size) {
    auto* block = static_cast<std::size_t*>(std::malloc(size + sizeof(std::max_align_t)));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    *block = size;
    const std::size_t live = liveBytes += size;
    std::size_t peak = peakBytes.load();
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
    }
    return reinterpret_cast<char*>(block) + sizeof(std::max_align_t);
}

void operator delete(void* pointer) noexcept {
    if (pointer == nullptr) {
        return;
    }
    auto* block = reinterpret_cast<std::size_t*>(static_cast<char*>(pointer) - sizeof(std::max_align_t));
    liveBytes -= *block;
    std::free(block);
}

void operator delete(void* pointer, std::size_t) noexcept {
    operator delete(pointer);
}

namespace {

using orvo::graphql::HomePageLineupsQuery;

// The demo service's first home page, its lineups and their items repeated to about 2 MB.
const std::string& answer() {
    static const std::string text = [] {
        std::ifstream file(std::string(ORVO_SOURCE_DIR) +
                           "/demo-service/fixtures/graphql/bodies/home-lineups-page1.json");
        std::stringstream content;
        content << file.rdbuf();
        boost::json::value page = boost::json::parse(content.str());
        auto& lineups = page.at("data").at("lineups").at("data").as_array();
        for (auto& lineup : lineups) {
            auto& detail = lineup.at("lineup_type_detail").as_object();
            if (auto* inner = detail.if_contains("detail")) {
                auto& items = inner->at("data").as_array();
                const boost::json::array original = items;
                for (int copy = 0; copy < 3; ++copy) {
                    items.insert(items.end(), original.begin(), original.end());
                }
            }
        }
        const boost::json::array original = lineups;
        while (boost::json::serialize(page).size() < 2 * 1024 * 1024) {
            lineups.insert(lineups.end(), original.begin(), original.end());
        }
        return boost::json::serialize(page);
    }();
    return text;
}

// Every lineup's title and every default item's id, read through the typed views.
std::size_t readTyped(const HomePageLineupsQuery::Data& data) {
    std::size_t fields = 0;
    const auto lineups = data.lineups()->fragments().lineupsData().data();
    for (const auto& lineup : *lineups) {
        fields += lineup->title() ? 1 : 0;
        const auto views = lineup->lineup_type_detail()->fragments();
        if (const auto contents = views.lineUpTypeDefaultFragment()) {
            // data() hands out its list by value: keep it alive while the loop reads it.
            const auto items = contents->detail()->data();
            for (const auto& item : *items) {
                const auto detail = item->content_type_detail()->fragments();
                if (const auto program = detail.contentTypeProgram()) {
                    fields += program->detail()->data()->fragments().programData().title() ? 1 : 0;
                }
                fields += item->id() ? 1 : 0;
            }
        }
    }
    return fields;
}

void BM_BoostJsonParse(benchmark::State& state) {
    const std::string& bytes = answer();
    resetPeak();
    const std::size_t before = liveBytes;
    for (auto _ : state) {
        benchmark::DoNotOptimize(boost::json::parse(bytes));
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    state.counters["peak_MB"] = static_cast<double>(peakBytes - before) / (1024 * 1024);
}

void BM_NormaliseAndRead(benchmark::State& state) {
    const std::string& bytes = answer();
    const auto& root = HomePageLineupsQuery::Data::selections();
    const auto variables = *HomePageLineupsQuery(1, 5).variables();
    resetPeak();
    const std::size_t before = liveBytes;
    for (auto _ : state) {
        const boost::json::value json = boost::json::parse(bytes);
        auto outcome = kits::graphql::readResponseObject(json.at("data").as_object(), root);
        kits::graphql::NormalizedCache cache;
        cache.write(*outcome.map, root, variables);
        benchmark::DoNotOptimize(readTyped(HomePageLineupsQuery::Data(*outcome.map)));
        benchmark::DoNotOptimize(cache.recordCount());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    state.counters["peak_MB"] = static_cast<double>(peakBytes - before) / (1024 * 1024);
}

// The answer read into result maps and through the typed views, without the cache.
void BM_ReadAnswer(benchmark::State& state) {
    const std::string& bytes = answer();
    const auto& root = HomePageLineupsQuery::Data::selections();
    resetPeak();
    const std::size_t before = liveBytes;
    for (auto _ : state) {
        const boost::json::value json = boost::json::parse(bytes);
        auto outcome = kits::graphql::readResponseObject(json.at("data").as_object(), root);
        benchmark::DoNotOptimize(readTyped(HomePageLineupsQuery::Data(*outcome.map)));
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    state.counters["peak_MB"] = static_cast<double>(peakBytes - before) / (1024 * 1024);
}

void BM_ReadFromCache(benchmark::State& state) {
    const auto& root = HomePageLineupsQuery::Data::selections();
    const auto variables = *HomePageLineupsQuery(1, 5).variables();
    const boost::json::value json = boost::json::parse(answer());
    kits::graphql::NormalizedCache cache;
    cache.write(*kits::graphql::readResponseObject(json.at("data").as_object(), root).map, root, variables);
    resetPeak();
    const std::size_t before = liveBytes;
    for (auto _ : state) {
        benchmark::DoNotOptimize(readTyped(HomePageLineupsQuery::Data(*cache.read(root, variables))));
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["peak_MB"] = static_cast<double>(peakBytes - before) / (1024 * 1024);
}

BENCHMARK(BM_BoostJsonParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAnswer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormaliseAndRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFromCache)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
