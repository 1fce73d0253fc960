#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <string>

namespace orvo {

// The news web page (the news pillar, and news pages opened from links).
class TrendingWebViewController : public platform::UIViewController {
public:
    TrendingWebViewController();

    std::string urlLink;
    bool isHiddenNav = false;
    bool isTrending = false;
    bool isFromActionClick = false;
    bool isFromSubCategory = false;
    bool isFromUniversalLink = false;

    // Opens the news search page.
    void loadNewsSearch();
    // How many times the news search page was asked for.
    int newsSearchLoads() const { return newsSearchLoads_; }

private:
    int newsSearchLoads_ = 0;
};

} // namespace orvo
