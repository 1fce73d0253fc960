/*
 * Builds a table row from a content view with optional text, detail and image views, plus an
 * accessory mark beside it. The inner views are created on first access, so a cell holds only what
 * its owner asked for, and layoutSubviews skips those that do not exist. Creating one or changing
 * the accessory requests a new layout, where the style decides how the texts are arranged.
 */
#include "platform/uikit/UITableViewCell.hpp"

#include <algorithm>

namespace platform {

UITableViewCell::UITableViewCell(UITableViewCellStyle style, std::string reuseIdentifier)
    : UICollectionReusableView(CGRect{0, 0, 320, 44}), style_(style) {
    setUp();
    setReuseIdentifier(std::move(reuseIdentifier));
}

UITableViewCell::UITableViewCell(const NSCoder& coder) : UICollectionReusableView(coder) {
    setUp();
}

// Shared by both constructors. The content view must exist before the lazy accessors run, as they
// add their views to it.
void UITableViewCell::setUp() {
    setBackgroundColor(UIColor::white());
    contentView_ = std::make_shared<UIView>(CGRect{{0, 0}, bounds().size});
    addSubview(contentView_);
}

UILabel* UITableViewCell::textLabel() {
    if (!textLabel_) {
        textLabel_ = std::make_shared<UILabel>();
        textLabel_->setFont(UIFont::systemFont(17));
        contentView_->addSubview(textLabel_);
        setNeedsLayout();
    }
    return textLabel_.get();
}

// The default style has no detail label, so callers must be ready for null.
UILabel* UITableViewCell::detailTextLabel() {
    if (style_ == UITableViewCellStyle::defaultStyle)
        return nullptr;
    if (!detailTextLabel_) {
        detailTextLabel_ = std::make_shared<UILabel>();
        detailTextLabel_->setFont(UIFont::systemFont(style_ == UITableViewCellStyle::subtitle ? 12 : 17));
        detailTextLabel_->setTextColor(UIColor::gray());
        contentView_->addSubview(detailTextLabel_);
        setNeedsLayout();
    }
    return detailTextLabel_.get();
}

UIImageView* UITableViewCell::imageView() {
    if (!imageView_) {
        imageView_ = std::make_shared<UIImageView>();
        contentView_->addSubview(imageView_);
        setNeedsLayout();
    }
    return imageView_.get();
}

// The label exists only while the type is not none. layoutSubviews tests for the label, not the
// type, when it reserves room at the right.
void UITableViewCell::setAccessoryType(UITableViewCellAccessoryType type) {
    accessoryType_ = type;
    if (type == UITableViewCellAccessoryType::none) {
        if (accessoryLabel_)
            accessoryLabel_->removeFromSuperview();
        accessoryLabel_.reset();
    } else {
        if (!accessoryLabel_) {
            accessoryLabel_ = std::make_shared<UILabel>();
            accessoryLabel_->setTextColor(UIColor::gray());
            addSubview(accessoryLabel_);
        }
        // Only the checkmark has a sign of its own; every other type shows the same arrow.
        accessoryLabel_->setText(type == UITableViewCellAccessoryType::checkmark ? "\u2713" : "\u203A");
    }
    setNeedsLayout();
}

// Only records the state; nothing is redrawn or animated.
void UITableViewCell::setSelected(bool selected, bool animated) {
    (void)animated;
    selected_ = selected;
}

void UITableViewCell::layoutSubviews() {
    UICollectionReusableView::layoutSubviews();
    CGRect b = bounds();
    // In a cell 320 wide with an accessory, the content view is 286 wide and the mark sits at 294
    // with a width of 18. The texts then run from 16 to 270.
    CGFloat accessoryWidth = accessoryLabel_ ? 34 : 0;
    contentView_->setFrame({0, 0, b.width() - accessoryWidth, b.height()});
    if (accessoryLabel_)
        accessoryLabel_->setFrame({b.width() - accessoryWidth + 8, 0, accessoryWidth - 16, b.height()});
    CGFloat x = 16, right = contentView_->bounds().width() - 16, h = b.height();
    if (imageView_ && imageView_->image()) {
        CGSize size = imageView_->image()->size();
        // Only the height is capped to the row. An image of 30 by 60 in a 44 point row gets a
        // frame of 30 by 44, and the text then starts at 62.
        size.height = std::min(size.height, h);
        imageView_->setFrame({x, (h - size.height) / 2, size.width, size.height});
        x += size.width + 16;
    }
    // A wide image can push x past the right edge, so the width is held at zero or more.
    CGFloat width = std::max<CGFloat>(0, right - x);
    CGSize text = textLabel_ ? textLabel_->sizeThatFits({width, h}) : CGSize{};
    CGSize detail = detailTextLabel_ ? detailTextLabel_->sizeThatFits({width, h}) : CGSize{};
    switch (style_) {
    case UITableViewCellStyle::subtitle: {
        // The two lines are centred as one block. In a 44 point row, a text of 20 and a detail of
        // 14 start at 5 and 25. A missing label counts as zero height, which centres the other
        // alone.
        CGFloat top = (h - text.height - detail.height) / 2;
        if (textLabel_)
            textLabel_->setFrame({x, top, width, text.height});
        if (detailTextLabel_)
            detailTextLabel_->setFrame({x, top + text.height, width, detail.height});
        break;
    }
    case UITableViewCellStyle::value1:
    case UITableViewCellStyle::value2:
        if (textLabel_)
            textLabel_->setFrame({x, (h - text.height) / 2, std::min(text.width, width), text.height});
        if (detailTextLabel_) {
            CGFloat w = std::min(detail.width, width);
            // The detail is placed back from the right margin by its own width, so it ends there
            // whatever its length.
            detailTextLabel_->setFrame({right - w, (h - detail.height) / 2, w, detail.height});
        }
        break;
    case UITableViewCellStyle::defaultStyle:
        // Takes the full row height, so the measured text size is not used here.
        if (textLabel_)
            textLabel_->setFrame({x, 0, width, h});
        break;
    }
}

} // namespace platform
