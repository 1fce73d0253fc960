/*
 * Shows the genre strip and swaps the item grid below it. Loading the view asks the presenter for
 * the genres; the answer arrives in showGenre, which builds the strip and opens the For You grid,
 * so both areas are empty until then. A tap on a card comes back through didSelectGenre and
 * replaces the grid. The search field is only a doorway: touching it pushes the search screen
 * instead of starting to edit.
 */
#include "Classes/UI/Explore/ExploreViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Classes/UI/Explore/ExploreColors.hpp"
#include "Classes/UI/Explore/ExploreSearchViewController.hpp"
#include "Classes/UI/Explore/Items/ItemsMapping.hpp"
#include "Classes/UI/Explore/Items/ItemsViewController.hpp"
#include "Extension/Extension+UINavigationController.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINib.hpp"

namespace orvo {

using platform::CGRect;
using platform::UIColor;

namespace {

// The strip begins 8 points below the search row, which runs from 48 to 84. The item area starts
// where the strip ends, at 92 + 76 = 168, so a change of either value moves the grid too.
constexpr double kStripTop = 92;
constexpr double kStripHeight = 76;

// Builds the view tree and connects it to the owner when that is an ExploreViewController. The
// item area is handed over as a shared pointer, the field and the strip area as weak references
// that rely on the tree to keep them alive.
std::vector<std::shared_ptr<platform::UIView>> makeExploreViews(platform::Object* owner) {
    const auto bounds = platform::UIScreen::main().bounds();
    const double width = bounds.size.width;
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(exploreScreenGrey());
    auto back = nibparts::add(*root, nibparts::button("‹", UIColor::white(), std::nullopt),
                              CGRect{8, 48, 36, 36}, "exploreTab.back");
    auto entry = nibparts::add(*root, std::make_shared<platform::UIView>(), CGRect{52, 48, width - 68, 36},
                               "exploreTab.search");
    entry->setBackgroundColor(explorePageGrey());
    // The field sits inside the entry, 8 points in from both sides: the entry is width - 68 wide
    // and the field width - 84.
    auto field = nibparts::add(*entry, std::make_shared<platform::UITextField>(),
                               CGRect{8, 0, width - 84, 36}, "exploreTab.searchField");
    field->setPlaceholder("Search");
    field->setTextColor(UIColor::white());
    auto category = nibparts::add(*root, std::make_shared<platform::UIView>(),
                                  CGRect{0, kStripTop, width, kStripHeight}, "exploreTab.category");
    category->setAutoresizingMask(platform::flexibleWidth);
    const double itemTop = kStripTop + kStripHeight;
    auto items = nibparts::add(*root, std::make_shared<platform::UIView>(),
                               CGRect{0, itemTop, width, bounds.size.height - itemTop}, "exploreTab.items");
    items->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    if (auto* screen = dynamic_cast<ExploreViewController*>(owner)) {
        screen->searchTextField = field.get();
        screen->categoryView = category.get();
        screen->itemView = items;
        back->addTarget(screen, &ExploreViewController::onTappedBack, platform::touchUpInside);
    }
    return {root};
}

} // namespace

ExploreViewController::ExploreViewController() : platform::UIViewController("ExploreViewController") {
    if (!platform::UINib::exists(nibName())) {
        platform::UINib::registerNib(nibName(), makeExploreViews);
    }
}

void ExploreViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    if (auto* field = searchTextField.get()) {
        // As the field's delegate, this screen is asked before editing starts and can open the
        // search screen instead.
        field->setDelegate(this);
    }
    // The presenter must exist before getGenre, which calls back into startLoading. The screen
    // owns it, so it goes away with the screen.
    presenter = std::make_unique<InterestPresenter>(this);
    presenter->getGenre();
}

void ExploreViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, false);
    }
}

std::vector<HeadlineModel> ExploreViewController::stripEntries(const InterestModel& model) {
    std::vector<HeadlineModel> entries;
    // This 999 must equal forYouGenre, which a static method cannot read: didSelectGenre
    // recognises the For You card by that id. One genre with id 5 therefore gives two entries, 999
    // and then 5.
    entries.emplace_back(999, std::string(), std::string("For You"), std::nullopt, std::nullopt,
                         std::string("-"));
    for (const auto& genre : model.data) {
        entries.emplace_back(genre.id, itemsmapping::pictureAddress(model.meta.imagePath, "300", genre.image),
                             genre.name, std::nullopt, std::nullopt, std::string("-"));
    }
    return entries;
}

void ExploreViewController::showGenre(const InterestModel& model) {
    setupCategory(stripEntries(model));
}

// Can run again for a new genre list: the old strip is taken out first, and the choice returns to
// For You. Without a strip area nothing happens, and the grid is not shown either.
void ExploreViewController::setupCategory(const std::vector<HeadlineModel>& entries) {
    auto* area = categoryView.get();
    if (area == nullptr) {
        return;
    }
    if (strip_) {
        strip_->removeFromSuperview();
    }
    strip_ = std::make_shared<SliderCollectionView>(area->bounds());
    strip_->typeAnalytic = TypeAnalytic::search;
    strip_->delegate = this;
    strip_->vwHeader->setHidden(true);
    strip_->typeItem = TypeItem::itemCategory;
    // The entries and the item type are set before reloadData below, so that the cells are made
    // from them.
    strip_->dataList = entries;
    strip_->contentView->setBackgroundColor(exploreScreenGrey());
    strip_->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    strip_->setAccessibilityIdentifier("exploreTab.strip");
    strip_->handlerDelegate = this;
    area->addSubview(strip_);
    strip_->collectionView->reloadData();
    // Opens the same grid as a tap on the For You card would, so that the grid agrees with the
    // genreId stored next.
    showGrid(0, "", std::nullopt);
    genreId = forYouGenre;
    AnalyticManager::shared().logExploreGenre("For You", "0");
}

// The For You id marks the card only and is not passed on as a genre: the grid gets genre 0 and no
// keyword, and analytics get "0". A card with id 5 opens genre 5 and is logged as "5".
void ExploreViewController::didSelectGenre(int id, const std::string& name) {
    if (id == forYouGenre) {
        showGrid(0, "", std::nullopt);
    } else {
        showGrid(id, name, std::string());
    }
    genreId = id;
    AnalyticManager::shared().logExploreGenre(name, id == forYouGenre ? "0" : std::to_string(id));
}

// Makes a new grid for each choice, even when the same genre is chosen again, and keeps just the
// newest in grid_. It does nothing before the view has loaded, since itemView is null until then.
void ExploreViewController::showGrid(std::int64_t genre, std::string name,
                                     std::optional<std::string> keyword) {
    if (!itemView) {
        return;
    }
    ItemsOpening opening;
    opening.input.mode = ItemViewMoreType::EXPLORE;
    opening.input.genreId = genre;
    opening.input.genreName = std::move(name);
    opening.typeAnalytic = TypeAnalytic::search;
    // Three columns: a screen width of 375 gives 113 by 169.5.
    const double side = screenSize.size.width / 3 - 12;
    opening.itemSize = platform::CGSize{side, side * 1.5};
    opening.backgroundColor = explorePageGrey();
    opening.navBarIsHidden = true;
    opening.sortByIsHidden = true;
    opening.delegate = this;
    auto grid = ItemsViewController::create(std::move(opening), std::move(keyword));
    // A chosen genre's grid takes the place of the one shown before.
    if (grid_) {
        // The old grid leaves in the order UIKit expects of a child controller: it is told first,
        // then its view goes, then the parent link. Skipping this would leave its view under the
        // new one and the old grid among the children.
        grid_->willMove(nullptr);
        grid_->view()->removeFromSuperview();
        grid_->removeFromParent();
    }
    itemView->addSubview(grid->view());
    addChild(grid);
    grid->didMove(this);
    // The height comes from the item area, not the screen, so the grid ends with the area. The
    // origin is 0, 0 because the frame is relative to itemView.
    grid->view()->setFrame(CGRect{0, 0, view()->bounds().size.width, itemView->frame().size.height});
    // Storing the new grid drops this screen's reference to the old one, which has been detached
    // by now.
    grid_ = std::move(grid);
}

// Returning false keeps the field from taking focus, so no keyboard opens here; typing happens on
// the search screen.
bool ExploreViewController::textFieldShouldBeginEditing(platform::UITextField& field) {
    openSearch(field.text());
    return false;
}

void ExploreViewController::onTappedSearch(platform::Object* sender) {
    if (auto* field = dynamic_cast<platform::UITextField*>(sender)) {
        openSearch(field->text());
    }
}

void ExploreViewController::openSearch(const std::string& keyword) {
    auto search = std::make_shared<ExploreSearchViewController>();
    // Both values are set before the push, because the search screen reads them when its view
    // loads and it makes its pages.
    search->genreId = 0;
    search->searchKeyword = keyword;
    if (auto* navigation = navigationController()) {
        addViewTransition(*navigation, "fade", 0.3);
        navigation->pushViewController(search, false);
    }
}

void ExploreViewController::onTappedBack() {
    if (auto* navigation = navigationController()) {
        navigation->popViewController(true);
    }
}

// The presenter calls this as the genre request starts and finishLoading after the answer; the
// pair switches the system's network indicator, and the screen has no spinner of its own.
void ExploreViewController::startLoading() {
    platform::UIApplication::shared().setNetworkActivityIndicatorVisible(true);
}

void ExploreViewController::finishLoading() {
    platform::UIApplication::shared().setNetworkActivityIndicatorVisible(false);
}

} // namespace orvo
