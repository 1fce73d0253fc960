// What a drawn poster costs the demo service, against the file it served before for every
// picture (read from disk): drawn once per picture name, then answered from memory.
//   build/ci/bench/poster_bench
#include "demo_service/PosterGenerator.hpp"
#include "demo_service/PosterRoutes.hpp"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

namespace {

const std::filesystem::path fixtures = std::filesystem::path(ORVO_SOURCE_DIR) / "demo-service/fixtures";

void BM_BaselineReadPlaceholderFile(benchmark::State& state) {
    for (auto _ : state) {
        std::stringstream bytes;
        bytes << std::ifstream(fixtures / "images/thumbnails/thumb-2.jpg", std::ios::binary).rdbuf();
        benchmark::DoNotOptimize(bytes.str());
    }
}
BENCHMARK(BM_BaselineReadPlaceholderFile);

void BM_DrawPoster(benchmark::State& state) {
    demo_service::PosterGenerator generator;
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(generator.jpeg({"tov-l.jpg", "Tides of Varo: Episode 1", width, height}));
    }
}
BENCHMARK(BM_DrawPoster)->Args({320, 180})->Args({200, 300});

void BM_AnswerCachedPoster(benchmark::State& state) {
    demo_service::PosterRoutes routes;
    routes.use(fixtures);
    demo_service::RecordedRequest request;
    request.method = "GET";
    request.path = "/300tov-l.jpg";
    benchmark::DoNotOptimize(routes.answer(request)); // reads the index, draws once
    for (auto _ : state) {
        benchmark::DoNotOptimize(routes.answer(request));
    }
}
BENCHMARK(BM_AnswerCachedPoster);

} // namespace

BENCHMARK_MAIN();
