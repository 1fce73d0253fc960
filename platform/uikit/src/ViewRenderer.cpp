#include "platform/uikit/ViewRenderer.hpp"

#include "BitmapPainter.hpp"
#include "TextEngine.hpp"
#include "platform/uikit/CAGradientLayer.hpp"
#include "platform/uikit/CAShapeLayer.hpp"
#include "platform/uikit/RenderContext.hpp"
#include "platform/uikit/UIImageCatalogue.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UIView.hpp"
#include "platform/uikit/UIWindow.hpp"
#include "platform/uikit/ViewQuery.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace platform {
namespace {

RenderContext*& currentContext() {
    static RenderContext* context = nullptr;
    return context;
}

void setSource(cairo_t* cr, const UIColor& c) {
    cairo_set_source_rgba(cr, c.redComponent(), c.greenComponent(), c.blueComponent(), c.alpha());
}

// A rectangle with the chosen corners rounded by elliptical radii.
void roundedPath(cairo_t* cr, const CGRect& r, unsigned corners, CGSize radii) {
    CGFloat rx = std::min(radii.width, r.width() / 2), ry = std::min(radii.height, r.height() / 2);
    cairo_new_path(cr);
    if (rx <= 0 || ry <= 0 || corners == 0) {
        cairo_rectangle(cr, r.minX(), r.minY(), r.width(), r.height());
        return;
    }
    auto corner = [&](bool rounded, CGFloat cx, CGFloat cy, CGFloat from, CGFloat x, CGFloat y) {
        if (!rounded) {
            cairo_line_to(cr, x, y);
            return;
        }
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, from, from + M_PI / 2);
        cairo_restore(cr);
    };
    corner(corners & topLeft, r.minX() + rx, r.minY() + ry, M_PI, r.minX(), r.minY());
    corner(corners & topRight, r.maxX() - rx, r.minY() + ry, -M_PI / 2, r.maxX(), r.minY());
    corner(corners & bottomRight, r.maxX() - rx, r.maxY() - ry, 0, r.maxX(), r.maxY());
    corner(corners & bottomLeft, r.minX() + rx, r.maxY() - ry, M_PI / 2, r.minX(), r.maxY());
    cairo_close_path(cr);
}

void shapePath(cairo_t* cr, const UIBezierPath& path) {
    const CGRect& r = path.bounds();
    if (path.shape() == UIBezierPath::Shape::ellipse) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, r.midX(), r.midY());
        cairo_scale(cr, std::max(r.width() / 2, 1e-6), std::max(r.height() / 2, 1e-6));
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        return;
    }
    roundedPath(cr, r, path.roundedCorners(), path.cornerRadii());
}

void paintGradient(cairo_t* cr, const CAGradientLayer& layer, const CGRect& rect) {
    if (layer.colors.empty())
        return;
    cairo_pattern_t* pattern = cairo_pattern_create_linear(
        rect.minX() + layer.startPoint.x * rect.width(), rect.minY() + layer.startPoint.y * rect.height(),
        rect.minX() + layer.endPoint.x * rect.width(), rect.minY() + layer.endPoint.y * rect.height());
    std::size_t n = layer.colors.size();
    for (std::size_t i = 0; i < n; ++i) {
        double offset = n == 1 ? 0 : static_cast<double>(i) / static_cast<double>(n - 1);
        if (layer.locations && i < layer.locations->size())
            offset = (*layer.locations)[i];
        const UIColor& c = layer.colors[i];
        cairo_pattern_add_color_stop_rgba(pattern, std::clamp(offset, 0.0, 1.0), c.redComponent(),
                                          c.greenComponent(), c.blueComponent(), c.alpha());
    }
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

void paintLayer(cairo_t* cr, CALayer& layer) {
    if (layer.isHidden() || layer.opacity() <= 0)
        return;
    CGRect b = layer.bounds();
    cairo_save(cr);
    cairo_translate(cr, layer.position().x, layer.position().y);
    if (!layer.transform().isIdentity()) {
        CGAffineTransform t = layer.transform().affine();
        cairo_matrix_t m;
        cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
        cairo_transform(cr, &m);
    }
    cairo_translate(cr, -layer.anchorPoint().x * b.width() - b.origin.x,
                    -layer.anchorPoint().y * b.height() - b.origin.y);
    bool group = layer.opacity() < 1;
    if (group)
        cairo_push_group(cr);

    if (auto* mask = dynamic_cast<CAShapeLayer*>(layer.mask().get()); mask && mask->path) {
        CGRect frame = mask->frame();
        cairo_save(cr);
        cairo_translate(cr, b.origin.x + frame.origin.x, b.origin.y + frame.origin.y);
        shapePath(cr, *mask->path);
        cairo_restore(cr);
        cairo_clip(cr);
    }
    CGFloat radius = layer.cornerRadius();
    if (layer.backgroundColor()) {
        roundedPath(cr, b, allCorners, {radius, radius});
        setSource(cr, *layer.backgroundColor());
        cairo_fill(cr);
    }
    if (auto* gradient = dynamic_cast<CAGradientLayer*>(&layer)) {
        roundedPath(cr, b, allCorners, {radius, radius});
        paintGradient(cr, *gradient, b);
    }
    if (auto* shape = dynamic_cast<CAShapeLayer*>(&layer); shape && shape->path) {
        if (shape->fillColor) {
            shapePath(cr, *shape->path);
            setSource(cr, *shape->fillColor);
            cairo_fill(cr);
        }
        if (shape->strokeColor && shape->lineWidth > 0) {
            shapePath(cr, *shape->path);
            setSource(cr, *shape->strokeColor);
            cairo_set_line_width(cr, shape->lineWidth);
            cairo_stroke(cr);
        }
    }
    cairo_save(cr);
    if (layer.masksToBounds()) {
        roundedPath(cr, b, allCorners, {radius, radius});
        cairo_clip(cr);
    }
    if (auto* view = dynamic_cast<UIView*>(layer.delegate())) {
        cairo_save(cr);
        RenderContext context(cr);
        RenderContext* previous = RenderContext::current();
        RenderContext::setCurrent(&context);
        view->renderContent(context);
        RenderContext::setCurrent(previous);
        cairo_restore(cr);
    }
    for (const auto& sublayer : std::vector<std::shared_ptr<CALayer>>(layer.sublayers()))
        paintLayer(cr, *sublayer);
    cairo_restore(cr);
    if (layer.borderWidth() > 0) {
        CGFloat w = layer.borderWidth();
        roundedPath(cr, b.insetBy(w / 2, w / 2), allCorners,
                    {std::max<CGFloat>(0, radius - w / 2), std::max<CGFloat>(0, radius - w / 2)});
        setSource(cr, layer.borderColor().value_or(UIColor::black()));
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
    }
    if (group) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, layer.opacity());
    }
    cairo_restore(cr);
}

cairo_status_t appendPng(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<unsigned char>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

RenderContext* RenderContext::current() {
    return currentContext();
}

void RenderContext::setCurrent(RenderContext* context) {
    currentContext() = context;
}

void RenderContext::drawText(const NSAttributedString& text, const TextStyle& style, const CGRect& rect) {
    detail::TextEngine::shared().draw(cairo_, text, style, rect);
}

void RenderContext::fillRect(const CGRect& rect, const UIColor& color) {
    cairo_new_path(cairo_);
    cairo_rectangle(cairo_, rect.minX(), rect.minY(), rect.width(), rect.height());
    setSource(cairo_, color);
    cairo_fill(cairo_);
}

void RenderContext::strokeRect(const CGRect& rect, const UIColor& color, CGFloat width) {
    cairo_new_path(cairo_);
    cairo_rectangle(cairo_, rect.minX(), rect.minY(), rect.width(), rect.height());
    setSource(cairo_, color);
    cairo_set_line_width(cairo_, width);
    cairo_stroke(cairo_);
}

void RenderContext::drawImage(const UIImage& image, const CGRect& rect, const std::optional<UIColor>& tint) {
    if (rect.isEmpty())
        return;
    if (image.bitmap()) {
        detail::paintBitmap(cairo_, image.bitmap(), rect);
        return;
    }
    // A catalogue name with a glyph is drawn as that glyph, in place of a plain fill or placeholder.
    if (const ImageGlyph* glyph = imageGlyph(image.name())) {
        const bool templated = image.renderingMode() == UIImage::RenderingMode::alwaysTemplate && tint;
        CGRect area = rect;
        if (glyph->maxSide > 0 && std::min(rect.width(), rect.height()) > glyph->maxSide)
            area = {{rect.midX() - glyph->maxSide / 2, rect.midY() - glyph->maxSide / 2},
                    {glyph->maxSide, glyph->maxSide}};
        if (glyph->background)
            fillRect(rect, *glyph->background);
        if (detail::TextEngine::shared().drawGlyph(cairo_, glyph->text, glyph->family,
                                                   templated ? *tint : glyph->color, area))
            return;
    }
    if (image.fillColor()) {
        fillRect(rect, *image.fillColor());
        return;
    }
    if (image.renderingMode() == UIImage::RenderingMode::alwaysTemplate && tint) {
        fillRect(rect, tint->withAlphaComponent(tint->alpha() * 0.6));
        return;
    }
    fillRect(rect, UIColor::white(0.78));
    strokeRect(rect.insetBy(0.5, 0.5), UIColor::white(0.55), 1);
    if (image.name().empty() || rect.height() < 6)
        return;
    TextStyle style;
    style.font = UIFont::systemFont(std::clamp(rect.height() / 3, 6.0, 11.0));
    style.color = UIColor::white(0.25);
    style.alignment = NSTextAlignment::center;
    NSAttributedString name(image.name());
    CGFloat height = detail::TextEngine::shared().measure(name, style, rect.width()).height;
    drawText(name, style, {rect.minX(), rect.midY() - height / 2, rect.width(), height});
}

ViewRenderer::ViewRenderer() : canvas_(UIScreen::main().bounds().size) {}

ViewRenderer::ViewRenderer(CGSize canvasSize) : canvas_(canvasSize) {}

std::string ViewRenderer::checkFonts() {
    std::string family = detail::TextEngine::shared().resolvedFamily();
    if (family == detail::TextEngine::family)
        return {};
    return "font not resolved: asked for \"" + std::string(detail::TextEngine::family) + "\", pango gave \"" +
           family + "\" (install the DejaVu fonts, Debian package fonts-dejavu-core)";
}

std::size_t ViewRenderer::keptPictureCopies() {
    return detail::keptSurfaceCount();
}

RenderResult ViewRenderer::render(UIView& view) const {
    return renderViews({&view}, RenderOutput::png);
}

RenderResult ViewRenderer::renderScreen(RenderOutput output) const {
    std::vector<UIView*> views;
    for (UIWindow* window : ViewQuery::visibleWindows())
        views.push_back(window);
    return renderViews(views, output);
}

RenderResult ViewRenderer::renderViews(const std::vector<UIView*>& views, RenderOutput output) const {
    RenderResult result;
    result.error = checkFonts();
    if (!result.ok())
        return result;
    int width = static_cast<int>(std::lround(canvas_.width));
    int height = static_cast<int>(std::lround(canvas_.height));
    auto pixels = std::make_shared<ImageBitmap>();
    cairo_surface_t* surface = detail::makeCanvas(*pixels, width, height);
    cairo_t* cr = cairo_create(surface);
    bool screen = !views.empty() && std::all_of(views.begin(), views.end(), [](UIView* v) {
        return dynamic_cast<UIWindow*>(v) != nullptr;
    });
    if (screen) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
    }
    for (UIView* view : views) {
        cairo_save(cr);
        CGRect frame = view->frame();
        if (!dynamic_cast<UIWindow*>(view))
            cairo_translate(cr, -frame.origin.x, -frame.origin.y);
        paintLayer(cr, *view->layer());
        cairo_restore(cr);
    }
    detail::endRender();
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    if (output != RenderOutput::pixels &&
        cairo_surface_write_to_png_stream(surface, appendPng, &result.png) != CAIRO_STATUS_SUCCESS)
        result.error = "could not encode the screenshot as PNG";
    cairo_surface_destroy(surface);
    if (output != RenderOutput::png && result.ok()) {
        detail::toStraightRgba(*pixels);
        result.pixels = std::move(pixels);
    }
    return result;
}

std::string ViewRenderer::writePng(const RenderResult& result, const std::string& path) const {
    if (!result.ok())
        return result.error;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return "cannot write " + path;
    out.write(reinterpret_cast<const char*>(result.png.data()),
              static_cast<std::streamsize>(result.png.size()));
    if (!out)
        return "cannot write " + path;
    return {};
}

} // namespace platform
