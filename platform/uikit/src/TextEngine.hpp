#pragma once

#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/TextStyle.hpp"

#include <cstddef>
#include <optional>
#include <string>

namespace platform::detail {

// Lays text out for measuring (labels' sizes) and hit-testing, with fixed font options so that
// sizes do not depend on the machine's settings. Every font is set in the DejaVu Sans family. The
// graphics module gives the engine (Graphics::text); it is made on first use, or beforehand on
// the text set-up thread.
class TextEngine {
public:
    static constexpr const char* family = "DejaVu Sans";

    static const TextEngine& shared();

    virtual ~TextEngine() = default;

    // The size the text takes, wrapped at `maxWidth` (no wrapping when <= 0), limited to the
    // style's number of lines; rounded up to whole points.
    virtual CGSize measure(const NSAttributedString& text, const TextStyle& style,
                           CGFloat maxWidth) const = 0;
    // The byte offset in the text of the character drawn at `point` (from the text's top-left)
    // when wrapped at `width`; nullopt when no character is there.
    virtual std::optional<std::size_t> indexAt(const NSAttributedString& text, const TextStyle& style,
                                               CGFloat width, CGPoint point) const = 0;
    // The box of the character at byte offset `index`, from the text's top-left.
    virtual CGRect characterRect(const NSAttributedString& text, const TextStyle& style, CGFloat width,
                                 std::size_t index) const = 0;
    virtual double lineHeight(const UIFont& font) const = 0;
    // The family the font engine picks for the system font (DejaVu Sans when fonts are installed).
    virtual std::string resolvedFamily() const = 0;
};

} // namespace platform::detail
