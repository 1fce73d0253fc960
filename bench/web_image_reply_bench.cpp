// A picked photo handed to a web page's "imageData" script against the Base64 text of the same PNG
// alone, measured in the same run so that the figures read as ratios on any machine. The photo is
// the 12-megapixel synthetic picture:
// - script: JPEG at quality 0.1, decoded again, PNG, Base64 in 64-column lines, the call text;
// - base64 alone: the Base64 text (64-column lines) of that PNG, made once before the loop;
// - PNG alone: one PNG encoding of the same pixels (the rough JPEG's, decoded once before the
//   loop) at the encoder's fast level, the baseline the script is held against;
// - JPEG alone and JPEG decoding alone: the two halves of the round trip, for the split.

#include "ScreenKit/Helpers/WebImageReply.hpp"
#include "SyntheticPhoto.hpp"
#include "platform/device/ImageCodec.hpp"
#include "platform/device/ImageRepresentation.hpp"
#include "platform/foundation/Base64.hpp"

#include <benchmark/benchmark.h>

namespace {

const std::string& replyPNG() {
    static const std::string png = [] {
        const auto jpeg = platform::jpegData(*bench::syntheticPhoto(), 0.1);
        return platform::pngData(*platform::imageWithData(*jpeg)).value_or("");
    }();
    return png;
}

void BM_ImageDataScript(benchmark::State& state) {
    const auto picture = bench::syntheticPhoto();
    for (auto _ : state) {
        auto script = orvo::imageDataScript(*picture);
        benchmark::DoNotOptimize(script);
    }
}
BENCHMARK(BM_ImageDataScript)->Unit(benchmark::kMillisecond);

void BM_PNGEncodeAlone(benchmark::State& state) {
    const auto jpeg = platform::jpegData(*bench::syntheticPhoto(), 0.1);
    const auto pixels = platform::ImageCodec::decode(jpeg.value_or("")).value_or(platform::Bitmap{});
    for (auto _ : state) {
        auto png = platform::ImageCodec::encodePNG(pixels);
        benchmark::DoNotOptimize(png);
    }
}
BENCHMARK(BM_PNGEncodeAlone)->Unit(benchmark::kMillisecond);

void BM_Base64OfPNGAlone(benchmark::State& state) {
    const std::string& png = replyPNG();
    for (auto _ : state) {
        auto text = platform::base64Encode(png, 64);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_Base64OfPNGAlone)->Unit(benchmark::kMillisecond);

void BM_JPEGEncodeAlone(benchmark::State& state) {
    const auto picture = bench::syntheticPhoto();
    for (auto _ : state) {
        auto jpeg = platform::jpegData(*picture, 0.1);
        benchmark::DoNotOptimize(jpeg);
    }
}
BENCHMARK(BM_JPEGEncodeAlone)->Unit(benchmark::kMillisecond);

void BM_JPEGDecodeAlone(benchmark::State& state) {
    const auto jpeg = platform::jpegData(*bench::syntheticPhoto(), 0.1).value_or("");
    state.counters["jpeg_bytes"] = static_cast<double>(jpeg.size());
    state.counters["png_bytes"] = static_cast<double>(replyPNG().size());
    for (auto _ : state) {
        auto pixels = platform::ImageCodec::decode(jpeg);
        benchmark::DoNotOptimize(pixels);
    }
}
BENCHMARK(BM_JPEGDecodeAlone)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
