/*
 * Builds a genre page's views in code and registers the builder under a nib name, so that the
 * controller can load its view by that name. When the owner is such a controller, the builder
 * hands it the outlets through connect(), before viewDidLoad uses them.
 */
#include "Classes/UI/Explore/ExploreContent/ExploreContentNib.hpp"

#include "Classes/CustomView/NibParts.hpp"
#include "Classes/UI/Explore/ExploreContent/ExploreContentViewController.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace orvo {

namespace {

std::vector<std::shared_ptr<platform::UIView>> makeGenrePageViews(platform::Object* owner) {
    const auto bounds = platform::UIScreen::main().bounds();
    auto root = std::make_shared<platform::UIView>(bounds);
    auto grid =
        nibparts::add(*root,
                      std::make_shared<platform::UICollectionView>(
                          platform::CGRect{}, std::make_shared<platform::UICollectionViewFlowLayout>()),
                      bounds, "genre.grid");
    grid->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    if (auto* page = dynamic_cast<ExploreContentViewController*>(owner)) {
        ExploreContentOutlets outlets;
        // This outlet is weak and does not keep the grid alive. The refresh control is attached to
        // nothing yet, so the outlets have to own it.
        outlets.grid = grid.get();
        outlets.refreshControl = std::make_shared<platform::UIRefreshControl>();
        page->connect(std::move(outlets));
    }
    return {root};
}

} // namespace

void registerExploreContentNib() {
    if (!platform::UINib::exists("ExploreContentViewController")) {
        platform::UINib::registerNib("ExploreContentViewController", makeGenrePageViews);
    }
}

} // namespace orvo
