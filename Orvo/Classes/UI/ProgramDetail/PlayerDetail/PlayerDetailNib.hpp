#pragma once

#include "Classes/CustomView/SliderCollectionView.hpp"
#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIScrollView.hpp"
#include "platform/uikit/UIStackView.hpp"

#include <memory>

namespace orvo {

// The views and constraints of the player detail page that its view controller draws into: the
// player's container at the top, and below it the scrolling page with the item's title, the
// description row and its panel, the action row, the loading indicator, the tab container and the
// related programmes.
struct PlayerDetailOutlets {
    std::shared_ptr<platform::UIView> playerView;
    std::shared_ptr<platform::NSLayoutConstraint> playerHeightView;
    std::shared_ptr<platform::UIScrollView> scrollView;
    std::shared_ptr<platform::UILabel> titlePlayer;
    std::shared_ptr<platform::UIStackView> descriptionView;
    std::shared_ptr<platform::UIImageView> imageDesc;
    std::shared_ptr<platform::UIView> descriptionOpenView;
    // The panel's open height, and the constraint that closes it while active.
    std::shared_ptr<platform::NSLayoutConstraint> descHeightOpenView;
    std::shared_ptr<platform::NSLayoutConstraint> viewConstraint;
    std::shared_ptr<platform::UILabel> descriptionLabel;
    std::shared_ptr<platform::UIStackView> ratedView, myListView, shareView, downloadView;
    std::shared_ptr<platform::UIImageView> imageRate, bookmarkImage;
    std::shared_ptr<platform::UIActivityIndicatorView> loadingIndicator;
    std::shared_ptr<platform::UIView> pagerTab;
    std::shared_ptr<platform::NSLayoutConstraint> pagerTabHeight;
    std::shared_ptr<SliderCollectionView> relatedProgramView;
    std::shared_ptr<platform::NSLayoutConstraint> relatedProgramViewHeight;
};

// The player's height for a width: 16:9.
inline constexpr double kPlayerDetailAspect = 9.0 / 16.0;
// The description panel's open height.
inline constexpr double kPlayerDetailDescriptionHeight = 120;

// Registers the interface file "PlayerDetailViewController" (once): the page's views, laid out,
// connected to their owner with the row's taps wired to its actions.
void registerPlayerDetailNib();

} // namespace orvo
