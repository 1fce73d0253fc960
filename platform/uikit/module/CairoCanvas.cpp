/*
 * Paints onto a cairo image surface laid over an ImageBitmap's own buffer, then gives the result
 * out as PNG bytes or as the bitmap itself. The factory makes the bitmap, the surface and the
 * drawing context in that order, and the drawing methods pass their work to that context, text and
 * pictures by way of the text engine and the bitmap painter. Asking for either output ends the
 * context, so all drawing comes first. The PNG leaves the surface standing while the bitmap takes
 * it down, so a caller who wants both asks for the PNG first.
 */
#include "CairoCanvas.hpp"

#include "BitmapPainter.hpp"
#include "PangoTextEngine.hpp"

#include <cairo.h>

namespace platform::detail {
namespace {

// cairo hands over the PNG in successive pieces, each added at the end, so whatever the vector
// held before stays in front.
cairo_status_t appendPng(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<unsigned char>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

std::unique_ptr<CairoCanvas> CairoCanvas::make(const PangoTextEngine& text, int width, int height) {
    auto pixels = std::make_shared<ImageBitmap>();
    cairo_surface_t* surface = makeCanvas(*pixels, width, height);
    // cairo reports a failure through the surface's status, and a surface in error is still
    // released like any other.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    // The canvas takes over this surface reference, and cairo_create adds the context's own.
    // Moving the shared pointer leaves the bitmap where it is, so the surface keeps painting into
    // the right buffer.
    return std::unique_ptr<CairoCanvas>(
        new CairoCanvas(text, std::move(pixels), surface, cairo_create(surface)));
}

CairoCanvas::CairoCanvas(const PangoTextEngine& text, std::shared_ptr<ImageBitmap> pixels,
                         cairo_surface_t* surface, cairo_t* cairo)
    : text_(text), pixels_(std::move(pixels)), surface_(surface), cairo_(cairo) {}

// Runs before the members go, so the pixel buffer outlives the surface that points into it. Either
// pointer may already be null after an output call.
CairoCanvas::~CairoCanvas() {
    if (cairo_)
        cairo_destroy(cairo_);
    if (surface_)
        cairo_surface_destroy(surface_);
    endRender();
}

void CairoCanvas::save() {
    cairo_save(cairo_);
}

void CairoCanvas::restore() {
    cairo_restore(cairo_);
}

void CairoCanvas::translate(CGFloat x, CGFloat y) {
    cairo_translate(cairo_, x, y);
}

void CairoCanvas::scale(CGFloat x, CGFloat y) {
    cairo_scale(cairo_, x, y);
}

void CairoCanvas::transform(const CGAffineTransform& t) {
    cairo_matrix_t matrix;
    // Both sides use the same order: x becomes a*x + c*y + tx, and y becomes b*x + d*y + ty.
    cairo_matrix_init(&matrix, t.a, t.b, t.c, t.d, t.tx, t.ty);
    cairo_transform(cairo_, &matrix);
}

void CairoCanvas::pushGroup() {
    cairo_push_group(cairo_);
}

// Blends all that was drawn since pushGroup as one picture: two overlapping opaque shapes at alpha
// 0.5 show no darker overlap.
void CairoCanvas::popGroup(double alpha) {
    cairo_pop_group_to_source(cairo_);
    cairo_paint_with_alpha(cairo_, alpha);
}

void CairoCanvas::newPath() {
    cairo_new_path(cairo_);
}

void CairoCanvas::addRect(const CGRect& rect) {
    cairo_rectangle(cairo_, rect.minX(), rect.minY(), rect.width(), rect.height());
}

void CairoCanvas::lineTo(CGPoint point) {
    cairo_line_to(cairo_, point.x, point.y);
}

void CairoCanvas::arc(CGPoint centre, CGFloat radius, double from, double to) {
    cairo_arc(cairo_, centre.x, centre.y, radius, from, to);
}

void CairoCanvas::closePath() {
    cairo_close_path(cairo_);
}

// Narrows the present clip and uses up the path; a wider clip comes back only with restore.
void CairoCanvas::clip() {
    cairo_clip(cairo_);
}

void CairoCanvas::setColor(const UIColor& c) {
    cairo_set_source_rgba(cairo_, c.redComponent(), c.greenComponent(), c.blueComponent(), c.alpha());
}

void CairoCanvas::fill(const UIColor& color) {
    setColor(color);
    // cairo_fill clears the path, so an outline of the same shape needs its path built again.
    cairo_fill(cairo_);
}

void CairoCanvas::stroke(const UIColor& color, CGFloat width) {
    setColor(color);
    cairo_set_line_width(cairo_, width);
    cairo_stroke(cairo_);
}

void CairoCanvas::fillGradient(CGPoint start, CGPoint end, const std::vector<GradientStop>& stops) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(start.x, start.y, end.x, end.y);
    for (const GradientStop& stop : stops)
        cairo_pattern_add_color_stop_rgba(pattern, stop.offset, stop.color.redComponent(),
                                          stop.color.greenComponent(), stop.color.blueComponent(),
                                          stop.color.alpha());
    cairo_set_source(cairo_, pattern);
    cairo_fill(cairo_);
    // The context holds its own reference to the pattern since cairo_set_source.
    cairo_pattern_destroy(pattern);
}

void CairoCanvas::paint(const UIColor& color) {
    setColor(color);
    cairo_paint(cairo_);
}

void CairoCanvas::drawText(const NSAttributedString& text, const TextStyle& style, const CGRect& rect) {
    text_.draw(cairo_, text, style, rect);
}

bool CairoCanvas::drawGlyph(const std::string& glyph, const std::string& family, const UIColor& color,
                            const CGRect& rect) {
    return text_.drawGlyph(cairo_, glyph, family, color, rect);
}

void CairoCanvas::drawBitmap(const std::shared_ptr<const ImageBitmap>& bitmap, const CGRect& rect) {
    paintBitmap(cairo_, bitmap, rect);
}

// May be called again, when it only flushes. No drawing may follow, as the drawing methods use the
// context without a null check.
cairo_surface_t* CairoCanvas::finished() {
    if (cairo_) {
        cairo_destroy(cairo_);
        cairo_ = nullptr;
    }
    cairo_surface_flush(surface_);
    return surface_;
}

bool CairoCanvas::encodePng(std::vector<unsigned char>& out) {
    // Once the pixels have been handed over there is no surface, and the answer is false.
    return surface_ && cairo_surface_write_to_png_stream(finished(), appendPng, &out) == CAIRO_STATUS_SUCCESS;
}

std::shared_ptr<const ImageBitmap> CairoCanvas::pixels() {
    if (!surface_)
        return nullptr;
    // The buffer is the surface's: it goes first, then its pixels turn straight where they lie.
    finished();
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
    toStraightRgba(*pixels_);
    // Leaves the canvas without a bitmap, so a second call returns null at the check above.
    return std::move(pixels_);
}

} // namespace platform::detail
