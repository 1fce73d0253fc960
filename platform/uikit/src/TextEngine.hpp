#pragma once

#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/TextStyle.hpp"

#include <cstddef>
#include <optional>
#include <string>

typedef struct _cairo cairo_t;
typedef struct _PangoFontMap PangoFontMap;
typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;

namespace platform::detail {

// Lays text out with pango for both measuring (labels' sizes) and painting (screenshots), with
// fixed font options so that sizes and pixels do not depend on the machine's settings. Every font
// is set in the DejaVu Sans family.
class TextEngine {
public:
    static constexpr const char* family = "DejaVu Sans";

    static TextEngine& shared();

    // The size the text takes, wrapped at `maxWidth` (no wrapping when <= 0), limited to the
    // style's number of lines; rounded up to whole points.
    CGSize measure(const NSAttributedString& text, const TextStyle& style, CGFloat maxWidth) const;
    // Paints the text from the top-left of `rect`, wrapped at its width, clipped to it.
    void draw(cairo_t* cairo, const NSAttributedString& text, const TextStyle& style,
              const CGRect& rect) const;
    // The byte offset in the text of the character drawn at `point` (from the text's top-left)
    // when wrapped at `width`; nullopt when no character is there.
    std::optional<std::size_t> indexAt(const NSAttributedString& text, const TextStyle& style, CGFloat width,
                                       CGPoint point) const;
    // The box of the character at byte offset `index`, from the text's top-left.
    CGRect characterRect(const NSAttributedString& text, const TextStyle& style, CGFloat width,
                         std::size_t index) const;
    double lineHeight(const UIFont& font) const;
    // Paints `glyph` (UTF-8) of the font `family`, as large as fits `rect`, centred in it by its
    // ink; false when the family does not resolve (nothing is painted then).
    bool drawGlyph(cairo_t* cairo, const std::string& glyph, const std::string& family, const UIColor& color,
                   const CGRect& rect) const;
    // The family pango picks for the system font (DejaVu Sans when fonts are installed).
    std::string resolvedFamily() const;

private:
    TextEngine();
    PangoLayout* layout(const NSAttributedString& text, const TextStyle& style, CGFloat width) const;
    void limitToHeight(PangoLayout* laidOut, const TextStyle& style, CGFloat height) const;

    PangoFontMap* fontMap_ = nullptr;
    PangoContext* context_ = nullptr;
};

} // namespace platform::detail
