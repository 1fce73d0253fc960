#pragma once

#include "platform/uikit/MDCTabBar.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIPageViewController.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>

namespace orvo {

class ItemCatchUpController;
class ItemLiveController;

// The live-TV screen's views and its two pages, made when the view loads.
struct LiveTVOutlets {
    // The embedded player's area and the connection error shown in its place.
    std::shared_ptr<platform::UIView> FPlayerView;
    std::shared_ptr<platform::UIView> errorConnectionView;
    std::shared_ptr<platform::UIImageView> errorIconImg;
    std::shared_ptr<platform::UILabel> errorTitleLbl, errorDescLbl;
    // The channel tabs, the live / catch-up tabs and the pages under them.
    std::shared_ptr<platform::UIView> channelTab, viewTab, viewPage;
    std::shared_ptr<platform::MDCTabBar> channelTabBar, contentTabBar;
    std::shared_ptr<platform::UIPageViewController> pageControl;
    std::shared_ptr<ItemLiveController> livePage;
    std::shared_ptr<ItemCatchUpController> catchUpPage;
};

} // namespace orvo
