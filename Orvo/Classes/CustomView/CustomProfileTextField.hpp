#pragma once

#include "platform/uikit/UITextField.hpp"

#include <memory>

namespace orvo {

// The profile editor's field: no border, text from the left edge, and one grey line along the
// bottom that follows the field's size.
class CustomProfileTextField : public platform::UITextField {
public:
    explicit CustomProfileTextField(const platform::CGRect& frame = {});
    explicit CustomProfileTextField(const platform::NSCoder& coder);

    // Sets the bottom line's colour and lays it along the field's bottom edge.
    void addBottomLine(platform::UIColor color);
    platform::UIView* bottomLine() const { return bottomLine_.get(); }

    platform::CGRect textRect(const platform::CGRect& bounds) const override;
    platform::CGRect placeholderRect(const platform::CGRect& bounds) const override;
    platform::CGRect editingRect(const platform::CGRect& bounds) const override;
    void layoutSubviews() override;

private:
    std::shared_ptr<platform::UIView> bottomLine_;
};

} // namespace orvo
