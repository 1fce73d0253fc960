// The graphics module's entry: pango's text engine and cairo's canvases behind the interface kit's
// Graphics.

#include "BitmapPainter.hpp"
#include "CairoCanvas.hpp"
#include "Graphics.hpp"
#include "PangoTextEngine.hpp"

namespace platform::detail {
namespace {

class CairoGraphics final : public Graphics {
public:
    const TextEngine& text() const override { return text_; }
    std::unique_ptr<Canvas> makeCanvas(int width, int height) const override {
        return CairoCanvas::make(text_, width, height);
    }
    std::size_t keptPictureCopies() const override { return keptSurfaceCount(); }

private:
    PangoTextEngine text_;
};

} // namespace
} // namespace platform::detail

extern "C" __attribute__((visibility("default"))) platform::detail::Graphics* orvoMakeGraphics() {
    return new platform::detail::CairoGraphics();
}
