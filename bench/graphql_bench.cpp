// Reading a home-lineups answer (2 MB, and 20 MB for the growth) through the GraphQL client's
// path (the client's own reading of an answer body, store in the normalised cache, read the typed
// views), beside Boost.JSON's own parse of the same bytes. Reports answers per second, peak heap
// use and allocations per answer. The argument is the answer's size in MB. BM_Ratio gives the
// figure: the four take turns in one run and the medians of the per-round ratios are reported.

#include "GraphQL/Operations/HomePageLineupsQuery.hpp"

#include "kits/graphql/AnswerParser.hpp"
#include "kits/graphql/NormalizedCache.hpp"

#include "ThreadClock.hpp"

#include "platform/foundation/HeapSettings.hpp"

#include <benchmark/benchmark.h>
#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <map>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace {

// Heap use of the whole program: live bytes, the highest mark since the last HeapMark and the
// allocations made.
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};
std::atomic<std::size_t> allocations{0};

// The heap from here on: its highest mark above the live bytes now and the allocations made.
struct HeapMark {
    std::size_t live = liveBytes.load();
    std::size_t allocationCount = allocations.load();

    HeapMark() { peakBytes = live; }

    void report(benchmark::State& state) const {
        state.counters["peak_MB"] = static_cast<double>(peakBytes - live) / (1024 * 1024);
        state.counters["allocations"] = benchmark::Counter(static_cast<double>(allocations - allocationCount),
                                                           benchmark::Counter::kAvgIterations);
    }
};

} // namespace

void* operator new(std::size_t size) {
    auto* block = static_cast<std::size_t*>(std::malloc(size + sizeof(std::max_align_t)));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    *block = size;
    ++allocations;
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
    const HeapMark mark;
    for (auto _ : state) {
        benchmark::DoNotOptimize(boost::json::parse(bytes));
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    mark.report(state);
}

// The same parse into a monotonic arena sized from the text, as the client parses an answer body.
void BM_BoostJsonParseArena(benchmark::State& state) {
    const std::string& bytes = answer(state);
    const HeapMark mark;
    for (auto _ : state) {
        boost::json::monotonic_resource arena(std::max<std::size_t>(bytes.size(), 4096));
        benchmark::DoNotOptimize(boost::json::parse(bytes, &arena));
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    mark.report(state);
}

void BM_NormaliseAndRead(benchmark::State& state) {
    const std::string& bytes = answer(state);
    const auto& root = HomePageLineupsQuery::Data::selections();
    const auto variables = *HomePageLineupsQuery(1, 5).variables();
    const HeapMark mark;
    for (auto _ : state) {
        const kits::graphql::ResultMap data = readAnswer(bytes, root);
        kits::graphql::NormalizedCache cache;
        cache.write(data, root, variables);
        benchmark::DoNotOptimize(readTyped(HomePageLineupsQuery::Data(data)));
        benchmark::DoNotOptimize(cache.recordCount());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    mark.report(state);
}

// The answer read into result maps and through the typed views, without the cache.
void BM_ReadAnswer(benchmark::State& state) {
    const std::string& bytes = answer(state);
    const auto& root = HomePageLineupsQuery::Data::selections();
    const HeapMark mark;
    for (auto _ : state) {
        benchmark::DoNotOptimize(readTyped(HomePageLineupsQuery::Data(readAnswer(bytes, root))));
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    mark.report(state);
}

void BM_ReadFromCache(benchmark::State& state) {
    const auto& root = HomePageLineupsQuery::Data::selections();
    const auto variables = *HomePageLineupsQuery(1, 5).variables();
    kits::graphql::NormalizedCache cache;
    cache.write(readAnswer(answer(state), root), root, variables);
    const HeapMark mark;
    for (auto _ : state) {
        benchmark::DoNotOptimize(readTyped(HomePageLineupsQuery::Data(*cache.read(root, variables))));
    }
    state.SetItemsProcessed(state.iterations());
    mark.report(state);
}

// Fresh memory pages this thread touched so far.
double pageFaults() {
    rusage usage{};
    ::getrusage(RUSAGE_THREAD, &usage);
    return static_cast<double>(usage.ru_minflt);
}

struct Cost {
    double seconds = 0;
    double faults = 0;
};

// The median CPU time and page faults of `rounds` runs of each body; the bodies take turns, so a
// change in the machine's load touches them alike.
template <class... Bodies> std::array<Cost, sizeof...(Bodies)> medians(int rounds, Bodies... bodies) {
    std::array<std::vector<Cost>, sizeof...(Bodies)> runs;
    for (int i = 0; i < rounds; ++i) {
        std::size_t which = 0;
        (
            [&](auto& body) {
                const double faults = pageFaults();
                const double start = thread_clock::seconds();
                body();
                runs[which++].push_back({thread_clock::seconds() - start, pageFaults() - faults});
            }(bodies),
            ...);
    }
    std::array<Cost, sizeof...(Bodies)> middle{};
    for (std::size_t i = 0; i < runs.size(); ++i) {
        auto& times = runs[i];
        std::sort(times.begin(), times.end(),
                  [](const Cost& a, const Cost& b) { return a.seconds < b.seconds; });
        middle[i].seconds = times[times.size() / 2].seconds;
        std::sort(times.begin(), times.end(),
                  [](const Cost& a, const Cost& b) { return a.faults < b.faults; });
        middle[i].faults = times[times.size() / 2].faults;
    }
    return middle;
}

void normalise(const std::string& bytes) {
    const auto& root = HomePageLineupsQuery::Data::selections();
    const auto variables = *HomePageLineupsQuery(1, 5).variables();
    const kits::graphql::ResultMap data = readAnswer(bytes, root);
    kits::graphql::NormalizedCache cache;
    cache.write(data, root, variables);
    benchmark::DoNotOptimize(readTyped(HomePageLineupsQuery::Data(data)));
    benchmark::DoNotOptimize(cache.recordCount());
}

void parseIntoArena(const std::string& bytes) {
    boost::json::monotonic_resource arena(std::max<std::size_t>(bytes.size(), 4096));
    benchmark::DoNotOptimize(boost::json::parse(bytes, &arena));
}

void parseWithDefaultAllocator(const std::string& bytes) {
    benchmark::DoNotOptimize(boost::json::parse(bytes));
}

void readOnly(const std::string& bytes) {
    const auto& root = HomePageLineupsQuery::Data::selections();
    benchmark::DoNotOptimize(readTyped(HomePageLineupsQuery::Data(readAnswer(bytes, root))));
}

// The C library merges the small blocks freed so far when a large block is next asked for: asking
// for one here makes the body that freed them pay for it, not the one after it.
void mergeFreedBlocks() {
    void* block = std::malloc(4096);
    benchmark::DoNotOptimize(block);
    std::free(block);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The two baseline parses (the default allocator's and the arena's, as the client parses an
// answer body), the read and the normalise-and-read of the same bytes, taking turns round by round
// in one process (each round starts with the next of the four, so each follows each other one as
// often, and each pays for merging the blocks it freed). Reports the medians of the per-round
// ratios and each body's median thread CPU time.
void BM_Ratio(benchmark::State& state) {
    const std::string& bytes = answer(state);
    enum Body : std::size_t { heapParse, arenaParse, read, normaliseAndRead, bodyCount };
    const std::array<void (*)(const std::string&), bodyCount> bodies{parseWithDefaultAllocator,
                                                                     parseIntoArena, readOnly, normalise};
    std::array<std::vector<double>, bodyCount> times, faults;
    std::vector<double> readRatios, normaliseRatios, readArenaRatios, normaliseArenaRatios;
    std::size_t round = 0;
    for (auto _ : state) {
        std::array<double, bodyCount> spent{};
        for (std::size_t turn = 0; turn < bodies.size(); ++turn) {
            const std::size_t which = (round + turn) % bodies.size();
            const double faultsBefore = pageFaults();
            const double start = thread_clock::seconds();
            bodies[which](bytes);
            mergeFreedBlocks();
            spent[which] = thread_clock::seconds() - start;
            times[which].push_back(spent[which]);
            faults[which].push_back(pageFaults() - faultsBefore);
        }
        ++round;
        readRatios.push_back(spent[read] / spent[heapParse]);
        normaliseRatios.push_back(spent[normaliseAndRead] / spent[heapParse]);
        readArenaRatios.push_back(spent[read] / spent[arenaParse]);
        normaliseArenaRatios.push_back(spent[normaliseAndRead] / spent[arenaParse]);
    }
    state.counters["read_over_parse"] = median(readRatios);
    state.counters["normalise_over_parse"] = median(normaliseRatios);
    state.counters["read_over_arena_parse"] = median(readArenaRatios);
    state.counters["normalise_over_arena_parse"] = median(normaliseArenaRatios);
    state.counters["parse_ms"] = median(times[heapParse]) * 1e3;
    state.counters["arena_parse_ms"] = median(times[arenaParse]) * 1e3;
    state.counters["read_ms"] = median(times[read]) * 1e3;
    state.counters["normalise_ms"] = median(times[normaliseAndRead]) * 1e3;
    // Fresh pages each body took from the system (a body that gives memory back makes the next pay).
    state.counters["parse_faults"] = median(faults[heapParse]);
    state.counters["arena_parse_faults"] = median(faults[arenaParse]);
    state.counters["read_faults"] = median(faults[read]);
    state.counters["normalise_faults"] = median(faults[normaliseAndRead]);
}
BENCHMARK(BM_Ratio)->Arg(2)->Iterations(32)->Unit(benchmark::kMillisecond);

// The growth from 2 to 20 MB in one run: the four bodies take turns, medians of thread CPU time.
void BM_Figures(benchmark::State& state) {
    const std::string small = makeAnswer(2);
    const std::string large = makeAnswer(20);
    const double bytesRatio = static_cast<double>(large.size()) / static_cast<double>(small.size());
    for (auto _ : state) {
        const auto [parseSmall, normaliseSmall, parseLarge, normaliseLarge] = medians(
            static_cast<int>(state.range(0)), [&] { parseIntoArena(small); }, [&] { normalise(small); },
            [&] { parseIntoArena(large); }, [&] { normalise(large); });
        state.counters["normalise_20MB_vs_2MB_per_10x_bytes"] =
            normaliseLarge.seconds / normaliseSmall.seconds / bytesRatio * 10;
        state.counters["arena_parse_20MB_vs_2MB_per_10x_bytes"] =
            parseLarge.seconds / parseSmall.seconds / bytesRatio * 10;
        state.counters["normalise_vs_arena_parse_2MB"] = normaliseSmall.seconds / parseSmall.seconds;
        state.counters["normalise_ms_2MB"] = normaliseSmall.seconds * 1e3;
        state.counters["normalise_ms_20MB"] = normaliseLarge.seconds * 1e3;
        const double mb = 1024.0 * 1024.0;
        state.counters["normalise_faults_per_MB_2MB"] =
            normaliseSmall.faults / (static_cast<double>(small.size()) / mb);
        state.counters["normalise_faults_per_MB_20MB"] =
            normaliseLarge.faults / (static_cast<double>(large.size()) / mb);
        state.counters["arena_parse_faults_per_MB_20MB"] =
            parseLarge.faults / (static_cast<double>(large.size()) / mb);
    }
}
BENCHMARK(BM_Figures)->Arg(9)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_BoostJsonParse)->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoostJsonParseArena)->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAnswer)->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormaliseAndRead)->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFromCache)->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace

// The heap as the app sets it at start-up.
int main(int argc, char** argv) {
    platform::keepLargeHeapBlocks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
