// Sending a profile photo against the picture encoder it rests on, measured in the same run so that
// the figures read as ratios on any machine. A 4000 x 3000 photo-like picture (smooth gradients
// with fine grain, made the same way every run) is:
// - sent: encoded as JPEG at quality 0.3 and formed into the profile-photo upload request (the
//   same one multipart part "photo" the upload target sends), as the profile editor does before
//   the bytes go out;
// - encoded as JPEG at quality 0.3 alone;
// - encoded as PNG alone.

#include "SyntheticPhoto.hpp"
#include "kits/http/RequestBuilder.hpp"
#include "platform/device/ImageRepresentation.hpp"

#include <benchmark/benchmark.h>

#include <variant>

namespace {

platform::UIImagePtr photo() {
    return bench::syntheticPhoto();
}

void BM_SendImage(benchmark::State& state) {
    const auto picture = photo();
    for (auto _ : state) {
        auto jpeg = platform::jpegData(*picture, 0.3);
        kits::http::Target request{"https://api.orvo.example/api/v1", "/user/photo", kits::http::Method::POST,
                                   kits::http::MultipartTask{{kits::http::MultipartFormData{
                                       std::move(*jpeg), "photo", "photo-profile.jpg", "*.*"}}},
                                   kits::http::Headers{{"Authorization", "token"}}};
        auto built = kits::http::buildRequest(request, 60);
        benchmark::DoNotOptimize(std::get_if<kits::http::Request>(&built));
    }
}
BENCHMARK(BM_SendImage)->Unit(benchmark::kMillisecond);

void BM_EncodeJPEG(benchmark::State& state) {
    const auto picture = photo();
    for (auto _ : state) {
        auto jpeg = platform::jpegData(*picture, 0.3);
        benchmark::DoNotOptimize(jpeg);
    }
}
BENCHMARK(BM_EncodeJPEG)->Unit(benchmark::kMillisecond);

void BM_EncodePNG(benchmark::State& state) {
    const auto picture = photo();
    for (auto _ : state) {
        auto png = platform::pngData(*picture);
        benchmark::DoNotOptimize(png);
    }
}
BENCHMARK(BM_EncodePNG)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
