/*
 * Shows a row of genre cards with a page for each, and leads on to search, a programme or one
 * genre's items by kind. viewDidLoad sets up the pager, the loading view and the presenter, then
 * asks for the genres; the answer comes back through startLoading, finishLoading, showGenre and
 * showFailure. exploreItems is the shared list behind it all: showGenre fills it, the data source
 * methods read cards and pages from it by index, and selectedIndex searches it. Pager and loading
 * view take turns on screen by their alpha, so a method that shows one has to hide the other.
 */
#include "Classes/UI/Explore/ExplorePagerViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/Routing/PushNavigationWithType.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Classes/CustomView/StateViewNibs.hpp"
#include "Classes/UI/Explore/ExploreColors.hpp"
#include "Classes/UI/Explore/ExploreDetail/ExploreDetailViewController.hpp"
#include "Classes/UI/Explore/ExploreHeaderPagingCell.hpp"
#include "Classes/UI/Explore/ExploreSearchViewController.hpp"
#include "Classes/UI/Explore/Items/ItemsMapping.hpp"
#include "Extension/Extension+UINavigationController.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace orvo {

using platform::CGRect;
using platform::UIColor;

namespace {

// The search row's bottom and the gap under it: the genre menu starts there.
constexpr double kPagingTop = 92;

std::vector<std::shared_ptr<platform::UIView>> makePagerViews(platform::Object* owner) {
    const auto bounds = platform::UIScreen::main().bounds();
    const double width = bounds.size.width;
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(exploreScreenGrey());
    // The row's parts are placed from both edges. On a screen 375 wide the back button spans 8 to
    // 44, the search entry 52 to 299 and the "Kinds" button 307 to 367, with gaps of 8 between
    // them.
    auto back = nibparts::add(*root, nibparts::button("‹", UIColor::white(), std::nullopt),
                              CGRect{8, 48, 36, 36}, "explore.back");
    auto entry = nibparts::add(*root, std::make_shared<platform::UIView>(), CGRect{52, 48, width - 128, 36},
                               "explore.search");
    auto kinds = nibparts::add(*root, nibparts::button("Kinds", UIColor::white(), std::nullopt),
                               CGRect{width - 68, 48, 60, 36}, "explore.kinds");
    entry->setBackgroundColor(explorePageGrey());
    auto field = nibparts::add(*entry, std::make_shared<platform::UITextField>(),
                               CGRect{8, 0, width - 84, 36}, "explore.searchField");
    field->setPlaceholder("Search");
    field->setTextColor(UIColor::white());
    // Outlets and button actions are connected only for an owner of this type. searchField is a
    // weak reference, which is why viewDidLoad checks it before setting the delegate.
    if (auto* pager = dynamic_cast<ExplorePagerViewController*>(owner)) {
        pager->searchView = entry.get();
        pager->searchField = field.get();
        back->addTarget(pager, &ExplorePagerViewController::onTappedBack, platform::touchUpInside);
        kinds->addTarget(pager, &ExplorePagerViewController::onTappedKinds, platform::touchUpInside);
    }
    return {root};
}

} // namespace

ExplorePagerViewController::ExplorePagerViewController()
    : BaseViewController("ExplorePagerViewController"),
      pagingViewController(std::make_shared<CustomPagingViewController>()) {
    if (!platform::UINib::exists(nibName())) {
        platform::UINib::registerNib(nibName(), makePagerViews);
    }
}

std::shared_ptr<ExplorePagerViewController>
ExplorePagerViewController::instantiate(std::optional<std::int64_t> selectedGenreId,
                                        TypeAnalytic typeAnalytic) {
    // Both values are set before the view loads: selectedGenreId is read when the genres arrive
    // and typeAnalytic when pages are made, so setting them after that would miss the first page.
    auto screen = std::make_shared<ExplorePagerViewController>();
    screen->selectedGenreId = selectedGenreId;
    screen->typeAnalytic = typeAnalytic;
    return screen;
}

void ExplorePagerViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    registerStateViewNibs();
    view()->setBackgroundColor(exploreScreenGrey());
    // The options, with the cell's nib name among them, are in place before the pager's view is
    // added to the screen. menuItemSize and menuInsets are read here, so a change to them after
    // loading has no effect on the menu.
    configurePaging();
    embedPaging();
    emptyLoadingView = std::make_shared<EmptyLoadingView>();
    emptyLoadingView->setFrame(view()->bounds());
    emptyLoadingView->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    emptyLoadingView->setBackgroundColor(UIColor::clear());
    emptyLoadingView->setAlpha(0);
    emptyLoadingView->setAccessibilityIdentifier("explore.emptyLoading");
    emptyLoadingView->delegate = this;
    // Added after the pager, so it lies above it and its retry button can be reached while the
    // pager is transparent.
    view()->addSubview(emptyLoadingView);
    if (auto* field = searchField.get()) {
        field->setDelegate(this);
    }
    // The data source has to be set before the genres are requested, because showGenre reloads the
    // menu from it.
    pagingViewController->dataSource = this;
    pagingViewController->delegate = this;
    presenter = std::make_unique<InterestPresenter>(this);
    // Comes last because the answers use what was made above: startLoading and showGenre go
    // through emptyLoadingView, which is null until this method creates it.
    presenter->getGenre();
}

void ExplorePagerViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Repeated on each appearance, since another screen on the same navigation controller may have
    // changed the bar in the meantime.
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, false);
    }
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(false);
    }
}

void ExplorePagerViewController::startLoading() {
    platform::UIApplication::shared().setNetworkActivityIndicatorVisible(true);
    // The pager is hidden here and comes back in showGenre, not in finishLoading, so a failed
    // request does not uncover an empty menu.
    pagingViewController->view()->setAlpha(0);
    emptyLoadingView->showLoading(true);
}

// Ends the activity indicator and nothing else; whether the pages or an error replace the loading
// view is left to showGenre and showFailure.
void ExplorePagerViewController::finishLoading() {
    platform::UIApplication::shared().setNetworkActivityIndicatorVisible(false);
}

// Rebuilds the list from scratch, so a second answer replaces the first instead of adding to it.
// With genres 7 and 12 from the service the list becomes 999, 7, 12, and a selectedGenreId of 12
// opens index 2.
void ExplorePagerViewController::showGenre(const InterestModel& model) {
    exploreItems.clear();
    exploreItems.push_back(ImageItem{0, "For You", "", static_cast<int>(forYouGenreId)});
    // Starts at 1 because "For You" holds 0, which keeps the number stored in an item equal to its
    // place in exploreItems.
    int index = 1;
    for (const auto& genre : model.data) {
        exploreItems.push_back(ImageItem{
            index++, genre.name, itemsmapping::pictureAddress(model.meta.imagePath, "300", genre.image),
            static_cast<int>(genre.id)});
    }
    pagingViewController->view()->setAlpha(1);
    emptyLoadingView->setAlpha(0);
    // The order matters: the list is filled first, the menu is reloaded from it, and only then is
    // a page selected, since the index refers to the new list.
    pagingViewController->reloadMenu();
    selectGenre();
}

void ExplorePagerViewController::configurePaging() {
    ExploreHeaderPagingCell::registerNib();
    PagingOptions options;
    options.menuItemNib = ExploreHeaderPagingCell::nibName;
    options.menuItemSize = menuItemSize;
    options.menuItemSpacing = 8;
    options.menuInsets = menuInsets;
    options.indicatorOptions.visible = false;
    options.indicatorColor = UIColor::black();
    options.borderOptions.visible = false;
    options.borderColor = UIColor(0, 0, 0, 0.1);
    options.menuBackgroundColor = exploreScreenGrey();
    pagingViewController->setOptions(options);
    pagingViewController->collectionView()->setAccessibilityIdentifier("explore.genreCards");
    pagingViewController->pageView().setAccessibilityIdentifier("explore.pages");
}

// The pager fills the screen below the search row, hidden until the genres come.
void ExplorePagerViewController::embedPaging() {
    addChild(pagingViewController);
    auto& paging = *pagingViewController->view();
    // Must be off for the constraints below to decide the frame; otherwise the constraints derived
    // from the autoresizing mask would conflict with them.
    paging.setTranslatesAutoresizingMaskIntoConstraints(false);
    view()->addSubview(pagingViewController->view());
    platform::NSLayoutConstraint::activate({
        paging.topAnchor().constraint(view()->topAnchor(), kPagingTop),
        paging.bottomAnchor().constraint(view()->bottomAnchor()),
        paging.leadingAnchor().constraint(view()->leadingAnchor()),
        paging.trailingAnchor().constraint(view()->trailingAnchor()),
    });
    // Completes the containment begun by addChild, once the view is in place.
    pagingViewController->didMove(this);
    paging.setAlpha(0);
}

void ExplorePagerViewController::selectGenre() {
    pagingViewController->select(selectedIndex(), false);
}

std::size_t ExplorePagerViewController::numberOfViewControllers(PagingViewController<ImageItem>&) {
    return exploreItems.size();
}

std::shared_ptr<platform::UIViewController>
ExplorePagerViewController::viewControllerAt(PagingViewController<ImageItem>&, std::size_t index) {
    // An index past the end gives no page, and pagingItemAt likewise gives an empty item, so a
    // stale index cannot read outside the list.
    return index < exploreItems.size() ? pageFor(exploreItems[index]) : nullptr;
}

ImageItem ExplorePagerViewController::pagingItemAt(PagingViewController<ImageItem>&, std::size_t index) {
    return index < exploreItems.size() ? exploreItems[index] : ImageItem{};
}

std::size_t ExplorePagerViewController::selectedIndex() const {
    // With no wanted genre, or with nothing beyond "For You" in the list, the answer is the first
    // card, and 0 is returned for an empty list too.
    if (!selectedGenreId || exploreItems.size() <= 1) {
        return 0;
    }
    for (std::size_t i = 0; i < exploreItems.size(); ++i) {
        // The first match wins. "For You" takes part in the search under its own id, so a
        // selectedGenreId of 999 finds index 0.
        if (exploreItems[i].genreId == *selectedGenreId) {
            return i;
        }
    }
    return 0;
}

std::shared_ptr<platform::UIViewController> ExplorePagerViewController::pageFor(const ImageItem& item) {
    // A new page is made on each call and nothing is kept here. This controller is passed along as
    // the delegate, which is how a tapped programme arrives in didSelectProgram.
    auto page = ExploreContentViewController::create({item.genreId, item.title.value_or("")}, this);
    // The library's category log is tied to making the page, while didScrollToItem logs the
    // explore category once a scroll has ended.
    if (typeAnalytic == TypeAnalytic::library) {
        AnalyticManager::shared().logLibraryCategoryClicked();
    }
    return page;
}

void ExplorePagerViewController::showFailure(const std::string& message) {
    // After one successful answer the list holds at least "For You", so a later failure leaves the
    // screen unchanged and the error view is kept for a first load without genres.
    if (!exploreItems.empty()) {
        return;
    }
    pagingViewController->view()->setAlpha(0);
    emptyLoadingView->showError("Ups! We can’t find that.", message, "Try Again");
}

void ExplorePagerViewController::didClickTryAgain() {
    // A retry takes the same path as the first load, and exploreItems is still empty then, so
    // another failure shows the error again.
    presenter->getGenre();
}

void ExplorePagerViewController::didScrollToItem(PagingViewController<ImageItem>&, const ImageItem& item,
                                                 bool completed) {
    // A scroll that was broken off is not logged, as the user did not arrive at the genre.
    if (!completed) {
        return;
    }
    AnalyticManager::shared().logExploreCategoryClicked(std::to_string(item.genreId), item.title.value_or(""),
                                                        item.imageUrl.value_or(""));
}

void ExplorePagerViewController::didSelectProgram(std::int64_t programId) {
    ContentTapItem tap;
    tap.type = "program";
    tap.id = programId;
    // The screen's own origin travels with the tap, so the programme page is opened with the same
    // typeAnalytic as this one.
    tap.typeAnalytic = typeAnalytic;
    pushNavigationWithType(*this, tap);
}

bool ExplorePagerViewController::textFieldShouldBeginEditing(platform::UITextField&) {
    onTappedSearch();
    // Refusing the edit keeps the keyboard closed: the field works as a button, and typing happens
    // on the search screen that was just pushed.
    return false;
}

void ExplorePagerViewController::onTappedSearch() {
    auto search = std::make_shared<ExploreSearchViewController>();
    // The search starts with genre 0 and an empty keyword whatever card is shown, so it does not
    // carry over the current genre.
    search->genreId = 0;
    search->searchKeyword = "";
    if (auto* navigation = navigationController()) {
        // The fade is attached to the navigation controller before the push, and the push itself
        // is not animated, so the standard slide does not play along with it.
        addViewTransition(*navigation, "fade", 0.3);
        navigation->pushViewController(search, false);
    }
    if (typeAnalytic == TypeAnalytic::library) {
        AnalyticManager::shared().logLibrarySearchFormClicked();
    }
}

void ExplorePagerViewController::onTappedKinds() {
    // No item is selected until the genres have been listed, so a tap before that does nothing.
    const std::optional<ImageItem> shown = pagingViewController->selectedItem();
    if (!shown) {
        return;
    }
    auto detail = std::make_shared<ExploreDetailViewController>();
    // Has to be set before the push, because the detail screen reads it once, when its pages are
    // made. On the "For You" card the value passed is 999.
    detail->genreId = shown->genreId;
    if (auto* navigation = navigationController()) {
        navigation->pushViewController(detail, true);
    }
}

void ExplorePagerViewController::onTappedBack() {
    if (auto* navigation = navigationController()) {
        navigation->popViewController(true);
    }
}

} // namespace orvo
