/*
 * Builds the header row's exclusive button in code and turns its tap into a screen push plus an
 * analytics event. The section controller fills `delegate` after dequeuing, so the constructor
 * can't use it. The content view holds the button; the cell keeps just a weak reference.
 */
#include "Classes/UI/Home/Header/HeaderViewCell.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Classes/UI/Exclusive/Exclusive/ExclusiveViewController.hpp"
#include "platform/uikit/UINib.hpp"

namespace orvo {

using platform::CGRect;
using platform::UIColor;

HeaderViewCell::HeaderViewCell() {
    auto exclusive = nibparts::add(
        *contentView(), nibparts::button("Exclusive", UIColor::white(), UIColor::rgb255(200, 16, 46)),
        CGRect{12, 6, 110, 32}, "home.header.exclusive");
    // Half the button's height of 32, which makes both ends round.
    exclusive->layer()->setCornerRadius(16);
    exclusive->addTarget(this, &HeaderViewCell::didTapExclusive, platform::touchUpInside);
    exclusiveButton = exclusive.get();
}

void HeaderViewCell::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    if (auto* exclusive = exclusiveButton.get()) {
        // Centres the button for the current height: at kHeight, (44 - 32) / 2 gives the
        // constructor's y of 6.
        exclusive->setFrame(CGRect{12, (bounds().size.height - 32) / 2, 110, 32});
    }
}

void HeaderViewCell::didTapExclusive() {
    if (auto* home = delegate.get()) {
        home->pushScreen(ModuleBuilder::createExclusiveModule(), true);
    }
    // Logged even when no delegate is set and nothing was pushed.
    AnalyticManager::shared().logExclusiveClicked();
}

void HeaderViewCell::registerNib() {
    if (platform::UINib::exists("HeaderViewCell")) {
        return;
    }
    platform::UINib::registerNib("HeaderViewCell", [](platform::Object*) {
        return std::vector<std::shared_ptr<platform::UIView>>{std::make_shared<HeaderViewCell>()};
    });
}

} // namespace orvo
