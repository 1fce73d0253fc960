#pragma once

#include "Classes/CustomView/PagingMenuView.hpp"
#include "platform/uikit/UIView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace orvo {

// The tab strip of the search and explore detail pagers, filling `container`: 50 points high,
// system font of 12, dark grey with grey titles, white for the page shown, a red indicator. The
// pages become children of `host`; the page at `startIndex` is shown.
std::shared_ptr<PagingMenuView>
buildExploreTabStrip(platform::UIViewController& host, platform::UIView& container,
                     std::vector<std::string> titles,
                     std::vector<std::shared_ptr<platform::UIViewController>> pages, std::size_t startIndex);

} // namespace orvo
