/*
 * Draws view trees into a bitmap and returns PNG bytes or pixels, as asked. renderViews checks the
 * fonts, makes a canvas and hands each view's layer to paintLayer, which recurses through the
 * sublayers and calls renderContent where a layer's delegate is a view. During that call
 * RenderContext::current() is the context of the canvas being drawn. Failures come back as text in
 * the result, so ok() has to be checked before its data is used.
 */
#include "platform/uikit/ViewRenderer.hpp"

#include "Graphics.hpp"
#include "platform/uikit/CAGradientLayer.hpp"
#include "platform/uikit/CAShapeLayer.hpp"
#include "platform/uikit/RenderContext.hpp"
#include "platform/uikit/UIImageCatalogue.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UIView.hpp"
#include "platform/uikit/UIWindow.hpp"
#include "platform/uikit/ViewQuery.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace platform {
namespace {

// The one slot behind current() and setCurrent(), handed out by reference so both use the same
// pointer; it is null until a context is set.
RenderContext*& currentContext() {
    static RenderContext* context = nullptr;
    return context;
}

using detail::Canvas;

// A rectangle with the chosen corners rounded by elliptical radii.
void roundedPath(Canvas& canvas, const CGRect& r, unsigned corners, CGSize radii) {
    // Radii are capped at half a side: on a 40 x 20 rectangle a radius of 15 stays 15 across and
    // becomes 10 down.
    CGFloat rx = std::min(radii.width, r.width() / 2), ry = std::min(radii.height, r.height() / 2);
    canvas.newPath();
    if (rx <= 0 || ry <= 0 || corners == 0) {
        canvas.addRect(r);
        return;
    }
    auto corner = [&](bool rounded, CGFloat cx, CGFloat cy, CGFloat from, CGFloat x, CGFloat y) {
        if (!rounded) {
            canvas.lineTo({x, y});
            return;
        }
        // A unit circle under a scale gives the elliptical corner. The scale is undone at once, so
        // a later stroke keeps an even width.
        canvas.save();
        canvas.translate(cx, cy);
        canvas.scale(rx, ry);
        canvas.arc({0, 0}, 1, from, from + M_PI / 2);
        canvas.restore();
    };
    // With y pointing down, angles grow clockwise: the top left arc runs from pi at its left end
    // to 3 pi / 2 at its top, where the top edge starts. The other corners follow in the same
    // direction.
    corner(corners & topLeft, r.minX() + rx, r.minY() + ry, M_PI, r.minX(), r.minY());
    corner(corners & topRight, r.maxX() - rx, r.minY() + ry, -M_PI / 2, r.maxX(), r.minY());
    corner(corners & bottomRight, r.maxX() - rx, r.maxY() - ry, 0, r.maxX(), r.maxY());
    corner(corners & bottomLeft, r.minX() + rx, r.maxY() - ry, M_PI / 2, r.minX(), r.maxY());
    canvas.closePath();
}

void shapePath(Canvas& canvas, const UIBezierPath& path) {
    const CGRect& r = path.bounds();
    if (path.shape() == UIBezierPath::Shape::ellipse) {
        canvas.newPath();
        canvas.save();
        canvas.translate(r.midX(), r.midY());
        // The floor keeps a flat ellipse from scaling by zero, which would leave a matrix with no
        // inverse.
        canvas.scale(std::max(r.width() / 2, 1e-6), std::max(r.height() / 2, 1e-6));
        canvas.arc({0, 0}, 1, 0, 2 * M_PI);
        canvas.restore();
        return;
    }
    roundedPath(canvas, r, path.roundedCorners(), path.cornerRadii());
}

void paintGradient(Canvas& canvas, const CAGradientLayer& layer, const CGRect& rect) {
    if (layer.colors.empty())
        return;
    std::vector<Canvas::GradientStop> stops;
    std::size_t n = layer.colors.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Without locations the colours are spread evenly, three of them at 0, 0.5 and 1. A single
        // colour takes 0, which avoids dividing by zero. A locations list shorter than the colours
        // sets only the first stops.
        double offset = n == 1 ? 0 : static_cast<double>(i) / static_cast<double>(n - 1);
        if (layer.locations && i < layer.locations->size())
            offset = (*layer.locations)[i];
        stops.push_back({std::clamp(offset, 0.0, 1.0), layer.colors[i]});
    }
    // Start and end points are fractions of the rectangle: with x at 10 and a width of 200, a
    // startPoint.x of 0.5 gives 110.
    canvas.fillGradient(
        {rect.minX() + layer.startPoint.x * rect.width(), rect.minY() + layer.startPoint.y * rect.height()},
        {rect.minX() + layer.endPoint.x * rect.width(), rect.minY() + layer.endPoint.y * rect.height()},
        stops);
}

// Paints a layer from back to front: background, gradient, shape, the view's own content,
// sublayers, border. The outer save and restore give the next sibling the same state this layer
// was given.
void paintLayer(Canvas& canvas, CALayer& layer) {
    if (layer.isHidden() || layer.opacity() <= 0)
        return;
    CGRect b = layer.bounds();
    canvas.save();
    canvas.translate(layer.position().x, layer.position().y);
    if (!layer.transform().isIdentity())
        canvas.transform(layer.transform().affine());
    // Makes the drawing below use bounds coordinates. As the transform came before this shift, it
    // turns about the anchor point. With position (50, 50), anchor (0.5, 0.5) and bounds 100 x 40
    // from (0, 0), the top left corner lands at (0, 30).
    canvas.translate(-layer.anchorPoint().x * b.width() - b.origin.x,
                     -layer.anchorPoint().y * b.height() - b.origin.y);
    // A partly transparent layer is drawn apart with its sublayers and blended once, so
    // overlapping parts do not show through each other.
    bool group = layer.opacity() < 1;
    if (group)
        canvas.pushGroup();

    // Only a shape layer with a path masks; its outline counts, not its colours. The clip is set
    // after the inner restore, which would otherwise undo it, and also cuts the border.
    if (auto* mask = dynamic_cast<CAShapeLayer*>(layer.mask().get()); mask && mask->path) {
        CGRect frame = mask->frame();
        canvas.save();
        canvas.translate(b.origin.x + frame.origin.x, b.origin.y + frame.origin.y);
        shapePath(canvas, *mask->path);
        canvas.restore();
        canvas.clip();
    }
    CGFloat radius = layer.cornerRadius();
    if (layer.backgroundColor()) {
        roundedPath(canvas, b, allCorners, {radius, radius});
        canvas.fill(*layer.backgroundColor());
    }
    if (auto* gradient = dynamic_cast<CAGradientLayer*>(&layer)) {
        roundedPath(canvas, b, allCorners, {radius, radius});
        paintGradient(canvas, *gradient, b);
    }
    if (auto* shape = dynamic_cast<CAShapeLayer*>(&layer); shape && shape->path) {
        if (shape->fillColor) {
            shapePath(canvas, *shape->path);
            canvas.fill(*shape->fillColor);
        }
        if (shape->strokeColor && shape->lineWidth > 0) {
            shapePath(canvas, *shape->path);
            canvas.stroke(*shape->strokeColor, shape->lineWidth);
        }
    }
    // Limits the masksToBounds clip to the content and sublayers, so the border drawn after the
    // matching restore is not cut by it.
    canvas.save();
    if (layer.masksToBounds()) {
        roundedPath(canvas, b, allCorners, {radius, radius});
        canvas.clip();
    }
    if (auto* view = dynamic_cast<UIView*>(layer.delegate())) {
        canvas.save();
        RenderContext context(canvas);
        // The previous context is put back afterwards, so a render started inside renderContent
        // leaves the outer one current again.
        RenderContext* previous = RenderContext::current();
        RenderContext::setCurrent(&context);
        view->renderContent(context);
        RenderContext::setCurrent(previous);
        canvas.restore();
    }
    // Walks a copy, so a change to the sublayers during painting does not upset the loop.
    for (const auto& sublayer : std::vector<std::shared_ptr<CALayer>>(layer.sublayers()))
        paintLayer(canvas, *sublayer);
    canvas.restore();
    if (layer.borderWidth() > 0) {
        CGFloat w = layer.borderWidth();
        // A stroke straddles its path, so half the width is taken off to keep the border inside
        // the bounds: with width 4 and radius 10 the path is inset by 2 with radius 8, and the
        // outer edge has radius 10 again.
        roundedPath(canvas, b.insetBy(w / 2, w / 2), allCorners,
                    {std::max<CGFloat>(0, radius - w / 2), std::max<CGFloat>(0, radius - w / 2)});
        canvas.stroke(layer.borderColor().value_or(UIColor::black()), w);
    }
    if (group)
        canvas.popGroup(layer.opacity());
    canvas.restore();
}

} // namespace

RenderContext* RenderContext::current() {
    return currentContext();
}

void RenderContext::setCurrent(RenderContext* context) {
    currentContext() = context;
}

void RenderContext::drawText(const NSAttributedString& text, const TextStyle& style, const CGRect& rect) {
    canvas_.drawText(text, style, rect);
}

void RenderContext::fillRect(const CGRect& rect, const UIColor& color) {
    canvas_.newPath();
    canvas_.addRect(rect);
    canvas_.fill(color);
}

void RenderContext::strokeRect(const CGRect& rect, const UIColor& color, CGFloat width) {
    canvas_.newPath();
    canvas_.addRect(rect);
    canvas_.stroke(color, width);
}

void RenderContext::strokeArc(CGPoint centre, CGFloat radius, double from, double to, const UIColor& color,
                              CGFloat width) {
    canvas_.save();
    // A path of its own: what was drawn before must not join the arc with a line.
    canvas_.newPath();
    canvas_.arc(centre, radius, from, to);
    canvas_.stroke(color, width);
    canvas_.restore();
}

// Uses the first form the image offers: bitmap, glyph, fill colour, tint, and last a grey
// placeholder with its name. The tint has no effect on a bitmap.
void RenderContext::drawImage(const UIImage& image, const CGRect& rect, const std::optional<UIColor>& tint) {
    if (rect.isEmpty())
        return;
    if (image.bitmap()) {
        canvas_.drawBitmap(image.bitmap(), rect);
        return;
    }
    // A catalogue name with a glyph is drawn as that glyph, in place of a plain fill or placeholder.
    if (const ImageGlyph* glyph = imageGlyph(image.name())) {
        const bool templated = image.renderingMode() == UIImage::RenderingMode::alwaysTemplate && tint;
        CGRect area = rect;
        // A 60 x 40 rectangle with a maxSide of 24 gives a centred 24 x 24 area. A maxSide of 0
        // sets no cap.
        if (glyph->maxSide > 0 && std::min(rect.width(), rect.height()) > glyph->maxSide)
            area = {{rect.midX() - glyph->maxSide / 2, rect.midY() - glyph->maxSide / 2},
                    {glyph->maxSide, glyph->maxSide}};
        if (glyph->background)
            fillRect(rect, *glyph->background);
        // A glyph that cannot be drawn falls through to the fills below.
        if (canvas_.drawGlyph(glyph->text, glyph->family, templated ? *tint : glyph->color, area))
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
    // A third of the height within limits: 24 gives 8, while 60 gives 11.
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
    if (const std::string& error = detail::Graphics::loadError(); !error.empty())
        return error;
    std::string family = detail::TextEngine::shared().resolvedFamily();
    // A substitute font counts as a failure, since its different metrics would change how text is
    // laid out.
    if (family == detail::TextEngine::family)
        return {};
    return "font not resolved: asked for \"" + std::string(detail::TextEngine::family) + "\", pango gave \"" +
           family + "\" (install the DejaVu fonts, Debian package fonts-dejavu-core)";
}

std::size_t ViewRenderer::keptPictureCopies() {
    return detail::Graphics::shared().keptPictureCopies();
}

RenderResult ViewRenderer::render(UIView& view) const {
    return renderViews({&view}, RenderOutput::png);
}

RenderResult ViewRenderer::renderScreen(RenderOutput output) const {
    std::vector<UIView*> views;
    // The windows come back to front, so later ones paint over earlier ones.
    for (UIWindow* window : ViewQuery::visibleWindows())
        views.push_back(window);
    return renderViews(views, output);
}

RenderResult ViewRenderer::renderViews(const std::vector<UIView*>& views, RenderOutput output) const {
    RenderResult result;
    result.error = checkFonts();
    if (!result.ok())
        return result;
    // Sizes are rounded rather than cut off: 374.6 becomes 375.
    int width = static_cast<int>(std::lround(canvas_.width));
    int height = static_cast<int>(std::lround(canvas_.height));
    std::unique_ptr<Canvas> canvas = detail::Graphics::shared().makeCanvas(width, height);
    if (!canvas) {
        result.error =
            "could not make a picture of " + std::to_string(width) + " x " + std::to_string(height);
        return result;
    }
    // Only a list made up of windows gets the black backdrop. The empty test is needed because
    // all_of is true for an empty list.
    bool screen = !views.empty() && std::all_of(views.begin(), views.end(), [](UIView* v) {
        return dynamic_cast<UIWindow*>(v) != nullptr;
    });
    if (screen)
        canvas->paint(UIColor::black());
    for (UIView* view : views) {
        canvas->save();
        CGRect frame = view->frame();
        // A plain view at (30, 80) is moved to the canvas origin, while windows keep their place
        // on the screen.
        if (!dynamic_cast<UIWindow*>(view))
            canvas->translate(-frame.origin.x, -frame.origin.y);
        paintLayer(*canvas, *view->layer());
        canvas->restore();
    }
    if (output != RenderOutput::pixels && !canvas->encodePng(result.png))
        result.error = "could not encode the screenshot as PNG";
    // A failed PNG encoding has set the error by now, and then no pixels are taken.
    if (output != RenderOutput::png && result.ok())
        result.pixels = canvas->pixels();
    return result;
}

// Returns an empty string on success, else the message. The result must come from a render that
// made a PNG, since one with pixels alone has no bytes to write here.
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
