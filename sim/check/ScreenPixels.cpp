#include "check/ScreenPixels.hpp"

#include "platform/uikit/ViewRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string_view>
#include <vector>

namespace orvo::sim {

using platform::CGRect;
using platform::UIColor;

ScreenPixels ScreenPixels::ofScreen() {
    platform::ViewRenderer renderer;
    platform::RenderResult result = renderer.renderScreen(platform::RenderOutput::pixels);
    return ScreenPixels(result.ok() ? result.pixels : nullptr);
}

std::optional<UIColor> ScreenPixels::background(const CGRect& area) const {
    if (!bitmap_)
        return std::nullopt;
    const int x0 = std::max(0, static_cast<int>(std::floor(area.minX())));
    const int y0 = std::max(0, static_cast<int>(std::floor(area.minY())));
    const int x1 = std::min(bitmap_->width, static_cast<int>(std::ceil(area.maxX())));
    const int y1 = std::min(bitmap_->height, static_cast<int>(std::ceil(area.maxY())));
    if (x1 <= x0 || y1 <= y0)
        return std::nullopt;
    std::map<std::uint32_t, int> counts;
    std::vector<std::pair<double, std::uint32_t>> byBrightness;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* p = &bitmap_->rgba[(static_cast<std::size_t>(y) * bitmap_->width + x) * 4];
            const std::uint32_t rgb = (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
            ++counts[rgb];
            byBrightness.emplace_back(0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2], rgb);
        }
    auto most = std::max_element(counts.begin(), counts.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    std::uint32_t rgb = most->first;
    if (most->second * 3 < static_cast<int>(byBrightness.size())) {
        std::nth_element(byBrightness.begin(), byBrightness.begin() + byBrightness.size() / 2,
                         byBrightness.end());
        rgb = byBrightness[byBrightness.size() / 2].second;
    }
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
    auto linear = [](double c) {
        c = std::clamp(c, 0.0, 1.0);
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redComponent()) + 0.7152 * linear(colour.greenComponent()) +
           0.0722 * linear(colour.blueComponent());
}

double ScreenPixels::contrast(const UIColor& a, const UIColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string ScreenPixels::hex(const UIColor& colour) {
    auto byte = [](double c) { return static_cast<int>(std::lround(std::clamp(c, 0.0, 1.0) * 255)); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(colour.redComponent()),
                  byte(colour.greenComponent()), byte(colour.blueComponent()));
    return text;
}

} // namespace orvo::sim
