#pragma once

#include "TextEngine.hpp"
#include "TextMeasureCache.hpp"

#include <string>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _PangoFontMap PangoFontMap;
typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;

namespace platform::detail {

// The text engine on pango, for both measuring and painting (screenshots), with fixed font
// options so that sizes and pixels do not depend on the machine's settings. Uses only the inline
// parts of the interface's value types: this module links nothing of the program.
class PangoTextEngine final : public TextEngine {
public:
    PangoTextEngine();

    CGSize measure(const NSAttributedString& text, const TextStyle& style, CGFloat maxWidth) const override;
    std::optional<std::size_t> indexAt(const NSAttributedString& text, const TextStyle& style, CGFloat width,
                                       CGPoint point) const override;
    CGRect characterRect(const NSAttributedString& text, const TextStyle& style, CGFloat width,
                         std::size_t index) const override;
    double lineHeight(const UIFont& font) const override;
    std::string resolvedFamily() const override;

    // Paints the text from the top-left of `rect`, wrapped at its width, clipped to it.
    void draw(cairo_t* cairo, const NSAttributedString& text, const TextStyle& style,
              const CGRect& rect) const;
    // See Canvas::drawGlyph.
    bool drawGlyph(cairo_t* cairo, const std::string& glyph, const std::string& family, const UIColor& color,
                   const CGRect& rect) const;

private:
    using Runs = std::vector<NSAttributedString::Run>;

    PangoLayout* layout(const std::string& plain, const Runs& runs, const TextStyle& style,
                        CGFloat width) const;
    PangoLayout* layout(const NSAttributedString& text, const TextStyle& style, CGFloat width) const;
    void limitToHeight(PangoLayout* laidOut, const TextStyle& style, CGFloat height) const;

    PangoFontMap* fontMap_ = nullptr;
    PangoContext* context_ = nullptr;
    mutable TextMeasureCache measured_;
};

} // namespace platform::detail
