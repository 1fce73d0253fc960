#include "Classes/UI/Explore/ExplorePagerViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/Routing/PushNavigationWithType.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Classes/CustomView/PagingMenuView.hpp"
#include "Classes/CustomView/StateViewNibs.hpp"
#include "Classes/UI/Explore/ExploreColors.hpp"
#include "Classes/UI/Explore/ExploreDetail/ExploreDetailViewController.hpp"
#include "Classes/UI/Explore/ExploreHeaderPagingCell.hpp"
#include "Classes/UI/Explore/ExploreSearchViewController.hpp"
#include "Classes/UI/Explore/Items/ItemsMapping.hpp"
#include "Extension/Extension+UINavigationController.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace orvo {

using platform::CGRect;
using platform::UIColor;

namespace {

std::vector<std::shared_ptr<platform::UIView>> makePagerViews(platform::Object* owner) {
    const auto bounds = platform::UIScreen::main().bounds();
    const double width = bounds.size.width;
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(exploreScreenGrey());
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
    auto pages = nibparts::add(*root, std::make_shared<platform::UIView>(),
                               CGRect{0, 92, width, bounds.size.height - 92}, "explore.pages");
    pages->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    if (auto* pager = dynamic_cast<ExplorePagerViewController*>(owner)) {
        pager->searchView = entry.get();
        pager->searchField = field.get();
        pager->pagerArea = pages.get();
        back->addTarget(pager, &ExplorePagerViewController::onTappedBack, platform::touchUpInside);
        kinds->addTarget(pager, &ExplorePagerViewController::onTappedKinds, platform::touchUpInside);
    }
    return {root};
}

} // namespace

ExplorePagerViewController::ExplorePagerViewController() : BaseViewController("ExplorePagerViewController") {
    if (!platform::UINib::exists(nibName())) {
        platform::UINib::registerNib(nibName(), makePagerViews);
    }
}

std::shared_ptr<ExplorePagerViewController>
ExplorePagerViewController::instantiate(std::optional<std::int64_t> selectedGenreId,
                                        TypeAnalytic typeAnalytic) {
    auto screen = std::make_shared<ExplorePagerViewController>();
    screen->selectedGenreId = selectedGenreId;
    screen->typeAnalytic = typeAnalytic;
    return screen;
}

void ExplorePagerViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    registerStateViewNibs();
    view()->setBackgroundColor(exploreScreenGrey());
    emptyLoadingView = std::make_shared<EmptyLoadingView>();
    emptyLoadingView->setFrame(view()->bounds());
    emptyLoadingView->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    emptyLoadingView->setBackgroundColor(UIColor::clear());
    emptyLoadingView->setAlpha(0);
    emptyLoadingView->setAccessibilityIdentifier("explore.emptyLoading");
    emptyLoadingView->delegate = this;
    view()->addSubview(emptyLoadingView);
    if (auto* field = searchField.get()) {
        field->setDelegate(this);
    }
    presenter = std::make_unique<InterestPresenter>(this);
    presenter->getGenre();
}

void ExplorePagerViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, false);
    }
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(false);
    }
}

void ExplorePagerViewController::startLoading() {
    platform::UIApplication::shared().setNetworkActivityIndicatorVisible(true);
    if (auto* pages = pagerArea.get()) {
        pages->setAlpha(0);
    }
    emptyLoadingView->showLoading(true);
}

void ExplorePagerViewController::finishLoading() {
    platform::UIApplication::shared().setNetworkActivityIndicatorVisible(false);
}

void ExplorePagerViewController::showGenre(const InterestModel& model) {
    exploreItems.clear();
    exploreItems.push_back(ImageItem{0, "For You", "", static_cast<int>(forYouGenreId)});
    int index = 1;
    for (const auto& genre : model.data) {
        exploreItems.push_back(ImageItem{
            index++, genre.name, itemsmapping::pictureAddress(model.meta.imagePath, "300", genre.image),
            static_cast<int>(genre.id)});
    }
    if (auto* pages = pagerArea.get()) {
        pages->setAlpha(1);
        std::vector<std::string> titles;
        std::vector<std::shared_ptr<platform::UIViewController>> controllers;
        for (const auto& item : exploreItems) {
            titles.push_back(item.title.value_or(""));
            controllers.push_back(pageFor(item));
        }
        for (const auto& child : std::vector<std::shared_ptr<platform::UIViewController>>(children())) {
            child->willMove(nullptr);
            child->removeFromParent();
        }
        if (menu_) {
            menu_->removeFromSuperview();
        }
        if (!menuCards_) {
            buildMenuCards(*pages);
        }
        // The genre cards stand for the menu's tabs, which take no room.
        PagingMenuOptions options;
        options.backgroundColor = exploreScreenGrey();
        options.indicatorColor = UIColor::clear();
        options.menuHeight = 0;
        const double cardsHeight = menuItemSize.height + menuInsets.top + menuInsets.bottom;
        menu_ = std::make_shared<PagingMenuView>(options);
        menu_->setFrame(
            CGRect{0, cardsHeight, pages->bounds().size.width, pages->bounds().size.height - cardsHeight});
        menu_->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
        menu_->setAccessibilityIdentifier("explore.menu");
        pages->addSubview(menu_);
        menu_->build(*this, titles, controllers, selectedIndex());
        for (const auto& tab : menu_->tabs()) {
            tab->setHidden(true);
        }
        menuCards_->reloadData();
        // The chosen genre's card, without animation, in view (a card at the right end would be cut).
        menuCards_->layoutIfNeeded();
        menuCards_->scrollToItem({0, static_cast<int>(selectedIndex())},
                                 platform::scrollPositionCenteredHorizontally, false);
    }
    emptyLoadingView->setAlpha(0);
}

void ExplorePagerViewController::buildMenuCards(platform::UIView& area) {
    ExploreHeaderPagingCell::registerNib();
    auto layout = std::make_shared<platform::UICollectionViewFlowLayout>();
    layout->scrollDirection = platform::UICollectionViewScrollDirection::horizontal;
    const double height = menuItemSize.height + menuInsets.top + menuInsets.bottom;
    menuCards_ =
        std::make_shared<platform::UICollectionView>(CGRect{0, 0, area.bounds().size.width, height}, layout);
    menuCards_->setAutoresizingMask(platform::flexibleWidth);
    menuCards_->setBackgroundColor(exploreScreenGrey());
    menuCards_->setShowsHorizontalScrollIndicator(false);
    menuCards_->setAccessibilityIdentifier("explore.genreCards");
    menuCards_->registerNib(platform::UINib(ExploreHeaderPagingCell::nibName),
                            ExploreHeaderPagingCell::nibName);
    menuCards_->setDataSource(this);
    menuCards_->setDelegate(this);
    area.addSubview(menuCards_);
}

int ExplorePagerViewController::numberOfItems(platform::UICollectionView&, int) {
    return static_cast<int>(exploreItems.size());
}

std::shared_ptr<platform::UICollectionViewCell>
ExplorePagerViewController::cellForItem(platform::UICollectionView& cards, platform::IndexPath indexPath) {
    auto cell = std::dynamic_pointer_cast<ExploreHeaderPagingCell>(
        cards.dequeueReusableCell(ExploreHeaderPagingCell::nibName, indexPath));
    const auto index = static_cast<std::size_t>(indexPath.item);
    if (index < exploreItems.size()) {
        cell->setPagingItem(exploreItems[index], menu_ && menu_->currentIndex() == index);
    }
    return cell;
}

std::optional<platform::CGSize> ExplorePagerViewController::sizeForItem(platform::UICollectionView&,
                                                                        platform::IndexPath) {
    return menuItemSize;
}

std::optional<platform::UIEdgeInsets> ExplorePagerViewController::insetForSection(platform::UICollectionView&,
                                                                                  int) {
    return menuInsets;
}

std::optional<platform::CGFloat>
ExplorePagerViewController::minimumLineSpacingForSection(platform::UICollectionView&, int) {
    return 8.0;
}

void ExplorePagerViewController::didSelectItem(platform::UICollectionView& cards,
                                               platform::IndexPath indexPath) {
    const auto index = static_cast<std::size_t>(indexPath.item);
    if (!menu_ || index >= exploreItems.size()) {
        return;
    }
    menu_->moveToPage(index);
    cards.reloadData();
    // The chosen card comes into view, as the menu of a pager centres its selected item.
    cards.layoutIfNeeded();
    cards.scrollToItem(indexPath, platform::scrollPositionCenteredHorizontally, true);
    didScrollToItem(index);
}

std::size_t ExplorePagerViewController::selectedIndex() const {
    if (!selectedGenreId || exploreItems.size() <= 1) {
        return 0;
    }
    for (std::size_t i = 0; i < exploreItems.size(); ++i) {
        if (exploreItems[i].genreId == *selectedGenreId) {
            return i;
        }
    }
    return 0;
}

std::shared_ptr<platform::UIViewController> ExplorePagerViewController::pageFor(const ImageItem& item) {
    auto page = std::make_shared<ExploreContentViewController>();
    page->genreId = item.genreId;
    page->genreName = item.title.value_or("");
    page->delegate = this;
    if (typeAnalytic == TypeAnalytic::library) {
        AnalyticManager::shared().logLibraryCategoryClicked();
    }
    return page;
}

void ExplorePagerViewController::showFailure(const std::string& message) {
    if (!exploreItems.empty()) {
        return;
    }
    if (auto* pages = pagerArea.get()) {
        pages->setAlpha(0);
    }
    emptyLoadingView->showError("Ups! We can’t find that.", message, "Try Again");
}

void ExplorePagerViewController::didClickTryAgain() {
    presenter->getGenre();
}

void ExplorePagerViewController::didScrollToItem(std::size_t index) {
    if (index >= exploreItems.size()) {
        return;
    }
    const ImageItem& item = exploreItems[index];
    AnalyticManager::shared().logExploreCategoryClicked(std::to_string(item.genreId), item.title.value_or(""),
                                                        item.imageUrl.value_or(""));
}

void ExplorePagerViewController::didSelectProgram(std::int64_t programId) {
    ContentTapItem tap;
    tap.type = "program";
    tap.id = programId;
    tap.typeAnalytic = typeAnalytic;
    pushNavigationWithType(*this, tap);
}

bool ExplorePagerViewController::textFieldShouldBeginEditing(platform::UITextField&) {
    onTappedSearch();
    return false;
}

void ExplorePagerViewController::onTappedSearch() {
    auto search = std::make_shared<ExploreSearchViewController>();
    search->genreId = 0;
    search->searchKeyword = "";
    if (auto* navigation = navigationController()) {
        addViewTransition(*navigation, "fade", 0.3);
        navigation->pushViewController(search, false);
    }
    if (typeAnalytic == TypeAnalytic::library) {
        AnalyticManager::shared().logLibrarySearchFormClicked();
    }
}

void ExplorePagerViewController::onTappedKinds() {
    auto* menu = menu_.get();
    if (menu == nullptr || menu->currentIndex() >= exploreItems.size()) {
        return;
    }
    auto detail = std::make_shared<ExploreDetailViewController>();
    detail->genreId = exploreItems[menu->currentIndex()].genreId;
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
