/*
 * Paints the screen into a bitmap, finds the colour an area of it mostly shows, and does the
 * arithmetic that judges text against it. background() packs the area's pixels into 24-bit values,
 * countColours() tallies them, and either the most frequent colour or medianByBrightness() gives
 * the answer. VisibilityCheck blends a text's colour over that with over() and passes both to
 * contrast(), which rests on luminance(). Only background() needs the bitmap; the colour helpers
 * are static and keep no state.
 */
#include "check/ScreenPixels.hpp"

#include "platform/uikit/ViewRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

namespace orvo::sim {

using platform::CGRect;
using platform::UIColor;

namespace {

struct ColourCount {
    std::uint32_t rgb = 0;
    std::size_t count = 0;
};

// Weights the encoded bytes as they are, which serves to order colours; luminance() linearises
// first, so the two scales don't compare.
double brightness(std::uint32_t rgb) {
    return 0.2126 * double(rgb >> 16) + 0.7152 * double((rgb >> 8) & 0xFF) + 0.0722 * double(rgb & 0xFF);
}

// Each colour of the area once, in ascending order, with how many pixels have it. An open-addressed
// table (colours are 24 bits, so an all-ones slot is free); runs of one colour, the usual case along
// a row of background, count without a look-up.
std::vector<ColourCount> countColours(const std::vector<std::uint32_t>& colours) {
    constexpr std::uint32_t freeSlot = 0xFFFFFFFFu;
    std::size_t size = 64;
    // The size stays a power of two, so size - 1 works as a mask, and at least twice the pixel
    // count, so probing meets a free slot: 100 pixels take it from 64 to 256.
    while (size < colours.size() * 2)
        size *= 2;
    std::vector<std::uint32_t> keys(size, freeSlot);
    std::vector<std::size_t> counts(size, 0);
    // No slot has the index size, so it marks that no colour has been looked up yet.
    std::size_t last = size;
    for (const std::uint32_t rgb : colours) {
        if (last == size || keys[last] != rgb) {
            last = (rgb * 2654435761u) & (size - 1);
            while (keys[last] != freeSlot && keys[last] != rgb)
                last = (last + 1) & (size - 1);
            keys[last] = rgb;
        }
        ++counts[last];
    }
    std::vector<ColourCount> counted;
    for (std::size_t slot = 0; slot < size; ++slot)
        if (keys[slot] != freeSlot)
            counted.push_back({keys[slot], counts[slot]});
    std::sort(counted.begin(), counted.end(),
              [](const ColourCount& a, const ColourCount& b) { return a.rgb < b.rgb; });
    return counted;
}

// The colour of the middle pixel (index total / 2) when the pixels are ordered by brightness, then
// by colour value.
std::uint32_t medianByBrightness(std::vector<ColourCount> counted, std::size_t total) {
    std::sort(counted.begin(), counted.end(), [](const ColourCount& a, const ColourCount& b) {
        const double ba = brightness(a.rgb), bb = brightness(b.rgb);
        return ba != bb ? ba < bb : a.rgb < b.rgb;
    });
    std::size_t seen = 0;
    for (const ColourCount& entry : counted) {
        seen += entry.count;
        // With counts 2, 3 and 4 the total is 9 and the middle index 4: seen goes 2, then 5, and
        // the second colour is returned.
        if (seen > total / 2)
            return entry.rgb;
    }
    return counted.back().rgb;
}

} // namespace

ScreenPixels ScreenPixels::ofScreen() {
    platform::ViewRenderer renderer;
    platform::RenderResult result = renderer.renderScreen(platform::RenderOutput::pixels);
    // A failed paint leaves a null bitmap, for which background() returns no colour.
    return ScreenPixels(result.ok() ? result.pixels : nullptr);
}

std::optional<UIColor> ScreenPixels::background(const CGRect& area) const {
    if (!bitmap_)
        return std::nullopt;
    // Rounds outwards so partly covered pixels count, then clips to the bitmap: x from 10.4 to
    // 20.2 reads columns 10 to 20.
    const int x0 = std::max(0, static_cast<int>(std::floor(area.minX())));
    const int y0 = std::max(0, static_cast<int>(std::floor(area.minY())));
    const int x1 = std::min(bitmap_->width, static_cast<int>(std::ceil(area.maxX())));
    const int y1 = std::min(bitmap_->height, static_cast<int>(std::ceil(area.maxY())));
    // Past this test there is at least one pixel, which counted.front() below relies on.
    if (x1 <= x0 || y1 <= y0)
        return std::nullopt;
    std::vector<std::uint32_t> colours;
    colours.reserve(static_cast<std::size_t>(x1 - x0) * static_cast<std::size_t>(y1 - y0));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* p = &bitmap_->rgba[(static_cast<std::size_t>(y) * bitmap_->width + x) * 4];
            // Leaving alpha out keeps the top byte zero, so no colour can equal freeSlot.
            colours.push_back((std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2]);
        }
    const std::vector<ColourCount> counted = countColours(colours);
    // The most frequent colour (the lowest value among equals), unless it covers less than a third
    // of the area: then the median by brightness.
    const ColourCount* most = &counted.front();
    std::size_t total = 0;
    for (const ColourCount& entry : counted) {
        total += entry.count;
        if (entry.count > most->count)
            most = &entry;
    }
    // Multiplying avoids a rounded third: 33 of 100 pixels give 99 and take the median, 34 give
    // 102 and keep the colour.
    const std::uint32_t rgb = most->count * 3 < total ? medianByBrightness(counted, total) : most->rgb;
    return UIColor::rgb255(static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 0xFF),
                           static_cast<int>(rgb & 0xFF));
}

UIColor ScreenPixels::over(const UIColor& top, const UIColor& bottom) {
    const double a = std::clamp(top.alpha(), 0.0, 1.0);
    auto mix = [a](double t, double b) { return t * a + b * (1 - a); };
    return UIColor::rgba(mix(top.redComponent(), bottom.redComponent()),
                         mix(top.greenComponent(), bottom.greenComponent()),
                         mix(top.blueComponent(), bottom.blueComponent()));
}

double ScreenPixels::luminance(const UIColor& colour) {
    // Undoes the sRGB encoding: a component of 0.5 becomes about 0.214.
    auto linear = [](double c) {
        c = std::clamp(c, 0.0, 1.0);
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redComponent()) + 0.7152 * linear(colour.greenComponent()) +
           0.0722 * linear(colour.blueComponent());
}

double ScreenPixels::contrast(const UIColor& a, const UIColor& b) {
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of arguments doesn't matter. White on black
    // gives 1.05 / 0.05 = 21, equal colours 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string ScreenPixels::hex(const UIColor& colour) {
    auto byte = [](double c) { return static_cast<int>(std::lround(std::clamp(c, 0.0, 1.0) * 255)); };
    // Exactly "#rrggbb" and its closing null; the clamp in byte() holds each component to two
    // digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(colour.redComponent()),
                  byte(colour.greenComponent()), byte(colour.blueComponent()));
    return text;
}

} // namespace orvo::sim
