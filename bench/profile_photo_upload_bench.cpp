// Sending a profile photo against the picture encoder it rests on, measured in the same run so that
// the figures read as ratios on any machine. A 4000 x 3000 photo-like picture (smooth gradients
// with fine grain, made the same way every run) is:
// - sent: encoded as JPEG at quality 0.3 and formed into the profile-photo upload request (the
//   same one multipart part "photo" the upload target sends), as the profile editor does before
//   the bytes go out;
// - encoded as JPEG at quality 0.3 alone;
// - encoded as PNG alone.

#include "kits/http/RequestBuilder.hpp"
#include "platform/device/ImageRepresentation.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <variant>

namespace {

platform::UIImagePtr photo() {
    static const platform::UIImagePtr picture = [] {
        platform::Bitmap bitmap;
        bitmap.width = 4000;
        bitmap.height = 3000;
        bitmap.rgba.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height * 4);
        std::uint32_t grain = 12345;
        std::size_t at = 0;
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                grain = grain * 1664525u + 1013904223u;
                const int noise = static_cast<int>(grain >> 28) - 8;
                bitmap.rgba[at++] = static_cast<std::uint8_t>((x * 255 / bitmap.width + noise) & 0xff);
                bitmap.rgba[at++] = static_cast<std::uint8_t>((y * 255 / bitmap.height + noise) & 0xff);
                bitmap.rgba[at++] = static_cast<std::uint8_t>(((x + y) * 127 / 7000 + 64 + noise) & 0xff);
                bitmap.rgba[at++] = 255;
            }
        }
        return platform::makeImage(std::move(bitmap), "photo");
    }();
    return picture;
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
