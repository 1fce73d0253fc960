#pragma once

#include "Canvas.hpp"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace platform::detail {

class PangoTextEngine;

// A canvas on a cairo image surface (ARGB32) that paints into the pixels it hands over, its text set
// by the pango engine. A canvas's end is a render's end: the pictures' copies it did not paint go.
class CairoCanvas final : public Canvas {
public:
    // Null when cairo cannot make the surface.
    static std::unique_ptr<CairoCanvas> make(const PangoTextEngine& text, int width, int height);
    ~CairoCanvas() override;
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

    void save() override;
    void restore() override;
    void translate(CGFloat x, CGFloat y) override;
    void scale(CGFloat x, CGFloat y) override;
    void transform(const CGAffineTransform& transform) override;
    void pushGroup() override;
    void popGroup(double alpha) override;

    void newPath() override;
    void addRect(const CGRect& rect) override;
    void lineTo(CGPoint point) override;
    void arc(CGPoint centre, CGFloat radius, double from, double to) override;
    void closePath() override;
    void clip() override;
    void fill(const UIColor& color) override;
    void stroke(const UIColor& color, CGFloat width) override;
    void fillGradient(CGPoint start, CGPoint end, const std::vector<GradientStop>& stops) override;
    void paint(const UIColor& color) override;

    void drawText(const NSAttributedString& text, const TextStyle& style, const CGRect& rect) override;
    bool drawGlyph(const std::string& glyph, const std::string& family, const UIColor& color,
                   const CGRect& rect) override;
    void drawBitmap(const std::shared_ptr<const ImageBitmap>& bitmap, const CGRect& rect) override;

    bool encodePng(std::vector<unsigned char>& out) override;
    std::shared_ptr<const ImageBitmap> pixels() override;

private:
    CairoCanvas(const PangoTextEngine& text, std::shared_ptr<ImageBitmap> pixels, cairo_surface_t* surface,
                cairo_t* cairo);
    void setColor(const UIColor& color);
    // The surface with the painting so far finished (cairo flushes its pending drawing).
    cairo_surface_t* finished();

    const PangoTextEngine& text_;
    std::shared_ptr<ImageBitmap> pixels_;
    cairo_surface_t* surface_;
    cairo_t* cairo_;
};

} // namespace platform::detail
