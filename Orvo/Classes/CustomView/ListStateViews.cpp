/*
 * Fills and resets the views a list shows when it is empty, failed or loading. The message cell
 * passes its outlets to fillMessageParts(), while the section header switches between a titled
 * loading state and a blank idle one by changing its indicator and two constraint constants
 * together.
 */
#include "Classes/CustomView/ListStateViews.hpp"

#include "Classes/CustomView/MessageParts.hpp"
#include "ScreenKit/Base/Palette.hpp"

namespace orvo {

using namespace platform;

void EmptyErrorCollectionViewCell::configure(std::optional<std::string> title,
                                             std::optional<std::string> description, UIImagePtr image) {
    fillMessageParts(titleLabel.get(), descriptionLabel.get(), iconImageView.get(), std::move(title),
                     std::move(description), std::move(image));
}

void LoadingCollectionReusableView::awakeFromNib() {
    UICollectionReusableView::awakeFromNib();
    if (UIActivityIndicatorView* indicator = loadingIndicatorView.get())
        indicator->setColor(UIColor::systemRed());
}

void ItemTitleHeader::awakeFromNib() {
    UICollectionReusableView::awakeFromNib();
    setBackgroundColor(palette::surfaceGrey);
    // A header starts idle, with no title and no indicator space, until startLoading() is called.
    stopLoading();
}

namespace {

void setConstants(const std::weak_ptr<NSLayoutConstraint>& leading,
                  const std::weak_ptr<NSLayoutConstraint>& width, CGFloat leadingValue, CGFloat widthValue) {
    // The constraints are held weakly; one that is gone or was never connected is skipped.
    if (auto constraint = leading.lock())
        constraint->setConstant(leadingValue);
    if (auto constraint = width.lock())
        constraint->setConstant(widthValue);
}

} // namespace

void ItemTitleHeader::startLoading(std::optional<std::string> title) {
    if (UILabel* label = titleLabel.get())
        label->setText(title.value_or(""));
    if (UIActivityIndicatorView* indicator = loadingIndicatorView.get())
        indicator->startAnimating();
    // Opens 20 points for the indicator and a 10 point lead for the title; stopLoading() sets both
    // back to 0.
    setConstants(titleLeadingConstraint, loadingWidthConstraint, 10, 20);
    setNeedsUpdateConstraints();
    // Applies the new constants now instead of in the next layout pass.
    layoutIfNeeded();
}

void ItemTitleHeader::stopLoading() {
    if (UILabel* label = titleLabel.get())
        label->setText("");
    if (UIActivityIndicatorView* indicator = loadingIndicatorView.get())
        indicator->stopAnimating();
    setConstants(titleLeadingConstraint, loadingWidthConstraint, 0, 0);
    setNeedsUpdateConstraints();
    layoutIfNeeded();
}

} // namespace orvo
