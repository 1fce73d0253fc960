#include "Classes/CustomView/EmptyDataSetView.hpp"

#include "Extension/ColorController.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITableView.hpp"

namespace orvo {

using platform::CGFloat;
using platform::UIColor;

namespace {

constexpr CGFloat kImageSide = 72;
constexpr CGFloat kGap = 12;

std::shared_ptr<platform::UILabel> placeholderLabel(const char* text, platform::UIFont font,
                                                    const char* identifier) {
    auto label = std::make_shared<platform::UILabel>();
    label->setText(text);
    label->setFont(font);
    label->setTextColor(UIColor::white());
    label->setTextAlignment(platform::NSTextAlignment::center);
    label->setNumberOfLines(0);
    label->setAccessibilityIdentifier(identifier);
    return label;
}

} // namespace

EmptyDataSetView::EmptyDataSetView(CGFloat titleSize, CGFloat descriptionSize) {
    setBackgroundColor(ColorController::hexStringToUIColor("3B3B3B"));
    setAccessibilityIdentifier("emptyDataSet");
    auto image = std::make_shared<platform::UIImageView>(platform::UIImage::named("ic_sad_face"));
    image->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    image_ = image;
    title_ = placeholderLabel(kTitle, platform::UIFont::boldSystemFont(titleSize), "emptyDataSet.title");
    description_ = placeholderLabel(kDescription, platform::UIFont::systemFont(descriptionSize),
                                    "emptyDataSet.description");
    addSubview(image_);
    addSubview(title_);
    addSubview(description_);
    setHidden(true);
}

void EmptyDataSetView::reload(platform::UITableView& table) {
    if (superview() == nullptr && table.superview() != nullptr) {
        setFrame(table.frame());
        table.superview()->addSubview(shared_from_this());
    }
    setHidden(table.numberOfRows(0) > 0);
    setNeedsLayout();
}

void EmptyDataSetView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    const CGFloat titleHeight = title_->sizeThatFits({size.width - 32, size.height}).height;
    const CGFloat descriptionHeight = description_->sizeThatFits({size.width - 32, size.height}).height;
    const CGFloat total = kImageSide + kGap + titleHeight + kGap + descriptionHeight;
    CGFloat top = (size.height - total) / 2;
    image_->setFrame({(size.width - kImageSide) / 2, top, kImageSide, kImageSide});
    top += kImageSide + kGap;
    title_->setFrame({16, top, size.width - 32, titleHeight});
    top += titleHeight + kGap;
    description_->setFrame({16, top, size.width - 32, descriptionHeight});
}

} // namespace orvo
