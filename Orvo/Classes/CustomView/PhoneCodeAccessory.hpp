#pragma once

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITextField.hpp"

#include <memory>

namespace orvo {

// The dialling-code picker a phone field shows at its right: the code ("ID" at first), a
// drop-down arrow and a clear button over both that the screen gives its own action. Each part
// is made the first time it is asked for, sized by the field's frame at that moment.
class PhoneCodeAccessory {
public:
    explicit PhoneCodeAccessory(platform::UITextField& field) : field_(field) {}

    const std::shared_ptr<platform::UIView>& leftPaddingView();
    const std::shared_ptr<platform::UIImageView>& imgDropdown();
    const std::shared_ptr<platform::UIView>& rightLeftView();
    const std::shared_ptr<platform::UILabel>& phoneCode();
    const std::shared_ptr<platform::UIButton>& btnCode();

    void setLeftPaddingView(std::shared_ptr<platform::UIView> view) { leftPaddingView_ = std::move(view); }
    void setImgDropdown(std::shared_ptr<platform::UIImageView> view) { imgDropdown_ = std::move(view); }
    void setRightLeftView(std::shared_ptr<platform::UIView> view) { rightLeftView_ = std::move(view); }
    void setPhoneCode(std::shared_ptr<platform::UILabel> label) { phoneCode_ = std::move(label); }
    void setBtnCode(std::shared_ptr<platform::UIButton> button) { btnCode_ = std::move(button); }

    // The draw-pass steps both phone fields share: the caret takes the text colour, the padding
    // and the code picker become the left and right views (always shown), and the picker's
    // parts go into it (button on top).
    void install();

private:
    platform::UITextField& field_;
    std::shared_ptr<platform::UIView> leftPaddingView_;
    std::shared_ptr<platform::UIImageView> imgDropdown_;
    std::shared_ptr<platform::UIView> rightLeftView_;
    std::shared_ptr<platform::UILabel> phoneCode_;
    std::shared_ptr<platform::UIButton> btnCode_;
};

// The left and right view rectangles both phone fields use.
platform::CGRect phoneLeftViewRect(const platform::CGRect& bounds);
platform::CGRect phoneRightViewRect(const platform::CGRect& bounds);

} // namespace orvo
