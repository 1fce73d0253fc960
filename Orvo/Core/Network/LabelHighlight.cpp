/*
 * Splits the text into up to three runs, before, inside and after the range, and joins them into
 * one attributed string.
 */
#include "Core/Network/LabelHighlight.hpp"

#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/UIColor.hpp"

#include <algorithm>

namespace orvo {

void setLabelHighlight(platform::UILabel& label, const std::string& text, const platform::UIFont& font,
                       platform::TextRange range) {
    const std::size_t start = std::min(range.location, text.size());
    // The length is limited to what is left after start, so location plus length cannot overflow:
    // 10 bytes with range 7, 5 end at 7 + 3 = 10.
    const std::size_t end = start + std::min(range.length, text.size() - start);
    const platform::TextAttributes plain{font, std::nullopt, std::nullopt};
    const platform::TextAttributes white{font, platform::UIColor::white(), std::nullopt};

    platform::NSAttributedString attributed;
    const auto append = [&attributed, &text](std::size_t from, std::size_t to,
                                             const platform::TextAttributes& attributes) {
        // Empty runs are skipped, as when the range starts at 0.
        if (to > from) {
            attributed.append(platform::NSAttributedString(text.substr(from, to - from), attributes));
        }
    };
    append(0, start, plain);
    append(start, end, white);
    append(end, text.size(), plain);
    label.setAttributedText(std::move(attributed));
}

} // namespace orvo
