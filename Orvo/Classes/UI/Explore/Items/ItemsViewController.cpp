#include "Classes/UI/Explore/Items/ItemsViewController.hpp"

#include "App/Routing/NavigationBarHelpers.hpp"
#include "Classes/CustomView/ListStateViews.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Classes/CustomView/SliderCollectionCell.hpp"
#include "Classes/CustomView/StateViewNibs.hpp"
#include "Classes/UI/Explore/Items/ItemsMapping.hpp"
#include "Classes/UI/Explore/Items/ItemsSearchRelay.hpp"
#include "Classes/UI/Explore/Items/RectangleMediumCardCollectionCell.hpp"
#include "Core/Network/Deliver.hpp"
#include "Extension/Extension+UIView.hpp"
#include "Extension/PhotoSizeProbes.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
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

constexpr double kSortStripHeight = 44;

std::vector<std::shared_ptr<platform::UIView>> makeItemsViews(platform::Object* owner) {
    const auto bounds = platform::UIScreen::main().bounds();
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(UIColor::white(58.0 / 255));
    auto sort = nibparts::add(*root, std::make_shared<platform::UITextField>(),
                              CGRect{bounds.size.width - 136, 8, 120, 30}, "items.sort");
    sort->setPlaceholder("Sort by");
    sort->setTextColor(UIColor::white());
    sort->setHidden(true);
    auto grid = nibparts::add(*root,
                              std::make_shared<platform::UICollectionView>(
                                  CGRect{}, std::make_shared<platform::UICollectionViewFlowLayout>()),
                              CGRect{0, 0, bounds.size.width, bounds.size.height}, "items.grid");
    grid->setBackgroundColor(UIColor::clear());
    if (auto* items = dynamic_cast<ItemsViewController*>(owner)) {
        items->collectionView = grid.get();
        items->sortTF = sort.get();
    }
    return {root};
}

} // namespace

ItemsViewController::ItemsViewController() : platform::UIViewController("ItemsViewController") {
    searchRelay_ = std::make_shared<ItemsSearchRelay>(this);
    if (!platform::UINib::exists(nibName())) {
        platform::UINib::registerNib(nibName(), makeItemsViews);
    }
}

ItemsViewController::~ItemsViewController() = default;

std::shared_ptr<ItemsViewController> ItemsViewController::create(std::int64_t genreId, ItemViewMoreType mode,
                                                                 std::optional<std::string> keyword,
                                                                 TypeAnalytic typeAnalytic) {
    auto grid = std::make_shared<ItemsViewController>();
    grid->itemViewMoreType = mode;
    grid->genreId = genreId;
    grid->currentKeyword = std::move(keyword);
    grid->typeAnalytic = typeAnalytic;
    return grid;
}

std::string ItemsViewController::categoryFor(std::optional<ItemViewMoreType> mode) {
    if (!mode) {
        return "";
    }
    switch (*mode) {
    case ItemViewMoreType::EXPLORE_PROGRAM:
        return "program";
    case ItemViewMoreType::EXPLORE_EPISODE:
        return "episode";
    case ItemViewMoreType::EXPLORE_EXTRAS:
        return "extra";
    case ItemViewMoreType::EXPLORE_CLIP:
        return "clip";
    case ItemViewMoreType::EXPLORE_PHOTO:
        return "photo";
    case ItemViewMoreType::EXPLORE_SEARCH_PROGRAM:
        return "exploreSearchProgram";
    case ItemViewMoreType::EXPLORE_SEARCH_PHOTO:
        return "exploreSearchPhoto";
    case ItemViewMoreType::EXPLORE:
    case ItemViewMoreType::HOMEPAGE:
        return "";
    }
    return "";
}

bool ItemsViewController::isSearchMode() const {
    return itemViewMoreType == ItemViewMoreType::EXPLORE_SEARCH_PROGRAM ||
           itemViewMoreType == ItemViewMoreType::EXPLORE_SEARCH_PHOTO;
}

bool ItemsViewController::isGalleryGrid() const {
    return typeCell == TypeCell::photo && itemViewMoreType != ItemViewMoreType::EXPLORE_SEARCH_PHOTO;
}

void ItemsViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    registerStateViewNibs();
    SliderCollectionCell::registerNib();
    RectangleMediumCardCollectionCell::registerNib();
    if (auto* grid = collectionView.get()) {
        grid->setDelegate(this);
        grid->setDataSource(this);
        grid->registerNib(platform::UINib(cellSliderCollectionId), cellSliderCollectionId);
        grid->registerNib(platform::UINib(cellRectangleId), cellRectangleId);
        grid->registerSupplementaryNib(platform::UINib(loadingReusableViewId),
                                       platform::UICollectionViewFlowLayout::elementKindSectionFooter,
                                       loadingReusableViewId);
        if (setBackgroundColor) {
            grid->setBackgroundColor(*setBackgroundColor);
        }
        grid->setScrollEnabled(isScrollEnabled);
    }
    setupSortField();
    explorePresenter = std::make_unique<ExplorePresenter>(this);
    photoPresenter = std::make_unique<PhotoPresenter>(this);
    if (idHomepage != 0) {
        currentPage = 1;
        requestHomePage();
        return;
    }
    if (auto* grid = collectionView.get()) {
        grid->registerSupplementaryNib(platform::UINib(itemHeaderId),
                                       platform::UICollectionViewFlowLayout::elementKindSectionHeader,
                                       itemHeaderId);
    }
    requestFirstPage();
}

void ItemsViewController::requestFirstPage() {
    if (itemViewMoreType == ItemViewMoreType::EXPLORE) {
        if (genreName.empty()) {
            explorePresenter->getRecommendation("", "", 1, 100);
        } else {
            explorePresenter->getGenreCategory(genreId, "program", "", 1, 100);
        }
    } else if (itemViewMoreType == ItemViewMoreType::EXPLORE_PHOTO) {
        photoPresenter->getPhoto(programId.value_or(0));
    } else if (isSearchMode()) {
        searchRelay_->photos.searchPhoto(currentKeyword.value_or(""), 0, 0);
    } else {
        explorePresenter->getGenreCategory(genreId, category(), "", 1, 100);
    }
}

void ItemsViewController::requestHomePage() {
    startLoading();
    homeProvider.request(HomeApi::homepageContent{idHomepage, currentPage, homeRequestLimit},
                         deliver<HomePageContentModel>(platform::WeakRef<ItemsViewController>(this),
                                                       &ItemsViewController::homePageAnswered));
}

void ItemsViewController::homePageAnswered(ApiOutcome<HomePageContentModel> outcome) {
    if (const ApiFailure* failure = outcome.failure()) {
        showFailure(failure->message);
    } else {
        showHomepageContent(*outcome.model());
    }
    finishLoading();
}

void ItemsViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    if (auto* sort = sortTF.get()) {
        sort->setHidden(!(navBarIsHidden && !sortByIsHidden));
    }
    if (!navBarIsHidden) {
        // A sub-page bar with a back button and the title; its back event is the plain one.
        setupNavigationBar(*this, titleString.value_or(""), false, TypeAnalytic::other);
        if (auto* navigation = navigationController()) {
            navigation->setNavigationBarHidden(false, false);
        }
    }
    if (typeCell != TypeCell::photo) {
        if (auto* bar = statusBarView(platform::UIApplication::shared())) {
            bar->setBackgroundColor(UIColor::white(40.0 / 255));
            bar->setHidden(false);
        }
    }
}

void ItemsViewController::viewDidLayoutSubviews() {
    platform::UIViewController::viewDidLayoutSubviews();
    auto* grid = collectionView.get();
    if (!grid || !isViewLoaded()) {
        return;
    }
    const auto bounds = view()->bounds();
    const bool sortShown = navBarIsHidden && !sortByIsHidden;
    const double top = sortShown ? kSortStripHeight : 0;
    grid->setFrame(CGRect{0, top, bounds.size.width, std::max(0.0, bounds.size.height - top)});
}

void ItemsViewController::viewDidAppear(bool animated) {
    platform::UIViewController::viewDidAppear(animated);
    if (itemViewMoreType == ItemViewMoreType::EXPLORE_PHOTO && contentHeight > 0) {
        refreshContentHeight();
    }
}

void ItemsViewController::setupSortField() {
    widthScreen = static_cast<std::int64_t>(platform::UIScreen::main().bounds().size.width);
    if (auto* sort = sortTF.get()) {
        sort->setDelegate(this);
    }
}

void ItemsViewController::refreshContentHeight() {
    platform::RunLoop::main().async([self = platform::WeakRef<ItemsViewController>(this)] {
        auto* grid = self.get();
        if (!grid) {
            return;
        }
        grid->reloadGrid();
        grid->contentHeight = grid->measureContentHeight() + 50;
        if (auto* host = grid->delegateItems.get()) {
            host->updateContentHeight(grid->contentHeight);
        }
    });
}

double ItemsViewController::measureContentHeight() {
    auto* grid = collectionView.get();
    if (!grid) {
        return 0;
    }
    grid->reloadData();
    grid->layoutIfNeeded();
    const auto insets = grid->contentInset();
    return grid->contentSize().height + insets.top + insets.bottom;
}

void ItemsViewController::loadMoreIfNeeded() {
    auto* grid = collectionView.get();
    if (!grid || isRequesting || isProbing_ || !isMoreDataAvailable) {
        return;
    }
    const double remaining = grid->contentSize().height - grid->frame().size.height - grid->contentOffset().y;
    if (remaining >= 10) {
        return;
    }
    if (isSearchMode()) {
        if (currentKeyword) {
            requestSearchPage(*currentKeyword);
        }
    } else if (itemViewMoreType == ItemViewMoreType::HOMEPAGE && idHomepage != 0) {
        requestHomePage();
    }
}

void ItemsViewController::searchWithKeyword(const std::string& keyword) {
    if (currentKeyword == keyword) {
        return;
    }
    currentKeyword.reset();
    dataList.clear();
    currentPage = 1;
    // The requests of the previous keyword no longer reach the grid, nor does its waiting search.
    searchRelay_ = std::make_shared<ItemsSearchRelay>(this);
    const auto generation = ++searchGeneration_;
    if (isRequesting || isProbing_) {
        isProbing_ = false;
        finishLoading();
    }
    reloadGrid();
    platform::RunLoop::main().asyncAfter(
        0.2, [self = platform::WeakRef<ItemsViewController>(this), keyword, generation] {
            auto* grid = self.get();
            if (!grid || grid->searchGeneration_ != generation) {
                return;
            }
            grid->currentKeyword = keyword;
            grid->requestSearchPage(keyword);
        });
}

void ItemsViewController::requestSearchPage(const std::string& keyword) {
    if (itemViewMoreType == ItemViewMoreType::EXPLORE_SEARCH_PROGRAM) {
        searchRelay_->programmes.searchProgram(keyword, currentPage, searchRequestLimit);
    } else if (itemViewMoreType == ItemViewMoreType::EXPLORE_SEARCH_PHOTO) {
        searchRelay_->photos.searchPhoto(keyword, currentPage, searchRequestLimit);
    }
}

void ItemsViewController::startLoading() {
    isRequesting = true;
    if (isSearchMode() && dataList.empty()) {
        if (auto* grid = collectionView.get()) {
            if (auto* header = dynamic_cast<ItemTitleHeader*>(grid->supplementaryView(
                    platform::UICollectionViewFlowLayout::elementKindSectionHeader, {0, 0}))) {
                header->startLoading("Searching...");
            }
        }
        return;
    }
    platform::UIApplication::shared().setNetworkActivityIndicatorVisible(true);
    showLoadingIndicator(*this, true, false);
}

void ItemsViewController::finishLoading() {
    isRequesting = false;
    platform::UIApplication::shared().setNetworkActivityIndicatorVisible(false);
    showLoading(*this, false);
    if (isSearchMode() && dataList.empty()) {
        redrawHeader();
    }
}

void ItemsViewController::showFailure(const std::string& message) {
    (void)message; // the grid keeps what it shows; scrolling to the end again retries the page
    if (isSearchMode() && dataList.empty()) {
        redrawHeader();
    }
}

void ItemsViewController::appendPage(std::vector<HeadlineModel> items) {
    if (currentPage == 1) {
        dataList.clear();
    }
    const bool full = items.size() > 9;
    dataList.insert(dataList.end(), std::make_move_iterator(items.begin()),
                    std::make_move_iterator(items.end()));
    isMoreDataAvailable = full;
    if (full) {
        ++currentPage;
    }
    reloadGrid();
}

void ItemsViewController::showHomepageContent(const HomePageContentModel& model) {
    appendPage(itemsmapping::homeContents(model));
}

void ItemsViewController::showRecommendation(const RecommendationModel& model) {
    dataList = itemsmapping::recommendations(model);
    reloadGrid();
}

void ItemsViewController::showGenreCategory(const GenreCategoryModel& model) {
    dataList = itemsmapping::genreItems(model, category());
    reloadGrid();
}

void ItemsViewController::showSearchResult(const ExploreSearchResultModel& model) {
    appendPage(itemsmapping::searchResults(model));
}

void ItemsViewController::didSearchPhoto(const ExploreSearchResultModel& model) {
    // Every picture of the page is measured at once; the page is shown when the last answers.
    isProbing_ = true;
    const auto generation = searchGeneration_;
    probeTallestSlides(itemsmapping::photoSearchPictures(model, widthScreen), double(widthScreen),
                       [self = platform::WeakRef<ItemsViewController>(this), model,
                        generation](std::vector<double> heights) {
                           auto* grid = self.get();
                           if (!grid || grid->searchGeneration_ != generation) {
                               return;
                           }
                           grid->isProbing_ = false;
                           grid->appendPage(
                               itemsmapping::photoSearchResults(model, grid->widthScreen, heights));
                       });
}

void ItemsViewController::didGetPhoto(const PhotoModel& model) {
    photoModel = model;
    photoData = model.data.value_or(std::vector<DataPhoto>{});
    measureGalleries();
}

void ItemsViewController::measureGalleries() {
    std::vector<std::vector<std::string>> groups;
    const std::string width = std::to_string(widthScreen);
    for (const auto& gallery : photoData) {
        std::vector<std::string> addresses;
        for (const auto& photo : gallery.photos.value_or(std::vector<Photo>{})) {
            addresses.push_back(itemsmapping::pictureAddress(photoModel.meta.imagePath, width, photo.image));
        }
        groups.push_back(std::move(addresses));
    }
    const auto shown = photoData.size();
    probeTallestSlides(
        groups, double(widthScreen),
        [self = platform::WeakRef<ItemsViewController>(this), shown](std::vector<double> heights) {
            auto* grid = self.get();
            if (!grid || grid->photoData.size() != shown) {
                return;
            }
            for (std::size_t i = 0; i < shown; ++i) {
                grid->photoData[i].maxHeight = heights[i];
            }
            grid->refreshContentHeight();
        });
}

void ItemsViewController::chooseSort(int index) {
    if (index < 0 || index > 1) {
        return;
    }
    if (auto* sort = sortTF.get()) {
        sort->setText(sortTitles[index]);
    }
    const std::string order = sortOrders[index];
    if (itemViewMoreType == ItemViewMoreType::EXPLORE) {
        if (genreId == 0) {
            explorePresenter->getRecommendation(order, "", 1, 100);
        } else {
            explorePresenter->getGenreCategory(genreId, "program", order, 1, 100);
        }
    } else {
        explorePresenter->getGenreCategory(genreId, category(), order, 1, 100);
    }
}

void ItemsViewController::backButtonAction() {
    if (auto* navigation = navigationController()) {
        navigation->popViewController(true);
    }
}

} // namespace orvo
