/*
 * Measures, paints and hit-tests attributed text with pango. The constructor prepares one font map
 * and one context with fixed options, and the text calls build a short-lived layout from them,
 * read or draw it and release it. Attributed text goes through the same layout step for every
 * purpose, so measured and painted lines break by the same rules. Lengths change between the
 * interface's points and pango's integers, PANGO_SCALE to the point, and character positions are
 * byte offsets into the joined text of the runs. Only measured sizes are cached between calls.
 */
#include "PangoTextEngine.hpp"

#include "FontConfiguration.hpp"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>

namespace platform::detail {
namespace {

// The interface's font, which the engine loads as it is made.
constexpr double interfaceFontSize = 17;

// The caller frees the description.
PangoFontDescription* describe(double pointSize, bool bold) {
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, TextEngine::family);
    pango_font_description_set_weight(description, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size is not scaled by the context's resolution: 17 points become 17 * 1024 =
    // 17408 units.
    pango_font_description_set_absolute_size(description, pointSize * PANGO_SCALE);
    return description;
}

PangoFontDescription* describe(const UIFont& font) {
    return describe(font.pointSize(), font.isBold());
}

// NSAttributedString::empty, which this module does not link either.
bool hasNoText(const NSAttributedString& text) {
    return std::all_of(text.runs().begin(), text.runs().end(),
                       [](const auto& run) { return run.text.empty(); });
}

// The text of all runs (NSAttributedString::string, which this module does not link).
std::string plainText(const NSAttributedString& text) {
    std::string plain;
    // The runs are joined in order with nothing between them, which the byte ranges counted in
    // layout rely on.
    for (const auto& run : text.runs())
        plain += run.text;
    return plain;
}

guint16 channel(double value) {
    // Clamped before the cast, since a value above 1 would wrap round in 16 bits: 1.2 gives 65535,
    // and 0.5 gives 32768.
    return static_cast<guint16>(std::lround(std::clamp(value, 0.0, 1.0) * 65535));
}

PangoAlignment alignmentOf(NSTextAlignment alignment) {
    switch (alignment) {
    case NSTextAlignment::center:
        return PANGO_ALIGN_CENTER;
    case NSTextAlignment::right:
        return PANGO_ALIGN_RIGHT;
    // Justified text comes here too; layout turns justification on separately.
    default:
        return PANGO_ALIGN_LEFT;
    }
}

PangoEllipsizeMode ellipsizeOf(NSLineBreakMode mode) {
    switch (mode) {
    case NSLineBreakMode::byTruncatingHead:
        return PANGO_ELLIPSIZE_START;
    case NSLineBreakMode::byTruncatingMiddle:
        return PANGO_ELLIPSIZE_MIDDLE;
    case NSLineBreakMode::byTruncatingTail:
        return PANGO_ELLIPSIZE_END;
    // The wrapping and clipping modes show no ellipsis, which also keeps limitToHeight from
    // shortening the text.
    default:
        return PANGO_ELLIPSIZE_NONE;
    }
}

// The logical height of the first `lines` lines (all when 0), and their widest width, in pango units.
void extents(PangoLayout* layout, int lines, int& width, int& height) {
    width = 0;
    height = 0;
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    int index = 0;
    do {
        if (lines > 0 && index >= lines)
            break;
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(iter, nullptr, &logical);
        width = std::max(width, logical.width);
        height = std::max(height, logical.y + logical.height);
        ++index;
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
}

} // namespace

PangoTextEngine::PangoTextEngine() {
    FcConfig* fonts = useInterfaceFontConfiguration();
    fontMap_ = pango_cairo_font_map_new();
    // Without a configuration of our own, or on a font map not built on fontconfig, pango keeps
    // its default.
    if (fonts != nullptr && PANGO_IS_FC_FONT_MAP(fontMap_))
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap_), fonts);
    context_ = pango_font_map_create_context(fontMap_);
    // At 72 dots per inch one point is one unit of the canvas.
    pango_cairo_context_set_resolution(context_, 72);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    // With hinting of shapes and metrics off, glyph advances are not rounded to whole pixels, so
    // line widths do not jump with the size.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
    // The interface's font loaded now, while the engine is made: its first use then finds it.
    PangoFontDescription* description = describe(interfaceFontSize, false);
    // The font is wanted only for the loading, so its reference is dropped at once.
    if (PangoFont* font = pango_font_map_load_font(fontMap_, context_, description))
        g_object_unref(font);
    pango_font_description_free(description);
}

PangoLayout* PangoTextEngine::layout(const NSAttributedString& text, const TextStyle& style,
                                     CGFloat width) const {
    return layout(plainText(text), text.runs(), style, width);
}

// Builds the layout that the other methods measure, draw or query; the caller releases it with
// g_object_unref. A width of 0 or less means no wrapping: lines then end only at the text's own
// breaks, and neither the line limit nor the ellipsis is set.
PangoLayout* PangoTextEngine::layout(const std::string& plain, const Runs& runs, const TextStyle& style,
                                     CGFloat width) const {
    PangoLayout* layout = pango_layout_new(context_);
    pango_layout_set_text(layout, plain.c_str(), static_cast<int>(plain.size()));
    PangoFontDescription* base = describe(style.font);
    pango_layout_set_font_description(layout, base);
    pango_font_description_free(base);

    PangoAttrList* attributes = pango_attr_list_new();
    guint start = 0;
    for (const auto& run : runs) {
        // Pango counts attribute ranges in UTF-8 bytes, end excluded. For the runs "Hé" and "llo"
        // the first covers 0 to 3, as é takes two bytes, and the second 3 to 6.
        const guint end = start + static_cast<guint>(run.text.size());
        const auto over = [&](PangoAttribute* attribute) {
            attribute->start_index = start;
            attribute->end_index = end;
            // The list takes ownership of the attribute, so it is not freed here.
            pango_attr_list_insert(attributes, attribute);
        };
        if (run.attributes.font) {
            PangoFontDescription* description = describe(*run.attributes.font);
            over(pango_attr_font_desc_new(description));
            pango_font_description_free(description);
        }
        // A run without a colour of its own is painted in the cairo source colour, which draw sets
        // from the style.
        if (run.attributes.foregroundColor) {
            const UIColor& c = *run.attributes.foregroundColor;
            over(pango_attr_foreground_new(channel(c.redComponent()), channel(c.greenComponent()),
                                           channel(c.blueComponent())));
            // Pango's foreground colour carries no alpha, so opacity needs an attribute of its
            // own.
            over(pango_attr_foreground_alpha_new(channel(c.alpha())));
        }
        if (run.attributes.baselineOffset)
            over(pango_attr_rise_new(
                static_cast<int>(std::lround(*run.attributes.baselineOffset * PANGO_SCALE))));
        if (run.attributes.kern)
            over(pango_attr_letter_spacing_new(
                static_cast<int>(std::lround(*run.attributes.kern * PANGO_SCALE))));
        start = end;
    }
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);

    pango_layout_set_alignment(layout, alignmentOf(style.alignment));
    pango_layout_set_justify(layout, style.alignment == NSTextAlignment::justified);
    if (width > 0) {
        pango_layout_set_width(layout, static_cast<int>(std::lround(width * PANGO_SCALE)));
        // PANGO_WRAP_WORD_CHAR breaks between words and splits a word only when it does not fit a
        // line by itself.
        pango_layout_set_wrap(layout, style.lineBreakMode == NSLineBreakMode::byCharWrapping
                                          ? PANGO_WRAP_CHAR
                                          : PANGO_WRAP_WORD_CHAR);
        if (style.numberOfLines > 0) {
            pango_layout_set_ellipsize(layout, ellipsizeOf(style.lineBreakMode));
            // A negative height is a number of lines per paragraph, not a length: -2 keeps two.
            // Pango heeds it only while an ellipsis mode is set, which is why measure also passes
            // the line limit to extents.
            pango_layout_set_height(layout, -style.numberOfLines);
        }
    }
    return layout;
}

// Changes the given layout in place, so it must run after layout and before the text is shown.
void PangoTextEngine::limitToHeight(PangoLayout* laidOut, const TextStyle& style, CGFloat height) const {
    // Lines that do not fit the height are left out, the last one shown ending in an ellipsis
    // when the style truncates, as a label too short for its text shows it.
    const int lines = pango_layout_get_line_count(laidOut);
    int fitting = 0;
    for (; fitting < lines; ++fitting) {
        PangoLayoutIter* iter = pango_layout_get_iter(laidOut);
        for (int i = 0; i < fitting; ++i)
            pango_layout_iter_next_line(iter);
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(iter, nullptr, &logical);
        pango_layout_iter_free(iter);
        // Half a point of slack keeps a line that is over by a fraction: one 20.4 high still fits
        // a height of 20.
        if (static_cast<double>(logical.y + logical.height) / PANGO_SCALE > height + 0.5)
            break;
    }
    const PangoEllipsizeMode ellipsis = ellipsizeOf(style.lineBreakMode);
    // Nothing changes when every line fits, when no width was set (pango then reports -1), or when
    // the style does not truncate; in that last case the clip in draw cuts the text.
    if (fitting >= lines || pango_layout_get_width(laidOut) < 0 || ellipsis == PANGO_ELLIPSIZE_NONE)
        return;
    pango_layout_set_ellipsize(laidOut, ellipsis);
    // At least one line is kept, so a box too low for even the first line still shows it, clipped.
    pango_layout_set_height(laidOut, -std::max(fitting, 1));
}

// Paints the glyph centred in the rectangle and as large as its shorter side. Returns false with
// nothing painted when there is no glyph, no room or no such font family, so the caller can draw
// something else.
bool PangoTextEngine::drawGlyph(cairo_t* cairo, const std::string& glyph, const std::string& family,
                                const UIColor& color, const CGRect& rect) const {
    const CGFloat side = std::min(rect.width(), rect.height());
    if (glyph.empty() || side <= 0)
        return false;
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, family.c_str());
    pango_font_description_set_absolute_size(description, side * PANGO_SCALE);
    PangoFont* font = pango_font_map_load_font(fontMap_, context_, description);
    bool resolved = false;
    if (font) {
        PangoFontDescription* loaded = pango_font_describe(font);
        // Pango gives a substitute when the family is missing, so a loaded font proves nothing
        // until its family name is compared, ignoring ASCII case.
        resolved = g_ascii_strcasecmp(pango_font_description_get_family(loaded), family.c_str()) == 0;
        pango_font_description_free(loaded);
        g_object_unref(font);
    }
    if (!resolved) {
        pango_font_description_free(description);
        return false;
    }
    PangoLayout* laidOut = pango_layout_new(context_);
    pango_layout_set_font_description(laidOut, description);
    pango_font_description_free(description);
    pango_layout_set_text(laidOut, glyph.c_str(), static_cast<int>(glyph.size()));
    PangoRectangle ink;
    // The ink box is what the glyph really covers, without the side bearings and line spacing that
    // would put an icon off centre.
    pango_layout_get_extents(laidOut, &ink, nullptr);
    const double inkX = static_cast<double>(ink.x) / PANGO_SCALE,
                 inkY = static_cast<double>(ink.y) / PANGO_SCALE;
    const double inkW = static_cast<double>(ink.width) / PANGO_SCALE,
                 inkH = static_cast<double>(ink.height) / PANGO_SCALE;
    cairo_save(cairo);
    cairo_rectangle(cairo, rect.minX(), rect.minY(), rect.width(), rect.height());
    cairo_clip(cairo);
    cairo_set_source_rgba(cairo, color.redComponent(), color.greenComponent(), color.blueComponent(),
                          color.alpha());
    // Moves the layout so that the middle of its ink meets the middle of the rectangle. With midX
    // 50, ink starting at 2 and 16 wide, the origin is 50 - 2 - 8 = 40 and the ink spans 42 to 58.
    cairo_move_to(cairo, rect.midX() - inkX - inkW / 2, rect.midY() - inkY - inkH / 2);
    pango_cairo_show_layout(cairo, laidOut);
    cairo_restore(cairo);
    g_object_unref(laidOut);
    return true;
}

CGSize PangoTextEngine::measure(const NSAttributedString& text, const TextStyle& style,
                                CGFloat maxWidth) const {
    if (hasNoText(text))
        return {0, 0};
    // The size may depend only on the text, style and width given to the cache here; anything else
    // that changed it would have to become part of the look-up.
    return measured_.sizeFor(text, style, maxWidth, [&] {
        PangoLayout* laidOut = layout(text, style, maxWidth);
        int width = 0, height = 0;
        extents(laidOut, style.numberOfLines, width, height);
        g_object_unref(laidOut);
        // Rounded up so that a box of the measured size is not narrower than its text: 40.2
        // becomes 41.
        CGFloat w = std::ceil(static_cast<double>(width) / PANGO_SCALE);
        CGFloat h = std::ceil(static_cast<double>(height) / PANGO_SCALE);
        // A line can come out wider than asked, so the width is held to the limit, itself rounded
        // up: 100.5 allows 101.
        if (maxWidth > 0)
            w = std::min(w, std::ceil(maxWidth));
        return CGSize{w, h};
    });
}

void PangoTextEngine::draw(cairo_t* cairo, const NSAttributedString& text, const TextStyle& style,
                           const CGRect& rect) const {
    if (hasNoText(text) || rect.isEmpty())
        return;
    PangoLayout* laidOut = layout(text, style, rect.width());
    limitToHeight(laidOut, style, rect.height());
    cairo_save(cairo);
    // The clip lasts until the restore below and cuts lines or glyphs that reach outside the
    // rectangle.
    cairo_rectangle(cairo, rect.minX(), rect.minY(), rect.width(), rect.height());
    cairo_clip(cairo);
    const UIColor& c = style.color;
    cairo_set_source_rgba(cairo, c.redComponent(), c.greenComponent(), c.blueComponent(), c.alpha());
    // Pango puts the layout's top-left corner at the current point.
    cairo_move_to(cairo, rect.minX(), rect.minY());
    pango_cairo_show_layout(cairo, laidOut);
    cairo_restore(cairo);
    g_object_unref(laidOut);
}

// Gives the byte offset of the character under the point, counted from the layout's top-left
// corner. The trailing part is dropped, so a hit on either half of a character gives the same
// offset.
std::optional<std::size_t> PangoTextEngine::indexAt(const NSAttributedString& text, const TextStyle& style,
                                                    CGFloat width, CGPoint point) const {
    if (hasNoText(text))
        return std::nullopt;
    PangoLayout* laidOut = layout(text, style, width);
    int index = 0, trailing = 0;
    const gboolean inside =
        pango_layout_xy_to_index(laidOut, static_cast<int>(point.x * PANGO_SCALE),
                                 static_cast<int>(point.y * PANGO_SCALE), &index, &trailing);
    g_object_unref(laidOut);
    // Pango fills in the nearest index even for a point outside the text, so its return value
    // decides.
    if (!inside)
        return std::nullopt;
    return static_cast<std::size_t>(index);
}

CGRect PangoTextEngine::characterRect(const NSAttributedString& text, const TextStyle& style, CGFloat width,
                                      std::size_t index) const {
    if (hasNoText(text))
        return {};
    PangoLayout* laidOut = layout(text, style, width);
    PangoRectangle box{};
    // The index is a byte offset, as indexAt returns it, and the box is relative to the layout's
    // origin, not to any rectangle it is painted in.
    pango_layout_index_to_pos(laidOut, static_cast<int>(index), &box);
    g_object_unref(laidOut);
    const double scale = PANGO_SCALE;
    return {box.x / scale, box.y / scale, box.width / scale, box.height / scale};
}

double PangoTextEngine::lineHeight(const UIFont& font) const {
    // Every member given: the style's defaults are the program's (this module does not link them).
    const TextStyle style{font, UIColor::black(), NSTextAlignment::natural, 1,
                          NSLineBreakMode::byTruncatingTail};
    // No runs and no width, so the style's font alone sets one unwrapped line. The result is not
    // rounded up as in measure.
    PangoLayout* laidOut = layout("Xg", {}, style, 0);
    int width = 0, height = 0;
    extents(laidOut, 1, width, height);
    g_object_unref(laidOut);
    return static_cast<double>(height) / PANGO_SCALE;
}

// Loads the font the constructor asks for and names the family pango really chose, which may be a
// substitute; the name is empty when no font loads.
std::string PangoTextEngine::resolvedFamily() const {
    PangoFontDescription* description = describe(interfaceFontSize, false);
    PangoFont* font = pango_font_map_load_font(fontMap_, context_, description);
    pango_font_description_free(description);
    if (!font)
        return {};
    PangoFontDescription* loaded = pango_font_describe(font);
    const char* family = pango_font_description_get_family(loaded);
    // The name belongs to the description, so it is copied before that is freed.
    std::string result = family ? family : "";
    pango_font_description_free(loaded);
    g_object_unref(font);
    return result;
}

} // namespace platform::detail
