#pragma once

#include "platform/uikit/Geometry.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class UIView;
struct ImageBitmap;

// What a render makes: the PNG picture, its pixels (as a PNG decoder would read them back), or both
// from one paint.
enum class RenderOutput { png, pixels, pngAndPixels };

struct RenderResult {
    std::vector<unsigned char> png;
    // Set when the render was asked for them.
    std::shared_ptr<const ImageBitmap> pixels;
    // Empty when the image was made.
    std::string error;
    bool ok() const { return error.empty(); }
};

// Paints view trees with cairo and pango into PNG images: frames, background colours, alpha,
// corner radii and masks, borders, gradient layers, texts (in DejaVu Sans) and image placeholders.
// The same tree gives the same bytes every time. Before painting it checks that the font engine
// finds DejaVu Sans (without fonts it would silently draw boxes) and fails with a clear error if not.
class ViewRenderer {
public:
    // The main screen's size by default.
    ViewRenderer();
    explicit ViewRenderer(CGSize canvasSize);

    // The view's tree, its bounds at the canvas's top-left (a window: the window as shown).
    RenderResult render(UIView& view) const;
    // Every visible window of the application, in window-level order.
    RenderResult renderScreen(RenderOutput output = RenderOutput::png) const;
    // Writes the PNG; returns an error text, empty on success.
    std::string writePng(const RenderResult& result, const std::string& path) const;

    // Empty when pango resolves DejaVu Sans, else why not.
    static std::string checkFonts();
    // How many pictures have their premultiplied copy kept for the next render: those the last
    // render painted and that are still alive.
    static std::size_t keptPictureCopies();

private:
    RenderResult renderViews(const std::vector<UIView*>& views, RenderOutput output) const;

    CGSize canvas_;
};

} // namespace platform
