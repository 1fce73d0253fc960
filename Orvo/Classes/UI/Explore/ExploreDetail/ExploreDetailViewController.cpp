/*
 * Builds one genre's screen: a back button above a paging area whose tabs hold item grids of
 * different kinds. The constructor registers a view builder under the nib name; loading that nib
 * with this controller as owner fills viewPager and connects the back button. viewDidLoad then
 * puts the tab strip into viewPager, with its pages from viewControllers(). The genre is read when
 * the pages are first made, so it has to be set before that.
 */
#include "Classes/UI/Explore/ExploreDetail/ExploreDetailViewController.hpp"

#include "Classes/CustomView/NibParts.hpp"
#include "Classes/CustomView/PagingMenuView.hpp"
#include "Classes/UI/Explore/ExploreColors.hpp"
#include "Classes/UI/Explore/ExploreTabStrip.hpp"
#include "Classes/UI/Explore/Items/ItemsViewController.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace orvo {

using platform::CGRect;

namespace {

std::vector<std::shared_ptr<platform::UIView>> makeDetailViews(platform::Object* owner) {
    const auto bounds = platform::UIScreen::main().bounds();
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(exploreScreenGrey());
    auto back = nibparts::add(*root, nibparts::button("‹", platform::UIColor::white(), std::nullopt),
                              CGRect{8, 48, 36, 36}, "exploreDetail.back");
    auto pager =
        nibparts::add(*root, std::make_shared<platform::UIView>(),
                      CGRect{0, 92, bounds.size.width, bounds.size.height - 92}, "exploreDetail.pager");
    pager->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    // The outlet and the back action need an owner of this type. Until this step has run viewPager
    // is empty, and viewDidLoad then returns without making a tab strip.
    if (auto* detail = dynamic_cast<ExploreDetailViewController*>(owner)) {
        detail->viewPager = pager.get();
        back->addTarget(detail, &ExploreDetailViewController::onTappedBack, platform::touchUpInside);
    }
    return {root};
}

struct KindPage {
    ItemViewMoreType mode;
    bool ownSpacing;
};

} // namespace

ExploreDetailViewController::ExploreDetailViewController()
    : platform::UIViewController("ExploreDetailViewController") {
    // Registered once per name. The builder receives its owner as an argument, so one registration
    // serves later instances too.
    if (!platform::UINib::exists(nibName())) {
        platform::UINib::registerNib(nibName(), makeDetailViews);
    }
}

const std::vector<std::shared_ptr<platform::UIViewController>>&
ExploreDetailViewController::viewControllers() {
    // Pages already made are returned as they are, so a later change of genreId does not reach
    // them.
    if (!viewControllers_.empty()) {
        return viewControllers_;
    }
    const double width = platform::UIScreen::main().bounds().size.width;
    // Keep this order in step with tabs in the header: titles and pages go to the tab strip as two
    // lists paired by position, so the third title, "Extras", belongs to EXPLORE_EXTRAS.
    const KindPage kinds[] = {{ItemViewMoreType::EXPLORE_PROGRAM, false},
                              {ItemViewMoreType::EXPLORE_EPISODE, true},
                              {ItemViewMoreType::EXPLORE_EXTRAS, true},
                              {ItemViewMoreType::EXPLORE_CLIP, true},
                              {ItemViewMoreType::EXPLORE_PHOTO, true}};
    for (const KindPage& kind : kinds) {
        ItemsOpening opening;
        opening.input.mode = kind.mode;
        opening.input.genreId = genreId.value_or(0);
        opening.typeAnalytic = TypeAnalytic::search;
        opening.backgroundColor = explorePageGrey();
        opening.navBarIsHidden = true;
        opening.sortByIsHidden = false;
        opening.delegate = this;
        // On a screen 375 wide a programme cell is (375 - 64) / 3, about 103.7, so three take 311
        // and leave 64 for spacing. A photo cell is (375 - 48) * 0.5 = 163.5, so two leave 48. The
        // other kinds use the full width, one to a row.
        switch (kind.mode) {
        case ItemViewMoreType::EXPLORE_PROGRAM:
            opening.itemSize = {(width - 64) / 3, 200};
            break;
        case ItemViewMoreType::EXPLORE_PHOTO:
            opening.itemSize = {(width - 48) * 0.5, 200};
            opening.itemLineSpacing = 8;
            break;
        default:
            opening.itemSize = {width, 200};
            opening.itemLineSpacing = 4;
            break;
        }
        viewControllers_.push_back(ItemsViewController::create(std::move(opening), ""));
    }
    return viewControllers_;
}

void ExploreDetailViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    auto* container = viewPager.get();
    if (!container) {
        return;
    }
    menu_ = buildExploreTabStrip(*this, *container, {tabs.begin(), tabs.end()}, viewControllers(), 0);
}

void ExploreDetailViewController::onTappedBack() {
    if (auto* navigation = navigationController()) {
        navigation->popViewController(true);
    }
}

} // namespace orvo
