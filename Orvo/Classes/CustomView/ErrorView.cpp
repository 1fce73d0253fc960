/*
 * Loads the error panel's content from its nib and fills it with texts, an icon and an optional
 * button. Both constructors go through commonInit(), which instantiates the nib with this view as
 * owner and then reads contentView, so that outlet has to be connected during the call. A button
 * tap is passed on to the delegate, if one is set.
 */
#include "Classes/CustomView/ErrorView.hpp"

#include "Classes/CustomView/MessageParts.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Extension/Extension+UIView.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UINib.hpp"

namespace orvo {

using namespace platform;

ErrorView::ErrorView(const CGRect& frame) : UIView(frame) {
    commonInit();
}

ErrorView::ErrorView(const NSCoder& coder) : UIView(coder) {
    commonInit();
}

void ErrorView::commonInit() {
    // The file's views live in `views` until the content joins this view.
    auto views = UINib("ErrorView").instantiate(this);
    UIView* content = contentView.get();
    if (!content)
        return;
    addSubview(content->shared_from_this());
    nibparts::pinEdges(*content, *this);
    styleButton();
}

void ErrorView::awakeFromNib() {
    UIView::awakeFromNib();
    styleButton();
}

void ErrorView::styleButton() {
    if (UIButton* button = tryAgainButton.get())
        setBorder(*button, palette::borderGrey, 1, 5);
}

void ErrorView::configure(std::optional<std::string> title, std::optional<std::string> description,
                          std::optional<std::string> buttonTitle, UIImagePtr image) {
    fillMessageParts(titleLabel.get(), descriptionLabel.get(), iconImageView.get(), std::move(title),
                     std::move(description), std::move(image));
    UIButton* button = tryAgainButton.get();
    if (!button)
        return;
    // Only a missing title fades the button; an empty string still counts as one and leaves the
    // button visible.
    if (buttonTitle) {
        button->setAlpha(1);
        button->setTitle(buttonTitle, normal);
    } else {
        button->setAlpha(0);
    }
}

void ErrorView::tryAgainButtonDidClicked() {
    if (ErrorViewDelegate* d = delegate.get())
        d->didClickTryAgain();
}

} // namespace orvo
