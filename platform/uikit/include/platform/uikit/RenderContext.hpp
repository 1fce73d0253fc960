#pragma once

#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/TextStyle.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"

#include <optional>

namespace platform {
namespace detail {
class Canvas;
}

// The surface a screenshot is painted on, in the coordinates of the view being painted. Views
// paint their own content through it in renderContent().
class RenderContext {
public:
    explicit RenderContext(detail::Canvas& canvas) : canvas_(canvas) {}

    // Sets `text` inside `rect` (wrapping at its width, at most the style's lines), from the top.
    void drawText(const NSAttributedString& text, const TextStyle& style, const CGRect& rect);
    void fillRect(const CGRect& rect, const UIColor& color);
    void strokeRect(const CGRect& rect, const UIColor& color, CGFloat width);
    // The circular arc from angle `from` to `to` (radians, clockwise on the screen) around `centre`.
    void strokeArc(CGPoint centre, CGFloat radius, double from, double to, const UIColor& color,
                   CGFloat width);
    // An image placeholder: a grey box with a frame and the image's name; a single-colour image
    // is filled with its colour, a template image with `tint`.
    void drawImage(const UIImage& image, const CGRect& rect, const std::optional<UIColor>& tint);

    // The context a screenshot is being painted with, while views paint their content.
    static RenderContext* current();
    static void setCurrent(RenderContext* context);

private:
    detail::Canvas& canvas_;
};

} // namespace platform
