/*
 * Creates a styled tab strip, puts it into the container and fills it with the given titles and
 * pages, which must be in matching order.
 */
#include "Classes/UI/Explore/ExploreTabStrip.hpp"

#include "Classes/UI/Explore/ExploreColors.hpp"

namespace orvo {

std::shared_ptr<PagingMenuView>
buildExploreTabStrip(platform::UIViewController& host, platform::UIView& container,
                     std::vector<std::string> titles,
                     std::vector<std::shared_ptr<platform::UIViewController>> pages, std::size_t startIndex) {
    container.setBackgroundColor(exploreScreenGrey());
    PagingMenuOptions options;
    options.menuHeight = 50;
    options.font = platform::UIFont::systemFont(12);
    options.backgroundColor = exploreScreenGrey();
    options.selectedBackgroundColor = platform::UIColor::clear();
    options.textColor = platform::UIColor::gray();
    options.selectedTextColor = platform::UIColor::white();
    options.indicatorColor = platform::UIColor::red();
    auto strip = std::make_shared<PagingMenuView>(options);
    // The frame is the container's size at this moment, so the container should have its own frame
    // by now; the resizing mask makes the strip follow later changes.
    strip->setFrame(container.bounds());
    strip->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    container.addSubview(strip);
    // Titles and pages are moved into the strip and are empty here afterwards.
    strip->build(host, std::move(titles), std::move(pages), startIndex);
    return strip;
}

} // namespace orvo
