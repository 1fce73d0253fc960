/*
 * Draws a menu card that shows whether it is chosen by zooming its picture and revealing a line
 * under its title. The registered builder makes the views, setPagingItem fills them for one item,
 * and apply follows the menu's movement between cards. The line's width comes later than the rest:
 * a delayed step measures the title, stores underlineWidth and asks for a new layout, where
 * layoutSubviews uses it. The picture's scale is set in both setPagingItem and apply, so their end
 * values have to agree.
 */
#include "Classes/UI/Explore/ExploreHeaderPagingCell.hpp"

#include "ScreenKit/Base/Palette.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINib.hpp"

#include <algorithm>
#include <memory>
#include <vector>

namespace orvo {

using platform::CGRect;
using platform::UIColor;

namespace {

constexpr double kUnderlineDelay = 0.2;
constexpr double kUnderlineHeight = 2;

} // namespace

void ExploreHeaderPagingCell::registerNib() {
    if (platform::UINib::exists(nibName)) {
        return;
    }
    // The subviews are added from back to front: picture, shade, title, line. The shade must stay
    // between picture and title, as it darkens the one without dimming the other. The outlets are
    // weak references, so it is the content view that keeps these views alive.
    platform::UINib::registerNib(nibName, [](platform::Object*) {
        auto card = std::make_shared<ExploreHeaderPagingCell>(CGRect{0, 0, 120, 60});
        auto content = card->contentView();
        content->setBackgroundColor(palette::surfaceGrey);
        auto picture = std::make_shared<platform::UIImageView>(CGRect{0, 0, 120, 60});
        picture->setContentMode(platform::UIViewContentMode::scaleAspectFill);
        picture->setAccessibilityIdentifier("genreMenu.image");
        content->addSubview(picture);
        auto shade = std::make_shared<platform::UIView>(CGRect{0, 0, 120, 60});
        shade->setBackgroundColor(UIColor(0, 0, 0, 0.45));
        content->addSubview(shade);
        auto title = std::make_shared<platform::UILabel>(CGRect{6, 18, 108, 20});
        title->setFont(platform::UIFont::boldSystemFont(13));
        title->setTextColor(UIColor::white());
        title->setTextAlignment(platform::NSTextAlignment::center);
        title->setAccessibilityIdentifier("genreMenu.title");
        content->addSubview(title);
        auto line = std::make_shared<platform::UIView>();
        line->setBackgroundColor(palette::red);
        line->setAccessibilityIdentifier("genreMenu.underline");
        // Hidden and without a frame at first; setPagingItem reveals the line for a chosen card
        // and layoutSubviews gives it its place.
        line->setAlpha(0);
        content->addSubview(line);
        card->backgroundImageView = picture;
        card->gradientView = shade;
        card->titleLabel = title;
        card->underlineView = line;
        return std::vector<std::shared_ptr<platform::UIView>>{card};
    });
}

void ExploreHeaderPagingCell::awakeFromNib() {
    platform::UICollectionViewCell::awakeFromNib();
    contentView()->layer()->setCornerRadius(6);
    // Clipping cuts the picture at the card's rounded edge; without it a picture at twice its size
    // would spill over the neighbouring cards.
    contentView()->setClipsToBounds(true);
}

void ExploreHeaderPagingCell::setPagingItem(const ImageItem& item, bool selected, const PagingOptions&) {
    auto* picture = backgroundImageView.get();
    if (picture != nullptr && item.imageUrl) {
        kits::imagecache::setImage(*picture, item.imageUrl,
                                   platform::UIImage::named("placeholder_landscape"));
    }
    if (auto* title = titleLabel.get()) {
        title->setText(item.title.value_or(""));
    }
    platform::RunLoop::main().asyncAfter(
        kUnderlineDelay, [self = platform::WeakRef<ExploreHeaderPagingCell>(this)] {
            auto* card = self.get();
            auto* title = card ? card->titleLabel.get() : nullptr;
            if (title == nullptr) {
                return;
            }
            // An empty title counts as 0 wide, giving a line of 5; a title 60 wide gives 65.
            const double text = title->text().empty() ? 0 : title->sizeThatFits({1000, 100}).width;
            card->underlineWidth = text + 5;
            card->setNeedsLayout();
        });
    if (picture != nullptr) {
        // These are the end points of the zoom in apply: progress 1 gives scale 2 and progress 0
        // gives scale 1, so the picture does not jump between the two methods.
        picture->setTransform(selected ? platform::CGAffineTransform::makeScale(2, 2)
                                       : platform::CGAffineTransform::identity());
    }
    if (auto* line = underlineView.get()) {
        line->setAlpha(selected ? 1 : 0);
    }
}

void ExploreHeaderPagingCell::apply(const platform::UICollectionViewLayoutAttributes& attributes) {
    PagingCell<ImageItem>::apply(attributes);
    // Only the paging layout's attributes carry a progress; with other attributes the picture
    // keeps its present scale. Halfway, at progress 0.5, the scale is 1.5.
    const auto* paging = dynamic_cast<const PagingCellLayoutAttributes*>(&attributes);
    if (auto* picture = backgroundImageView.get(); picture != nullptr && paging != nullptr) {
        const double scale = 1 + paging->progress;
        picture->setTransform(platform::CGAffineTransform::makeScale(scale, scale));
    }
}

void ExploreHeaderPagingCell::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    // The picture is left out of this layout: it keeps the frame from the builder, and its shown
    // size changes through its transform alone.
    const auto size = contentView()->bounds().size;
    if (auto* shade = gradientView.get()) {
        shade->setFrame(CGRect{0, 0, size.width, size.height});
    }
    if (auto* title = titleLabel.get()) {
        title->setFrame(CGRect{6, size.height / 2 - 11, size.width - 12, 20});
    }
    if (auto* line = underlineView.get()) {
        // The line is centred and never wider than the title's frame. On a card 120 by 60, an
        // underlineWidth of 65 gives x = 27.5, while 155 is cut to 108 and gives x = 6. Its top is
        // at 41, 2 below the title's frame, which ends at 39.
        const double width = std::min(underlineWidth, size.width - 12);
        line->setFrame(CGRect{(size.width - width) / 2, size.height / 2 + 11, width, kUnderlineHeight});
    }
}

} // namespace orvo
