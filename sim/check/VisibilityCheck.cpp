#include "check/VisibilityCheck.hpp"

#include "check/ScreenPixels.hpp"

#include "platform/uikit/SelectionIndicator.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UIControl.hpp"
#include "platform/uikit/UIImageCatalogue.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIScrollView.hpp"
#include "platform/uikit/UITableView.hpp"
#include "platform/uikit/UITextField.hpp"
#include "platform/uikit/UIViewController.hpp"
#include "platform/uikit/UIWindow.hpp"
#include "platform/uikit/ViewQuery.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace orvo::sim {
namespace {

using namespace platform;

// Differences smaller than this many points are rounding, not faults.
constexpr CGFloat tolerance = 1.5;
// A view that covers this share of its window is an overlay (a pop-up's dimming, a presented
// screen): what it covers is meant to be out of reach.
constexpr double overlayShare = 0.8;

std::string shortText(const std::string& text) {
    constexpr std::size_t longest = 40;
    return text.size() <= longest ? text : text.substr(0, longest) + "…";
}

std::string points(CGFloat value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", std::round(value * 10) / 10);
    return buffer;
}

UIViewController* owningController(const UIView& view) {
    for (const UIView* v = &view; v; v = v->superview())
        if (UIViewController* vc = v->owningViewController())
            return vc;
    return nullptr;
}

std::string describeView(const UIView& view) {
    std::string text = view.typeName();
    if (!view.accessibilityIdentifier().empty())
        text += " #" + view.accessibilityIdentifier();
    if (auto shown = view.displayedText())
        text += " \"" + shortText(*shown) + "\"";
    return text;
}

VisibilityFinding finding(const std::string& rule, const UIView& view, std::string detail) {
    VisibilityFinding found;
    found.rule = rule;
    UIViewController* screen = owningController(view);
    found.screen = screen ? screen->typeName() : "-";
    found.view = describeView(view);
    found.detail = std::move(detail);
    for (const UIView* v = &view; v; v = v->superview()) {
        if (!v->accessibilityIdentifier().empty())
            found.names.push_back("#" + v->accessibilityIdentifier());
        if (v != &view && v->owningViewController())
            break;
    }
    found.names.push_back(view.typeName());
    return found;
}

bool truncates(NSLineBreakMode mode) {
    return mode == NSLineBreakMode::byTruncatingHead || mode == NSLineBreakMode::byTruncatingMiddle ||
           mode == NSLineBreakMode::byTruncatingTail;
}

// fit: the label's frame shows its whole text, or ends it in an ellipsis.
void checkFit(const UILabel& label, std::vector<VisibilityFinding>& out) {
    if (label.text().empty())
        return;
    const CGRect b = label.bounds();
    if (b.width() < 1 || b.height() < 1) {
        out.push_back(finding("fit", label,
                              "a frame of " + points(b.width()) + "x" + points(b.height()) +
                                  " points shows none of its text"));
        return;
    }
    const CGSize oneLine = label.sizeThatFits({0, 0});
    const bool ellipsis = truncates(label.lineBreakMode());
    if (b.height() < oneLine.height * 0.6) {
        out.push_back(finding("fit", label,
                              points(b.height()) + " points high for a line of " + points(oneLine.height)));
        return;
    }
    if (ellipsis)
        return;
    if (label.numberOfLines() == 1) {
        if (oneLine.width > b.width() + tolerance)
            out.push_back(finding("fit", label,
                                  "cut at " + points(b.width()) + " of " + points(oneLine.width) +
                                      " points with no ellipsis"));
        return;
    }
    const CGFloat whole = label.textRect({{0, 0}, {b.width(), 1e6}}, 0).height();
    CGFloat shown = b.height();
    if (label.numberOfLines() > 0)
        shown = std::min(shown, label.textRect({{0, 0}, {b.width(), 1e6}}, label.numberOfLines()).height());
    if (whole > shown + tolerance)
        out.push_back(finding("fit", label,
                              points(shown) + " of " + points(whole) + " points of text shown, no ellipsis"));
}

// The first (or, cut at the head, the last) character of the text with the ellipsis beside it:
// the least a label that shortens its text shows of it besides the ellipsis.
NSAttributedString leastShown(const NSAttributedString& text, NSLineBreakMode mode) {
    const bool head = mode == NSLineBreakMode::byTruncatingHead;
    const NSAttributedString::Run* chosen = nullptr;
    for (const auto& run : text.runs())
        if (!run.text.empty() && (!chosen || head))
            chosen = &run;
    if (!chosen)
        return {};
    // One UTF-8 character: its lead byte and the continuation bytes after it.
    const std::string& t = chosen->text;
    const auto continues = [&t](std::size_t at) {
        return (static_cast<unsigned char>(t[at]) & 0xC0) == 0x80;
    };
    std::size_t begin = 0, end = 1;
    if (head) {
        begin = t.size() - 1;
        while (begin > 0 && continues(begin))
            --begin;
        end = t.size();
    } else {
        while (end < t.size() && continues(end))
            ++end;
    }
    const std::string character = t.substr(begin, end - begin), ellipsis = "\u2026";
    return NSAttributedString(head ? ellipsis + character : character + ellipsis, chosen->attributes);
}

// ellipsis: a label (a button's title among them) too narrow to show even one character of its
// text beside the ellipsis shows nothing but "…".
void checkEllipsis(const UILabel& label, std::vector<VisibilityFinding>& out) {
    const CGRect b = label.bounds();
    if (label.text().empty() || b.width() < 1 || b.height() < 1 || !truncates(label.lineBreakMode()))
        return;
    const CGFloat whole = label.sizeThatFits({0, 0}).width;
    if (whole <= b.width() + tolerance)
        return;
    UILabel probe;
    probe.setFont(label.font());
    probe.setNumberOfLines(1);
    probe.setAttributedText(leastShown(label.textToDraw(), label.lineBreakMode()));
    // Measured sizes are rounded up to whole points: a point of slack keeps a borderline fit out.
    const CGFloat least = probe.sizeThatFits({0, 0}).width;
    if (least <= b.width() + 1)
        return;
    out.push_back(finding("ellipsis", label,
                          "shows only \"\u2026\": " + points(b.width()) + " points wide for a text of " +
                              points(whole)));
}

// The colour the text is drawn in: its longest run's own colour, else the style's.
UIColor textColour(const NSAttributedString& text, const UIColor& styleColour) {
    const NSAttributedString::Run* longest = nullptr;
    for (const auto& run : text.runs())
        if (!longest || run.text.size() > longest->text.size())
            longest = &run;
    return longest && longest->attributes.foregroundColor ? *longest->attributes.foregroundColor
                                                          : styleColour;
}

double effectiveAlpha(const UIView& view) {
    double alpha = 1;
    for (const UIView* v = &view; v; v = v->superview())
        alpha *= v->alpha();
    return alpha;
}

// What contrast needs besides the view: the painted screen, and the views of every visible
// window in drawing order (back to front, window by window).
struct Canvas {
    const ScreenPixels& pixels;
    const std::vector<std::vector<UIView*>>& windows;
    // The window of `windows` whose views are being checked.
    std::size_t window;
};

bool coversWindow(const UIView& view);

// The part of `later` that paints an opaque background, or a pop-up's dimming (a tinted view over
// most of the window), over `area`; empty when none does. What lies behind either is not there to
// be read.
CGRect opaqueOver(const UIView& later, const UIView& view, const CGRect& area) {
    if (later.isDescendant(&view) || !later.backgroundColor() || later.backgroundColor()->alpha() <= 0)
        return {};
    if (later.backgroundColor()->alpha() < 0.99 && !coversWindow(later))
        return {};
    return ViewQuery::visibleRect(later).intersection(area);
}

// What an opaque cover leaves of `area` when it lies across one side of it, its whole width (or
// height) and short of the middle: the other side.
CGRect besideTheCover(const CGRect& area, const CGRect& cover) {
    const bool acrossTheWidth =
        cover.minX() <= area.minX() + tolerance && cover.maxX() >= area.maxX() - tolerance;
    const bool acrossTheHeight =
        cover.minY() <= area.minY() + tolerance && cover.maxY() >= area.maxY() - tolerance;
    if (acrossTheWidth && cover.minY() > area.midY())
        return {area.origin, {area.width(), cover.minY() - area.minY()}};
    if (acrossTheWidth && cover.maxY() < area.midY())
        return {{area.minX(), cover.maxY()}, {area.width(), area.maxY() - cover.maxY()}};
    if (acrossTheHeight && cover.minX() > area.midX())
        return {area.origin, {cover.minX() - area.minX(), area.height()}};
    if (acrossTheHeight && cover.maxX() < area.midX())
        return {{cover.maxX(), area.minY()}, {area.maxX() - cover.maxX(), area.height()}};
    return area;
}

// The part of `area` (window coordinates) that a person reads: views drawn after `view` (later in
// its window, or in a window in front of it) that paint an opaque background over its middle hide
// the text (empty: hidden, not hard to read); one over a side of it (an alert's card over the
// lower half of a badge) leaves the rest, which is read against what shows there.
CGRect readablePart(const UIView& view, CGRect area, const Canvas& canvas) {
    const std::vector<UIView*>& own = canvas.windows[canvas.window];
    auto at = std::find(own.begin(), own.end(), &view);
    if (at == own.end())
        return area;
    auto cut = [&](const UIView& later) {
        const CGRect cover = opaqueOver(later, view, area);
        if (cover.isEmpty())
            return false;
        if (cover.contains({area.midX(), area.midY()}))
            return true;
        area = besideTheCover(area, cover);
        return false;
    };
    for (auto it = std::next(at); it != own.end(); ++it)
        if (cut(**it))
            return {};
    for (std::size_t front = canvas.window + 1; front < canvas.windows.size(); ++front)
        for (const UIView* later : canvas.windows[front])
            if (cut(*later))
                return {};
    return area;
}

void checkContrast(const UIView& view, const UIColor& colour, const CGRect& textRect, const Canvas& canvas,
                   std::vector<VisibilityFinding>& out) {
    CGRect area = view.convert(textRect, nullptr).intersection(ViewQuery::visibleRect(view));
    if (!area.isEmpty())
        area = readablePart(view, area, canvas);
    if (area.isEmpty())
        return;
    const ScreenPixels& pixels = canvas.pixels;
    auto background = pixels.background(area);
    if (!background)
        return;
    const UIColor shown = colour.withAlphaComponent(colour.alpha() * effectiveAlpha(view));
    const UIColor drawn = ScreenPixels::over(shown, *background);
    const double ratio = ScreenPixels::contrast(drawn, *background);
    if (ratio >= VisibilityCheck::minimumContrast)
        return;
    char detail[96];
    std::snprintf(detail, sizeof detail, "contrast %.1f:1, %s on %s", ratio, ScreenPixels::hex(drawn).c_str(),
                  ScreenPixels::hex(*background).c_str());
    out.push_back(finding("contrast", view, detail));
}

void checkLabelContrast(const UILabel& label, const Canvas& pixels, std::vector<VisibilityFinding>& out) {
    if (label.text().empty())
        return;
    const CGRect b = label.bounds();
    const CGRect used = label.textRect(b, label.numberOfLines());
    const CGFloat y = b.minY() + std::max<CGFloat>(0, (b.height() - used.height()) / 2);
    const CGRect text{{b.minX(), y}, {b.width(), std::min(used.height(), b.height())}};
    checkContrast(label, textColour(label.textToDraw(), label.textStyle().color), text, pixels, out);
}

// A text field's own text, and a placeholder in a colour of its own (the default placeholder
// grey is the system's choice).
void checkFieldContrast(const UITextField& field, const Canvas& pixels, std::vector<VisibilityFinding>& out) {
    const CGRect b = field.bounds();
    if (!field.text().empty() && !field.isSecureTextEntry())
        checkContrast(field, textColour(NSAttributedString(field.text()), field.textColor()),
                      field.isEditing() ? field.editingRect(b) : field.textRect(b), pixels, out);
    else if (field.text().empty() && field.attributedPlaceholder())
        checkContrast(field, textColour(*field.attributedPlaceholder(), UIColor::rgb255(60, 60, 67, 0.3)),
                      field.placeholderRect(b), pixels, out);
}

bool interactionReaches(const UIView& view) {
    for (const UIView* v = &view; v; v = v->superview())
        if (!v->isUserInteractionEnabled())
            return false;
    return true;
}

bool coversWindow(const UIView& view) {
    const UIWindow* window = view.window();
    if (!window)
        return false;
    const CGRect frame = view.convert(view.bounds(), nullptr).intersection(window->bounds());
    const double area = window->bounds().width() * window->bounds().height();
    return area > 0 && frame.width() * frame.height() >= overlayShare * area;
}

// The view a tap at `point` (window coordinates) reaches, front window first.
UIView* hitAt(CGPoint point) {
    std::vector<UIWindow*> windows = ViewQuery::visibleWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (UIView* hit = (*it)->hitTest((*it)->convertFrom(point, nullptr)))
            return hit;
    return nullptr;
}

// covered: a tap on the control's centre reaches it (or something inside it).
void checkCovered(UIControl& control, std::vector<VisibilityFinding>& out) {
    if (!control.isEnabled() || !interactionReaches(control))
        return;
    const CGRect visible = ViewQuery::visibleRect(control);
    if (visible.isEmpty())
        return;
    UIView* hit = hitAt({visible.midX(), visible.midY()});
    if (!hit || hit == &control || hit->isDescendant(&control))
        return;
    // A screen in front that covers the whole window covers this one by design.
    for (UIView* v = hit; v && !control.isDescendant(v); v = v->superview())
        if (coversWindow(*v) || (v->window() != control.window() && v->window()))
            return;
    if (control.isDescendant(hit))
        return; // the control itself does not take touches where a container does
    out.push_back(finding("covered", control, "its centre reaches " + describeView(*hit)));
}

template <class Cell>
void checkCells(const UIView& list, const std::vector<std::shared_ptr<Cell>>& cells,
                std::vector<VisibilityFinding>& out) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!ViewQuery::isShown(*cells[i]))
            continue;
        for (std::size_t j = i + 1; j < cells.size(); ++j) {
            if (!ViewQuery::isShown(*cells[j]))
                continue;
            const CGRect common = cells[i]->frame().intersection(cells[j]->frame());
            if (common.width() > tolerance && common.height() > tolerance) {
                out.push_back(finding("overlap", list,
                                      describeView(*cells[i]) + " and " + describeView(*cells[j]) +
                                          " overlap by " + points(common.width()) + "x" +
                                          points(common.height()) + " points"));
                return;
            }
        }
    }
}

// A scroll view that can move its content along that axis.
bool scrolls(const UIView& view, bool vertical) {
    auto* scroll = dynamic_cast<const UIScrollView*>(&view);
    if (!scroll || !scroll->isScrollEnabled())
        return false;
    const CGSize content = scroll->contentSize();
    const CGRect b = scroll->bounds();
    return vertical ? content.height > b.height() + tolerance || b.minY() > tolerance
                    : content.width > b.width() + tolerance || b.minX() > tolerance;
}

bool isContent(const UIView& view) {
    if (auto* label = dynamic_cast<const UILabel*>(&view))
        return !label->text().empty();
    if (auto* image = dynamic_cast<const UIImageView*>(&view))
        return image->image() != nullptr || !image->imageURL().empty();
    return dynamic_cast<const UIControl*>(&view) || dynamic_cast<const UICollectionViewCell*>(&view) ||
           dynamic_cast<const UITableViewCell*>(&view);
}

// How far the view's frame runs past `clip` (window coordinates) on the side it runs furthest,
// and whether that side is vertical.
std::pair<CGFloat, bool> overrun(const CGRect& frame, const CGRect& clip) {
    const CGFloat top = clip.minY() - frame.minY(), bottom = frame.maxY() - clip.maxY();
    const CGFloat left = clip.minX() - frame.minX(), right = frame.maxX() - clip.maxX();
    const CGFloat vertical = std::max(top, bottom), horizontal = std::max(left, right);
    return vertical >= horizontal ? std::make_pair(vertical, true) : std::make_pair(horizontal, false);
}

// reach: content a container cuts off can be scrolled into view.
void checkReach(const UIView& view, std::vector<VisibilityFinding>& out) {
    if (!isContent(view) || view.bounds().isEmpty())
        return;
    const CGRect frame = view.convert(view.bounds(), nullptr);
    for (const UIView* v = view.superview(); v; v = v->superview()) {
        const bool clips = v->clipsToBounds() || !v->superview();
        if (!clips)
            continue;
        const CGRect clip = v->convert(v->bounds(), nullptr);
        auto [by, vertical] = overrun(frame, clip);
        if (by <= tolerance)
            continue;
        for (const UIView* s = view.superview(); s; s = s->superview()) {
            if (scrolls(*s, vertical))
                return;
            if (s == v)
                break;
        }
        out.push_back(finding("reach", view,
                              points(by) + " points past the " + (vertical ? "height" : "width") + " of " +
                                  describeView(*v) + ", which does not scroll"));
        return;
    }
}

void checkKey(const UIView& view, const std::set<std::string>& keys, std::vector<VisibilityFinding>& out) {
    auto shown = view.displayedText();
    if (!shown || !keys.count(*shown))
        return;
    if (dynamic_cast<const UIButton*>(&view))
        return; // its title label says it
    out.push_back(finding("key", view, "shows the localisation key, not its text"));
}

void checkImage(const UIImageView& view, std::vector<VisibilityFinding>& out) {
    const UIImagePtr& image = view.image();
    // A named image with no pixels of its own is painted as a grey box reading its name, whether
    // the catalogue gave it or the code made it.
    if (!image || image->name().empty() || image->bitmap() || image->fillColor())
        return;
    if (imageGlyph(image->name()))
        return;
    VisibilityFinding found =
        finding("image", view, "\"" + image->name() + "\" has no picture in the glyph map");
    found.names.push_back(image->name());
    out.push_back(std::move(found));
}

// The selected control among the strip's descendants (the chosen tab), or nullptr.
const UIControl* selectedTab(const UIView& strip) {
    for (const auto& sub : strip.subviews()) {
        if (!ViewQuery::isShown(*sub))
            continue;
        if (auto* control = dynamic_cast<const UIControl*>(sub.get()); control && control->isSelected())
            return control;
        if (const UIControl* inner = selectedTab(*sub))
            return inner;
    }
    return nullptr;
}

// indicator: a tab strip's selection indicator lies under its chosen tab, with a width of its own.
void checkIndicator(const UIView& indicator, std::vector<VisibilityFinding>& out) {
    if (indicator.accessibilityIdentifier() != kSelectionIndicatorIdentifier || !indicator.superview())
        return;
    const CGRect bar = indicator.convert(indicator.bounds(), nullptr);
    if (bar.width() < 1) {
        out.push_back(finding("indicator", indicator,
                              points(bar.width()) + " points wide: no tab is marked as chosen"));
        return;
    }
    const UIControl* tab = selectedTab(*indicator.superview());
    if (!tab) {
        out.push_back(finding("indicator", indicator, "no tab of its strip is selected"));
        return;
    }
    const CGRect under = tab->convert(tab->bounds(), nullptr);
    const CGFloat common = std::min(bar.maxX(), under.maxX()) - std::max(bar.minX(), under.minX());
    if (common >= bar.width() / 2 && bar.midX() >= under.minX() - tolerance &&
        bar.midX() <= under.maxX() + tolerance)
        return;
    out.push_back(finding("indicator", indicator,
                          "at x " + points(bar.minX()) + " to " + points(bar.maxX()) + ", off its tab " +
                              describeView(*tab) + " at x " + points(under.minX()) + " to " +
                              points(under.maxX())));
}

void checkLists(UIView& view, std::vector<VisibilityFinding>& out) {
    if (auto* grid = dynamic_cast<UICollectionView*>(&view))
        checkCells(*grid, grid->visibleCells(), out);
    else if (auto* table = dynamic_cast<UITableView*>(&view))
        checkCells(*table, table->visibleCells(), out);
}

// The shown views whose superview a person sees part of: the visible ones and those cut off
// entirely by a container (the row below the fold).
void collectReachable(UIView& view, std::vector<UIView*>& out) {
    if (!ViewQuery::isShown(view))
        return;
    out.push_back(&view);
    if (ViewQuery::visibleRect(view).isEmpty())
        return;
    for (const auto& sub : view.subviews())
        collectReachable(*sub, out);
}

} // namespace

std::vector<VisibilityFinding> VisibilityCheck::run(std::shared_ptr<const platform::ImageBitmap> shown) {
    std::vector<VisibilityFinding> out;
    const ScreenPixels pixels = shown ? ScreenPixels(std::move(shown)) : ScreenPixels::ofScreen();
    const std::vector<UIWindow*> windows = ViewQuery::visibleWindows();
    std::vector<std::vector<UIView*>> drawnByWindow;
    for (UIWindow* window : windows)
        drawnByWindow.push_back(ViewQuery::visibleViews(*window));
    for (std::size_t index = 0; index < windows.size(); ++index) {
        UIWindow* window = windows[index];
        const Canvas canvas{pixels, drawnByWindow, index};
        for (UIView* view : drawnByWindow[index]) {
            if (auto* label = dynamic_cast<UILabel*>(view)) {
                checkLabelContrast(*label, canvas, out);
            } else if (auto* field = dynamic_cast<UITextField*>(view)) {
                checkFieldContrast(*field, canvas, out);
            }
            if (auto* control = dynamic_cast<UIControl*>(view))
                checkCovered(*control, out);
            if (auto* image = dynamic_cast<UIImageView*>(view))
                checkImage(*image, out);
            checkLists(*view, out);
            checkKey(*view, keys_, out);
        }
        std::vector<UIView*> reachable;
        collectReachable(*window, reachable);
        for (UIView* view : reachable) {
            // A label with no room at all is not visible, but where it should be read.
            if (auto* label = dynamic_cast<UILabel*>(view)) {
                checkFit(*label, out);
                checkEllipsis(*label, out);
            }
            checkIndicator(*view, out);
            checkReach(*view, out);
        }
    }
    for (const std::string& name : missingNamedImages()) {
        if (!reportedMissing_.insert(name).second)
            continue;
        VisibilityFinding found;
        found.rule = "image";
        found.screen = "-";
        found.view = "UIImage.named(\"" + name + "\")";
        found.detail = "not in the catalogue";
        found.names = {name};
        out.push_back(std::move(found));
    }
    return out;
}

} // namespace orvo::sim
