/*
 * Sets up the shared news page as the news kind, under its own screen name.
 */
#include "Classes/UI/Trending/TrendingWebViewController.hpp"

namespace orvo {

TrendingWebViewController::TrendingWebViewController()
    : NewsWebPage(Kind::news, "TrendingWebViewController") {}

} // namespace orvo
