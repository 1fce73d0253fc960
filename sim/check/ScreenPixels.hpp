#pragma once

#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/UIImage.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo::sim {

// The screen as a screenshot paints it, read back pixel by pixel (one pixel a point), and the
// arithmetic of text contrast on it.
class ScreenPixels {
public:
    // Every visible window, painted now; empty when painting failed.
    static ScreenPixels ofScreen();
    explicit ScreenPixels(std::shared_ptr<const platform::ImageBitmap> bitmap) : bitmap_(std::move(bitmap)) {}

    // What text in `area` (window coordinates) is read against: the colour most of the area shows,
    // or, where no colour holds a third of it (a photo), the pixel of median brightness.
    std::optional<platform::UIColor> background(const platform::CGRect& area) const;

    // `top` painted over the opaque colour `bottom`.
    static platform::UIColor over(const platform::UIColor& top, const platform::UIColor& bottom);
    // The contrast ratio of two opaque colours (1 to 21), from their relative luminance.
    static double contrast(const platform::UIColor& a, const platform::UIColor& b);
    static double luminance(const platform::UIColor& colour);
    // "#rrggbb"
    static std::string hex(const platform::UIColor& colour);

private:
    std::shared_ptr<const platform::ImageBitmap> bitmap_;
};

} // namespace orvo::sim
