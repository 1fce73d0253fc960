#pragma once

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIView.hpp"

#include <optional>
#include <string>

namespace orvo {

class ErrorViewDelegate : public virtual platform::Object {
public:
    virtual void didClickTryAgain() = 0;
};

// The error panel: an icon, a title, a description and a try-again button.
class ErrorView : public platform::UIView {
public:
    explicit ErrorView(const platform::CGRect& frame = {});
    explicit ErrorView(const platform::NSCoder& coder);

    void awakeFromNib() override;
    // Fills the panel; without a button title the button turns transparent (keeping its place).
    void configure(std::optional<std::string> title, std::optional<std::string> description,
                   std::optional<std::string> buttonTitle, platform::UIImagePtr image);
    void tryAgainButtonDidClicked();

    platform::WeakRef<platform::UIView> contentView;
    platform::WeakRef<platform::UILabel> titleLabel;
    platform::WeakRef<platform::UILabel> descriptionLabel;
    platform::WeakRef<platform::UIImageView> iconImageView;
    platform::WeakRef<platform::UIButton> tryAgainButton;

    platform::WeakRef<ErrorViewDelegate> delegate;

private:
    void commonInit();
    void styleButton();
};

} // namespace orvo
