/*
 * Builds, styles and fills one page of the introduction. registerNib stores a builder that creates
 * the cell with its subviews and constraints and connects the outlets. awakeFromNib relies on
 * those outlets to place the gradient, layoutSubviews keeps the gradient at the cell's size, and
 * configure writes a page's content into the views. The outlets are weak references, so each use
 * checks for null first.
 */
#include "App/Introduction/IntroductionCollectionCell.hpp"

#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UINib.hpp"

namespace orvo {

using platform::CGRect;
using platform::UIColor;

void IntroductionCollectionCell::configure(const IntroductionDataModel& page) {
    // The picture comes through the image downloader, with no placeholder: a page without an
    // address (or with one that forms no URL) leaves the picture area empty.
    if (auto* picture = ivIntro.get()) {
        kits::imagecache::setImage(*picture, page.image.value_or(""));
    }
    if (auto* title = introTitle.get()) {
        // Both texts are overwritten on each call, so a reused cell keeps no words from its former
        // page.
        title->setText(page.title);
    }
    if (auto* body = introBody.get()) {
        body->setText(page.content);
    }
}

void IntroductionCollectionCell::awakeFromNib() {
    platform::UICollectionViewCell::awakeFromNib();
    // The picture is scaled to fill and can grow larger than its frame; without clipping it would
    // spill over the neighbouring pages.
    layer()->setMasksToBounds(true);
    gradient->colors = {UIColor::clear(), UIColor::rgba(0, 23.0 / 255, 47.0 / 255, 0.87)};
    // The fade is complete at a fifth of the layer's height, and the dark color holds from there
    // down. For a layer 944 high that is about 189 points below its top edge.
    gradient->locations = std::vector<double>{0.0, 0.2};
    if (auto* shade = blurView.get()) {
        shade->layer()->insertSublayer(gradient, std::size_t{0});
    }
}

void IntroductionCollectionCell::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    // A sublayer added by hand is not moved by layout constraints, so its frame is set again on
    // each layout pass. It takes the cell's full size although it sits in the shade, which starts
    // halfway down; the masking set in awakeFromNib cuts off what reaches below the cell.
    gradient->setFrame(bounds());
}

void IntroductionCollectionCell::registerNib() {
    if (platform::UINib::exists(reuseIdentifier)) {
        return;
    }
    platform::UINib::registerNib(reuseIdentifier, [](platform::Object*) {
        // This is only a starting frame; the view controller sets the width anew when it hands out
        // the cell.
        auto cell = std::make_shared<IntroductionCollectionCell>(CGRect{0, 0, 390, 944});
        cell->setBackgroundColor(UIColor::rgb255(0, 23, 47));
        auto content = cell->contentView();

        auto picture = std::make_shared<platform::UIImageView>();
        picture->setAccessibilityIdentifier("intro.image");
        picture->setContentMode(platform::UIViewContentMode::scaleAspectFill);
        auto shade = std::make_shared<platform::UIView>();
        auto title = std::make_shared<platform::UILabel>();
        title->setFont(platform::UIFont::boldSystemFont(24));
        title->setTextColor(UIColor::white());
        title->setNumberOfLines(0);
        title->setAccessibilityIdentifier("intro.title");
        auto body = std::make_shared<platform::UILabel>();
        body->setFont(platform::UIFont::systemFont(15));
        body->setTextColor(UIColor::white(1, 0.85));
        body->setNumberOfLines(0);
        body->setAccessibilityIdentifier("intro.body");
        // The order sets the stacking: the picture lies at the back, the shade over it and the
        // labels in front. Autoresizing constraints are switched off because they would conflict
        // with the ones made below.
        for (const auto& view : {std::static_pointer_cast<platform::UIView>(picture), shade,
                                 std::static_pointer_cast<platform::UIView>(title),
                                 std::static_pointer_cast<platform::UIView>(body)}) {
            view->setTranslatesAutoresizingMaskIntoConstraints(false);
            content->addSubview(view);
        }
        auto pin = [&](const std::shared_ptr<platform::UIView>& view) {
            view->leadingAnchor().constraint(content->leadingAnchor())->setActive(true);
            view->trailingAnchor().constraint(content->trailingAnchor())->setActive(true);
        };
        pin(picture);
        pin(shade);
        picture->topAnchor().constraint(content->topAnchor())->setActive(true);
        picture->bottomAnchor().constraint(content->bottomAnchor())->setActive(true);
        shade->topAnchor().constraint(content->centerYAnchor())->setActive(true);
        shade->bottomAnchor().constraint(content->bottomAnchor())->setActive(true);
        title->leadingAnchor().constraint(content->leadingAnchor(), 24)->setActive(true);
        title->trailingAnchor().constraint(content->trailingAnchor(), -24)->setActive(true);
        body->leadingAnchor().constraint(content->leadingAnchor(), 24)->setActive(true);
        body->trailingAnchor().constraint(content->trailingAnchor(), -24)->setActive(true);
        body->topAnchor().constraint(title->bottomAnchor(), 12)->setActive(true);
        // The body is fixed at the bottom and the title sits on top of it, so longer texts grow
        // upwards. In a cell 944 high the body ends at 684.
        body->bottomAnchor().constraint(content->bottomAnchor(), -260)->setActive(true);

        cell->ivIntro = picture.get();
        cell->blurView = shade.get();
        cell->introTitle = title.get();
        cell->introBody = body.get();
        return std::vector<std::shared_ptr<platform::UIView>>{cell};
    });
}

} // namespace orvo
