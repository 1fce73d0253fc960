#pragma once

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UITextField.hpp"

#include <string>

namespace orvo {

class CodeEntryView;

// Told of every change of the code typed into a code-entry view.
class CodeEntryViewDelegate : public virtual platform::Object {
public:
    virtual void codeDidChange(CodeEntryView& view) = 0;
};

// A one-time-code field: takes digits only, up to `digitCount`, and tells its delegate after
// every change; the code is complete when every digit is there.
class CodeEntryView : public platform::UITextField, public platform::UITextFieldDelegate {
public:
    static constexpr std::size_t digitCount = 4;

    explicit CodeEntryView(const platform::CGRect& frame = {});

    platform::WeakRef<CodeEntryViewDelegate> codeDelegate;

    bool hasValidCode() const { return text().size() == digitCount; }
    const std::string& code() const { return text(); }

    // The four colours of the boxes: the digits, the box line, the empty box and the cursor.
    platform::UIColor digitColor = platform::UIColor::white();
    platform::UIColor lineColor = platform::UIColor::white();
    platform::UIColor emptyColor = platform::UIColor::darkGray();
    platform::UIColor cursorColor = platform::UIColor::white();

    bool shouldChangeCharacters(platform::UITextField& field, platform::TextRange range,
                                const std::string& replacement) override;
};

} // namespace orvo
