#include "Classes/UI/Trending/TrendingWebViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"

namespace orvo {

TrendingWebViewController::TrendingWebViewController() : UIViewController("TrendingWebViewController") {
    registerTitledScreenNib(nibName(), "News+");
}

void TrendingWebViewController::loadNewsSearch() {
    ++newsSearchLoads_;
}

} // namespace orvo
