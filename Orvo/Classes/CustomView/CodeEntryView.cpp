/*
 * Filters typing into a short numeric code. The field is its own text delegate, so a proposed edit
 * is checked first, and a change that gets through reaches codeDelegate by way of the
 * editingChanged action.
 */
#include "Classes/CustomView/CodeEntryView.hpp"

#include "platform/uikit/UIFont.hpp"

#include <algorithm>
#include <cctype>

namespace orvo {

CodeEntryView::CodeEntryView(const platform::CGRect& frame) : platform::UITextField(frame) {
    setDelegate(this);
    setKeyboardType(platform::UIKeyboardType::numberPad);
    setTextAlignment(platform::NSTextAlignment::center);
    setFont(platform::UIFont::boldSystemFont(24));
    setTextColor(digitColor);
    addAction(platform::editingChanged, [this](platform::UIControl&) {
        if (auto* delegate = codeDelegate.get()) {
            delegate->codeDidChange(*this);
        }
    });
}

bool CodeEntryView::shouldChangeCharacters(platform::UITextField&, platform::TextRange range,
                                           const std::string& replacement) {
    const bool digits = std::all_of(replacement.begin(), replacement.end(),
                                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
    // The range must lie inside the text, or the unsigned subtraction below could wrap. A deletion
    // has an empty replacement, which counts as digits.
    if (!digits || range.location + range.length > text().size()) {
        return false;
    }
    // With "123" typed, replacing one digit by "45" gives 3 - 1 + 2 = 4 and is accepted; inserting
    // "45" gives 5 and is refused.
    return text().size() - range.length + replacement.size() <= digitCount;
}

} // namespace orvo
