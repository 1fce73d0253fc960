#pragma once

#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/TextStyle.hpp"
#include "platform/uikit/Transform.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIImage.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform::detail {

// A picture being painted, in points from its top-left: a current path, clips and transforms that
// save() and restore() keep on a stack, groups painted back with an alpha, and the text and pictures
// views draw. The graphics module makes canvases (Graphics::makeCanvas); only plain values cross to it.
class Canvas {
public:
    struct GradientStop {
        double offset = 0;
        UIColor color;
    };

    virtual ~Canvas() = default;

    virtual void save() = 0;
    virtual void restore() = 0;
    virtual void translate(CGFloat x, CGFloat y) = 0;
    virtual void scale(CGFloat x, CGFloat y) = 0;
    virtual void transform(const CGAffineTransform& transform) = 0;
    // What is painted until popGroup goes to a layer of its own, then onto the picture with `alpha`.
    virtual void pushGroup() = 0;
    virtual void popGroup(double alpha) = 0;

    virtual void newPath() = 0;
    virtual void addRect(const CGRect& rect) = 0;
    virtual void lineTo(CGPoint point) = 0;
    // A circular arc from angle `from` to `to` (radians, clockwise on the screen), joined to the path.
    virtual void arc(CGPoint centre, CGFloat radius, double from, double to) = 0;
    virtual void closePath() = 0;
    // These three use the path up and clear it.
    virtual void clip() = 0;
    virtual void fill(const UIColor& color) = 0;
    virtual void stroke(const UIColor& color, CGFloat width) = 0;
    // Fills the path with a linear gradient from `start` to `end`.
    virtual void fillGradient(CGPoint start, CGPoint end, const std::vector<GradientStop>& stops) = 0;
    // The whole clip area.
    virtual void paint(const UIColor& color) = 0;

    // Sets `text` from the top-left of `rect`, wrapped at its width, clipped to it.
    virtual void drawText(const NSAttributedString& text, const TextStyle& style, const CGRect& rect) = 0;
    // Paints `glyph` (UTF-8) of the font `family`, as large as fits `rect`, centred in it by its
    // ink; false when the family does not resolve (nothing is painted then).
    virtual bool drawGlyph(const std::string& glyph, const std::string& family, const UIColor& color,
                           const CGRect& rect) = 0;
    // Decoded pixels scaled into `rect`.
    virtual void drawBitmap(const std::shared_ptr<const ImageBitmap>& bitmap, const CGRect& rect) = 0;

    // The picture as PNG bytes appended to `out`; false when it could not be encoded.
    virtual bool encodePng(std::vector<unsigned char>& out) = 0;
    // The picture's pixels unpremultiplied, as a PNG decoder reads them back. The canvas's own
    // buffer is handed over: nothing can be painted or encoded after it (null on a second call).
    virtual std::shared_ptr<const ImageBitmap> pixels() = 0;
};

} // namespace platform::detail
