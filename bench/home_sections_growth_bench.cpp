// How the home page's lineups answer grows with its sections: the demo service's first home page
// with its sections repeated ten times, against the page itself, read as the GraphQL client reads
// it for the home page (parsed, read with the query's selections, stored in the normalised cache,
// every section's title and items read through the typed views). Besides the time,
// `peak_heap_bytes` is the most heap one reading held at once.

#include "GraphQL/Operations/HomePageLineupsQuery.hpp"
#include "HeapCounter.hpp"
#include "kits/graphql/NormalizedCache.hpp"
#include "kits/graphql/ResponseReader.hpp"

#include <benchmark/benchmark.h>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using orvo::graphql::HomePageLineupsQuery;

// The first home page with its sections repeated `times` times, each copy with ids of its own.
std::string homePage(int times) {
    std::ifstream file(std::string(ORVO_SOURCE_DIR) +
                       "/demo-service/fixtures/graphql/bodies/home-lineups-page1.json");
    std::stringstream content;
    content << file.rdbuf();
    boost::json::value page = boost::json::parse(content.str());
    auto& lineups = page.at("data").at("lineups").at("data").as_array();
    const boost::json::array original = lineups;
    for (int copy = 1; copy < times; ++copy) {
        for (auto lineup : original) {
            if (auto* id = lineup.as_object().if_contains("id"); id && id->is_int64()) {
                *id = id->as_int64() + copy * 100000;
            }
            lineups.push_back(std::move(lineup));
        }
    }
    return boost::json::serialize(page);
}

// Every section's title and every default item's id, read through the typed views.
std::size_t readSections(const HomePageLineupsQuery::Data& data) {
    std::size_t fields = 0;
    const auto lineups = data.lineups()->fragments().lineupsData().data();
    for (const auto& lineup : *lineups) {
        fields += lineup->title() ? 1 : 0;
        if (const auto contents = lineup->lineup_type_detail()->fragments().lineUpTypeDefaultFragment()) {
            const auto items = contents->detail()->data();
            for (const auto& item : *items) {
                fields += item->id() ? 1 : 0;
            }
        }
    }
    return fields;
}

void BM_HomeSections(benchmark::State& state) {
    const std::string bytes = homePage(static_cast<int>(state.range(0)));
    const auto& root = HomePageLineupsQuery::Data::selections();
    const auto variables = *HomePageLineupsQuery(1, 5).variables();
    std::size_t peakHeap = 0;
    for (auto _ : state) {
        heap_counter::HeapPeak heap;
        const boost::json::value json = boost::json::parse(bytes);
        auto outcome = kits::graphql::readResponseObject(json.at("data").as_object(), root);
        kits::graphql::NormalizedCache cache;
        cache.write(*outcome.map, root, variables);
        benchmark::DoNotOptimize(readSections(HomePageLineupsQuery::Data(*cache.read(root, variables))));
        peakHeap = heap.bytes();
    }
    state.counters["peak_heap_bytes"] = static_cast<double>(peakHeap);
    state.counters["answer_bytes"] = static_cast<double>(bytes.size());
}

} // namespace

BENCHMARK(BM_HomeSections)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
