#pragma once

#include "Classes/CustomView/PagingMenuView.hpp"
#include "Classes/CustomView/SliderCollectionView.hpp"
#include "platform/uikit/CAGradientLayer.hpp"
#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIScrollView.hpp"
#include "platform/uikit/UIStackView.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>

namespace orvo {

// The programme page's views, made when its view loads: the scrolling column with the cover and
// its shade, the header's texts and buttons, the tab area with its pager, and the related row.
struct ProgramDetailOutlets {
    std::shared_ptr<platform::UIScrollView> scrollView;
    std::shared_ptr<platform::UIImageView> ivHeader, coverImage;
    std::shared_ptr<platform::NSLayoutConstraint> ivHeaderTop, ivHeaderHeight;
    std::shared_ptr<platform::UIView> shadowView;
    std::shared_ptr<platform::CAGradientLayer> gradient;
    std::shared_ptr<platform::UIButton> backButton, trailerButton, playButton, rateButton, myListButton,
        shareButton;
    std::shared_ptr<platform::UILabel> programTitleLabel, programSubTitleLabel, programSummaryLabel;
    std::shared_ptr<platform::UIStackView> stackView;
    std::shared_ptr<platform::UIImageView> rateImage, bookmarkImage;
    std::shared_ptr<platform::UIView> tabPagerView;
    std::shared_ptr<platform::NSLayoutConstraint> tabPagerViewHeight;
    std::shared_ptr<PagingMenuView> pager;
    std::shared_ptr<SliderCollectionView> relatedView;
};

} // namespace orvo
