// Decoding a 100-video short-video page (the feed's and the lists' answer) into records, beside
// Boost.JSON's own parse of the same bytes. BM_Ratio measures both in one run and reports
// decode time / parse time.

#include "Core/Network/Models/VideoTalentEntity.hpp"
#include "VideoPageFixture.hpp"
#include "kits/json/Json.hpp"

#include <benchmark/benchmark.h>
#include <boost/json/parse.hpp>

#include <chrono>
#include <string>

namespace {

const std::string& hundredVideoPage() {
    static const std::string body = videoPage(100);
    return body;
}

void BM_BoostParse(benchmark::State& state) {
    const std::string& body = hundredVideoPage();
    for (auto _ : state) {
        benchmark::DoNotOptimize(boost::json::parse(body));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_BoostParse);

void BM_DecodeVideoPage(benchmark::State& state) {
    const std::string& body = hundredVideoPage();
    for (auto _ : state) {
        auto page = kits::json::decode<orvo::VideoTalentEntity>(body);
        if (!page || page->data->size() != 100) {
            state.SkipWithError("the page did not decode");
        }
        benchmark::DoNotOptimize(page);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_DecodeVideoPage);

// Both in one run, interleaved; the counter "decode_over_parse" is the time ratio.
void BM_Ratio(benchmark::State& state) {
    const std::string& body = hundredVideoPage();
    using Clock = std::chrono::steady_clock;
    double parse = 0, decode = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        benchmark::DoNotOptimize(boost::json::parse(body));
        auto middle = Clock::now();
        benchmark::DoNotOptimize(kits::json::decode<orvo::VideoTalentEntity>(body));
        auto end = Clock::now();
        parse += std::chrono::duration<double>(middle - start).count();
        decode += std::chrono::duration<double>(end - middle).count();
    }
    state.counters["decode_over_parse"] = parse > 0 ? decode / parse : 0;
    state.counters["page_bytes"] = static_cast<double>(body.size());
}
BENCHMARK(BM_Ratio);

} // namespace

BENCHMARK_MAIN();
