/*
 * Builds the item grid's views in code, wires them to the screen's parts and passes calls between
 * those parts and the presenter. The constructor registers the view builder, loading the view
 * connects the outlets through it, and viewDidLoad then attaches the data source and delegates
 * before it opens the presenter. From there the presenter's state is what gets drawn: the draw
 * methods reload the grid, retitle its header or show loading. The opening is const, so the
 * choices read from it at load, appearance and layout agree with one another.
 */
#include "Classes/UI/Explore/Items/ItemsViewController.hpp"

#include "App/Routing/NavigationBarHelpers.hpp"
#include "Classes/CustomView/DesignableUITextField.hpp"
#include "Classes/CustomView/ListStateViews.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Classes/CustomView/SliderCollectionCell.hpp"
#include "Classes/CustomView/StateViewNibs.hpp"
#include "Classes/UI/Explore/Items/ItemsGridCells.hpp"
#include "Classes/UI/Explore/Items/ItemsGridLayout.hpp"
#include "Classes/UI/Explore/Items/ItemsPaging.hpp"
#include "Classes/UI/Explore/Items/ItemsSortMenu.hpp"
#include "Classes/UI/Explore/Items/ItemsTaps.hpp"
#include "Classes/UI/Explore/Items/RectangleMediumCardCollectionCell.hpp"
#include "Extension/Extension+UIView.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <cmath>
#include <cstdio>
#include <utility>

namespace orvo {

using platform::CGRect;
using platform::UIColor;

namespace {

// Room kept above the grid for the sort field, which starts at y 8 and is 30 high: it ends at 38,
// inside the 44.
constexpr double kSortStripHeight = 44;
constexpr const char* kSortImage = "ic_sort";

// The styled sort field: the sort icon, then "Sort by" in light grey until an order is chosen,
// whose name is drawn in white; both read on the grey page.
void styleSortField(DesignableUITextField& sort) {
    // Registering under the name only when the lookup finds nothing keeps an image that the
    // catalogue already has.
    if (!platform::UIImage::named(kSortImage)) {
        platform::UIImage::registerNamed(kSortImage, {20, 20});
    }
    sort.setPlaceholder("Sort by");
    sort.setTextColor(UIColor::white());
    sort.setColor(UIColor::lightGray());
    sort.setLeftImage(platform::UIImage::named(kSortImage));
    sort.setLeftPadding(4);
    // Hidden until viewWillAppear decides from the opening, so a grid without sorting does not
    // show the field first.
    sort.setHidden(true);
}

// Plays the part of an interface file: builds the root at the screen's size and hands the grid and
// sort field to the owner. The frames given here are provisional, since viewDidLayoutSubviews sets
// the grid's frame again from the real view.
std::vector<std::shared_ptr<platform::UIView>> makeItemsViews(platform::Object* owner) {
    const auto bounds = platform::UIScreen::main().bounds();
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(UIColor::white(58.0 / 255));
    auto sort = nibparts::add(*root, std::make_shared<DesignableUITextField>(),
                              CGRect{bounds.size.width - 136, 8, 120, 30}, "items.sort");
    styleSortField(*sort);
    auto grid = nibparts::add(*root,
                              std::make_shared<platform::UICollectionView>(
                                  CGRect{}, std::make_shared<platform::UICollectionViewFlowLayout>()),
                              CGRect{0, 0, bounds.size.width, bounds.size.height}, "items.grid");
    grid->setBackgroundColor(UIColor::clear());
    // With another owner, or none, the cast gives null and the views are still returned, just not
    // connected.
    if (auto* items = dynamic_cast<ItemsViewController*>(owner)) {
        items->connect({grid.get(), sort.get()});
    }
    return {root};
}

} // namespace

// The parts receive `this` while the screen is still being constructed. Members are initialised in
// the order the header declares them, so opening_ and outlets_ exist before the presenter and the
// other parts are made; keep them first.
ItemsViewController::ItemsViewController(ItemsOpening opening)
    : platform::UIViewController("ItemsViewController"), opening_(std::move(opening)),
      presenter_(std::make_unique<ItemsPresenter>(this)), cells_(std::make_shared<ItemsGridCells>(this)),
      layout_(std::make_shared<ItemsGridLayout>(this)), paging_(std::make_shared<ItemsPaging>(this)),
      sortMenu_(std::make_shared<ItemsSortMenu>(this)), taps_(std::make_shared<ItemsTaps>(this)) {
    // The name is shared by all grids, so the first one constructed registers the builder and
    // later ones find it there.
    if (!platform::UINib::exists(nibName())) {
        platform::UINib::registerNib(nibName(), makeItemsViews);
    }
}

ItemsViewController::~ItemsViewController() = default;

std::shared_ptr<ItemsViewController> ItemsViewController::create(ItemsOpening opening,
                                                                 std::optional<std::string> keyword) {
    // The presenter is opened here, ahead of viewDidLoad, which opens it again with the keyword
    // kept in its state.
    auto grid = std::make_shared<ItemsViewController>(std::move(opening));
    // A keyword handed over before the view loads is searched already.
    grid->presenter_->open(grid->input(std::move(keyword)));
    return grid;
}

// Copies the opening's input and fills in the two values known later: the keyword and the screen
// width. The cast drops any fraction of a point, so 390.5 becomes 390.
ItemsInput ItemsViewController::input(std::optional<std::string> keyword) const {
    ItemsInput input = opening_.input;
    input.keyword = std::move(keyword);
    input.widthScreen = static_cast<std::int64_t>(platform::UIScreen::main().bounds().size.width);
    return input;
}

double ItemsViewController::contentHeight() const {
    return paging_->contentHeight();
}

void ItemsViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    registerStateViewNibs();
    SliderCollectionCell::registerNib();
    RectangleMediumCardCollectionCell::registerNib();
    if (auto* grid = outlets_.grid.get()) {
        // The grid gets plain pointers to its delegate and data source; the screen's shared
        // pointers are what own these parts.
        grid->setDelegate(layout_.get());
        grid->setDataSource(cells_.get());
        cells_->registerViews(*grid, opening_.input.idHomepage == 0);
        // Replaces the clear background set by the builder; without a colour in the opening the
        // root's dark grey shows through.
        if (opening_.backgroundColor) {
            grid->setBackgroundColor(*opening_.backgroundColor);
        }
        grid->setScrollEnabled(opening_.isScrollEnabled);
    }
    if (auto* sort = outlets_.sort.get()) {
        sort->setDelegate(sortMenu_.get());
    }
    // Passing back the presenter's own keyword keeps one given to create(); an empty keyword here
    // would discard it. Opening comes before the presenter's viewDidLoad, so that the latter runs
    // on the full input.
    presenter_->open(input(presenter_->state().keyword));
    presenter_->viewDidLoad();
}

void ItemsViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    if (auto* sort = outlets_.sort.get()) {
        sort->setHidden(!opening_.showsSort());
    }
    if (!opening_.navBarIsHidden) {
        // A sub-page bar with a back button and the title; its back event is the plain one.
        setupNavigationBar(*this, opening_.titleString.value_or(""), false, TypeAnalytic::other);
        // A grid embedded without a navigation controller has no bar to reveal.
        if (auto* navigation = navigationController()) {
            navigation->setNavigationBarHidden(false, false);
        }
    }
    if (opening_.input.typeCell != TypeCell::photo) {
        if (auto* bar = statusBarView(platform::UIApplication::shared())) {
            bar->setBackgroundColor(UIColor::white(40.0 / 255));
            bar->setHidden(false);
        }
    }
}

// Places the grid under the sort strip when sorting is shown. In a view 600 high it gets y 44 and
// height 556, otherwise y 0 and the full 600. The max keeps the height from going negative in a
// view lower than the strip.
void ItemsViewController::viewDidLayoutSubviews() {
    platform::UIViewController::viewDidLayoutSubviews();
    auto* grid = outlets_.grid.get();
    // Tested before view() is asked for, because in UIKit asking for the view is what loads it.
    if (!grid || !isViewLoaded()) {
        return;
    }
    const auto bounds = view()->bounds();
    const double top = opening_.showsSort() ? kSortStripHeight : 0;
    grid->setFrame(CGRect{0, top, bounds.size.width, std::max(0.0, bounds.size.height - top)});
}

void ItemsViewController::viewDidAppear(bool animated) {
    platform::UIViewController::viewDidAppear(animated);
    // Zero means no height has been reported yet, so the photo mode repeats a report here but does
    // not make the first one.
    if (opening_.input.mode == ItemViewMoreType::EXPLORE_PHOTO && contentHeight() > 0) {
        paging_->refreshContentHeight();
    }
}

void ItemsViewController::searchWithKeyword(const std::string& keyword) {
    presenter_->searchWithKeyword(keyword);
}

void ItemsViewController::askNextPage() {
    presenter_->nearEnd();
}

void ItemsViewController::askSorted(const std::string& order) {
    presenter_->sortBy(order);
}

// Gives null when there is no grid, no header on screen or a header of another class, so callers
// must test the result.
ItemTitleHeader* ItemsViewController::shownHeader() const {
    auto* grid = outlets_.grid.get();
    if (!grid) {
        return nullptr;
    }
    return dynamic_cast<ItemTitleHeader*>(
        grid->supplementaryView(platform::UICollectionViewFlowLayout::elementKindSectionHeader, {0, 0}));
}

// Puts the header in its loading state, which drawHeader ends. With the header off screen nothing
// is drawn and nothing is remembered for later.
void ItemsViewController::drawSearching() {
    if (auto* header = shownHeader()) {
        header->startLoading("Searching...");
    }
}

// Switches the app-wide network indicator and the screen's own loading view together, so a call
// with true needs a later call with false to clear both.
void ItemsViewController::drawLoading(bool loading) {
    platform::UIApplication::shared().setNetworkActivityIndicatorVisible(loading);
    if (loading) {
        showLoadingIndicator(*this, true, false);
    } else {
        showLoading(*this, false);
    }
}

void ItemsViewController::drawGalleryHeights() {
    paging_->refreshContentHeight();
}

void ItemsViewController::drawItems() {
    if (auto* grid = outlets_.grid.get()) {
        grid->reloadData();
    }
}

// Stops the loading state before writing the title, and changes the header in place without
// reloading the grid.
void ItemsViewController::drawHeader() {
    if (auto* header = shownHeader()) {
        header->stopLoading();
        if (auto* title = header->titleLabel.get()) {
            title->setText(headerTitle());
        }
    }
}

void ItemsViewController::backButtonAction() {
    if (auto* navigation = navigationController()) {
        navigation->popViewController(true);
    }
}

} // namespace orvo
