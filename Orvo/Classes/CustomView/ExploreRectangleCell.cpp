/*
 * Builds the genre card in code as a nib and keeps its layers fitted to the cell. The factory
 * connects the weak outlets, layoutSubviews() sizes picture, shade, title and underline from the
 * content view's bounds, and a change of selection shows or hides the underline. Because the
 * underline is placed from the measured title, a new title needs another layout pass.
 */
#include "Classes/CustomView/ExploreRectangleCell.hpp"

#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UINib.hpp"

#include <algorithm>
#include <memory>
#include <vector>

namespace orvo {

using platform::CGRect;
using platform::UIColor;

void ExploreRectangleCell::registerNib() {
    if (platform::UINib::exists(nibName)) {
        return;
    }
    platform::UINib::registerNib(nibName, [](platform::Object*) {
        auto card = std::make_shared<ExploreRectangleCell>(CGRect{0, 0, 100, 60});
        auto content = card->contentView();
        content->setBackgroundColor(palette::surfaceGrey);
        auto picture = std::make_shared<platform::UIImageView>(CGRect{0, 0, 100, 60});
        picture->setContentMode(platform::UIViewContentMode::scaleAspectFill);
        picture->setClipsToBounds(true);
        picture->setAccessibilityIdentifier("genreCard.image");
        // Subviews added later are drawn above earlier ones, so the order picture, shade, title
        // keeps the white text on top.
        content->addSubview(picture);
        auto shade = std::make_shared<platform::UIView>(CGRect{0, 0, 100, 60});
        shade->setBackgroundColor(UIColor(0, 0, 0, 0.45));
        content->addSubview(shade);
        // The title lies above the picture and its shade.
        auto title = std::make_shared<platform::UILabel>(CGRect{4, 18, 92, 24});
        title->setFont(platform::UIFont::boldSystemFont(12));
        title->setTextColor(UIColor::white());
        title->setTextAlignment(platform::NSTextAlignment::center);
        title->setNumberOfLines(2);
        title->setAccessibilityIdentifier("genreCard.title");
        content->addSubview(title);
        auto line = std::make_shared<platform::UIView>();
        line->setBackgroundColor(UIColor::white());
        line->setAccessibilityIdentifier("genreCard.underline");
        line->setHidden(true);
        content->addSubview(line);
        // The outlets are weak and do not keep the parts alive; the content view holds them as
        // subviews.
        card->titleUnderline = line;
        card->itemImage = picture;
        card->shadowView = shade;
        card->titleLabel = title;
        return std::vector<std::shared_ptr<platform::UIView>>{card};
    });
}

void ExploreRectangleCell::underlineTitle(bool underline) {
    if (auto* line = titleUnderline.get()) {
        line->setHidden(!underline);
        // The text may have changed while the line was hidden, so its frame is worked out again.
        setNeedsLayout();
    }
}

bool ExploreRectangleCell::isTitleUnderlined() const {
    const auto* line = titleUnderline.get();
    return line != nullptr && !line->isHidden();
}

void ExploreRectangleCell::setSelected(bool selected) {
    // Only a change of the selection writes the line again.
    const bool changed = selected != isSelected();
    // The old state is compared before this call, since the base class then stores the new one.
    platform::UICollectionViewCell::setSelected(selected);
    if (changed) {
        underlineTitle(selected);
    }
}

void ExploreRectangleCell::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    for (auto* part : {static_cast<platform::UIView*>(itemImage.get()), shadowView.get()}) {
        if (part != nullptr) {
            part->setFrame(CGRect{0, 0, size.width, size.height});
        }
    }
    auto* title = titleLabel.get();
    if (title == nullptr) {
        return;
    }
    title->setFrame(CGRect{4, 0, size.width - 8, size.height});
    if (auto* line = titleUnderline.get()) {
        // Under the text's last line, as wide as the text.
        const auto text = title->sizeThatFits(platform::CGSize{size.width - 8, size.height});
        const double width = std::min(text.width, size.width - 8);
        // The label fills the height and centres its text, so the text ends at half the height
        // plus half its own. On a 100 by 60 card, text 50 wide and 15 high gives x = 25 and y =
        // 37.5; text 120 wide is capped at 92, with x = 4.
        line->setFrame(CGRect{(size.width - width) / 2, (size.height + text.height) / 2, width, 1});
    }
}

} // namespace orvo
