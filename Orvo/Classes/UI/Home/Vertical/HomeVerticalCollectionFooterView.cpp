/*
 * Builds the footer's single button in code under a registered interface name and forwards its
 * taps to a callback. The builder stores the button in `showMoreButton`, which `bind` needs before
 * it can attach anything. A tap then runs `showMore`, which calls the callback set at that moment,
 * if there is one.
 */
#include "Classes/UI/Home/Vertical/HomeVerticalCollectionFooterView.hpp"

#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UINib.hpp"

namespace orvo {

void HomeVerticalCollectionFooterView::bind(const HomeVerticalCollectionFooterEntity&) {
    if (auto* button = showMoreButton.get(); button != nullptr && !bound_) {
        // A second `bind` on the same footer stops here, so the target is added once. With no
        // button yet the flag stays false, and a later call can still attach.
        bound_ = true;
        button->addTarget(this, &HomeVerticalCollectionFooterView::showMore, platform::touchUpInside);
    }
}

void HomeVerticalCollectionFooterView::showMore() {
    if (didSelectShowMore) {
        didSelectShowMore();
    }
}

void HomeVerticalCollectionFooterView::registerNib() {
    if (platform::UINib::exists("HomeVerticalCollectionFooterView")) {
        return;
    }
    platform::UINib::registerNib("HomeVerticalCollectionFooterView", [](platform::Object*) {
        auto footer = std::make_shared<HomeVerticalCollectionFooterView>(platform::CGRect{0, 0, 390, 60});
        auto button = std::make_shared<CustomButton>(platform::CGRect{15, 12, 360, 36});
        button->setTitle("Show More");
        button->setTitleColor(platform::UIColor::white());
        button->titleLabel()->setFont(platform::UIFont::boldSystemFont(14));
        button->configureBorder(platform::UIColor::white(), 1, 5);
        button->setAutoresizingMask(platform::flexibleWidth);
        button->setAccessibilityIdentifier("vertical.showMore");
        footer->addSubview(button);
        footer->showMoreButton = button;
        return std::vector<std::shared_ptr<platform::UIView>>{footer};
    });
}

} // namespace orvo
