// Reading a home-lineups answer (2 MB, and 20 MB for the growth) through the GraphQL client's
// path (the client's own reading of an answer body, store in the normalised cache, read the typed
// views), beside Boost.JSON's own parse of the same bytes. Reports answers per second and peak heap
// use. The argument is the answer's size in MB.

#include "GraphQL/Operations/HomePageLineupsQuery.hpp"

#include "kits/graphql/AnswerParser.hpp"
#include "kits/graphql/NormalizedCache.hpp"

#include <benchmark/benchmark.h>
#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <map>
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

// The demo service's first home page, its lineups and their items repeated to about `megabytes` MB.
std::string makeAnswer(std::int64_t megabytes) {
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
    const auto target = static_cast<std::size_t>(megabytes) * 1024 * 1024;
    while (boost::json::serialize(page).size() < target) {
        lineups.insert(lineups.end(), original.begin(), original.end());
    }
    return boost::json::serialize(page);
}

const std::string& answer(const benchmark::State& state) {
    static std::map<std::int64_t, std::string> texts;
    auto& text = texts[state.range(0)];
    if (text.empty()) {
        text = makeAnswer(state.range(0));
    }
    return text;
}

// The client's reading of a 2xx answer body: the data object as a result map.
kits::graphql::ResultMap readAnswer(const std::string& bytes, const kits::graphql::Selections& root) {
    auto outcome = kits::graphql::parseAnswerBody(bytes, root);
    return *outcome.result()->data;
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
    const std::string& bytes = answer(state);
    resetPeak();
    const std::size_t before = liveBytes;
    for (auto _ : state) {
        benchmark::DoNotOptimize(boost::json::parse(bytes));
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    state.counters["peak_MB"] = static_cast<double>(peakBytes - before) / (1024 * 1024);
}

// The same parse into a monotonic arena sized from the text, as the client parses an answer body.
void BM_BoostJsonParseArena(benchmark::State& state) {
    const std::string& bytes = answer(state);
    resetPeak();
    const std::size_t before = liveBytes;
    for (auto _ : state) {
        boost::json::monotonic_resource arena(std::max<std::size_t>(bytes.size(), 4096));
        benchmark::DoNotOptimize(boost::json::parse(bytes, &arena));
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    state.counters["peak_MB"] = static_cast<double>(peakBytes - before) / (1024 * 1024);
}

void BM_NormaliseAndRead(benchmark::State& state) {
    const std::string& bytes = answer(state);
    const auto& root = HomePageLineupsQuery::Data::selections();
    const auto variables = *HomePageLineupsQuery(1, 5).variables();
    resetPeak();
    const std::size_t before = liveBytes;
    for (auto _ : state) {
        const kits::graphql::ResultMap data = readAnswer(bytes, root);
        kits::graphql::NormalizedCache cache;
        cache.write(data, root, variables);
        benchmark::DoNotOptimize(readTyped(HomePageLineupsQuery::Data(data)));
        benchmark::DoNotOptimize(cache.recordCount());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    state.counters["peak_MB"] = static_cast<double>(peakBytes - before) / (1024 * 1024);
}

// The answer read into result maps and through the typed views, without the cache.
void BM_ReadAnswer(benchmark::State& state) {
    const std::string& bytes = answer(state);
    const auto& root = HomePageLineupsQuery::Data::selections();
    resetPeak();
    const std::size_t before = liveBytes;
    for (auto _ : state) {
        benchmark::DoNotOptimize(readTyped(HomePageLineupsQuery::Data(readAnswer(bytes, root))));
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    state.counters["peak_MB"] = static_cast<double>(peakBytes - before) / (1024 * 1024);
}

void BM_ReadFromCache(benchmark::State& state) {
    const auto& root = HomePageLineupsQuery::Data::selections();
    const auto variables = *HomePageLineupsQuery(1, 5).variables();
    kits::graphql::NormalizedCache cache;
    cache.write(readAnswer(answer(state), root), root, variables);
    resetPeak();
    const std::size_t before = liveBytes;
    for (auto _ : state) {
        benchmark::DoNotOptimize(readTyped(HomePageLineupsQuery::Data(*cache.read(root, variables))));
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["peak_MB"] = static_cast<double>(peakBytes - before) / (1024 * 1024);
}

BENCHMARK(BM_BoostJsonParse)->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoostJsonParseArena)->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAnswer)->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormaliseAndRead)->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFromCache)->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
