#pragma once

#include "Classes/UI/Trending/NewsWebPage.hpp"

namespace orvo {

// The news web page: the news pillar, and news pages opened from links and pushes.
class TrendingWebViewController : public NewsWebPage {
public:
    TrendingWebViewController();
};

} // namespace orvo
