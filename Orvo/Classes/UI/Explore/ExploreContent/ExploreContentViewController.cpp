#include "Classes/UI/Explore/ExploreContent/ExploreContentViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Classes/CustomView/ListStateViews.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Classes/CustomView/SliderCollectionCell.hpp"
#include "Classes/CustomView/StateViewNibs.hpp"
#include "Classes/UI/Explore/ExploreColors.hpp"
#include "Classes/UI/Explore/Items/ItemsMapping.hpp"
#include "Extension/Extension+String.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINib.hpp"

namespace orvo {

using platform::CGRect;
using platform::CGSize;
using platform::IndexPath;
using platform::UIColor;

namespace {

constexpr const char* kCardId = "SliderCollectionCell";
constexpr const char* kHeaderId = "ItemTitleHeader";
constexpr const char* kFooterId = "LoadingCollectionReusableView";
constexpr const char* kEmptyId = "EmptyErrorCollectionViewCell";

std::vector<std::shared_ptr<platform::UIView>> makeGenrePageViews(platform::Object* owner) {
    const auto bounds = platform::UIScreen::main().bounds();
    auto root = std::make_shared<platform::UIView>(bounds);
    auto grid = nibparts::add(*root,
                              std::make_shared<platform::UICollectionView>(
                                  CGRect{}, std::make_shared<platform::UICollectionViewFlowLayout>()),
                              bounds, "genre.grid");
    grid->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    if (auto* page = dynamic_cast<ExploreContentViewController*>(owner)) {
        page->collectionView = grid.get();
    }
    return {root};
}

} // namespace

ExploreContentViewController::ExploreContentViewController()
    : platform::UIViewController("ExploreContentViewController") {
    if (!platform::UINib::exists(nibName())) {
        platform::UINib::registerNib(nibName(), makeGenrePageViews);
    }
}

void ExploreContentViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    view()->setBackgroundColor(explorePageGrey());
    registerStateViewNibs();
    SliderCollectionCell::registerNib();
    if (auto* grid = collectionView.get()) {
        grid->setBackgroundColor(explorePageGrey());
        grid->registerNib(platform::UINib(kEmptyId), kEmptyId);
        grid->registerNib(platform::UINib(kCardId), kCardId);
        grid->registerSupplementaryNib(platform::UINib(kHeaderId),
                                       platform::UICollectionViewFlowLayout::elementKindSectionHeader,
                                       kHeaderId);
        grid->registerSupplementaryNib(platform::UINib(kFooterId),
                                       platform::UICollectionViewFlowLayout::elementKindSectionFooter,
                                       kFooterId);
        grid->setDelegate(this);
        grid->setDataSource(this);
        refreshControl = std::make_shared<platform::UIRefreshControl>();
        refreshControl->setTintColor(UIColor::red());
        refreshControl->addTarget(this, &ExploreContentViewController::handleRefreshControl,
                                  platform::valueChanged);
        grid->setRefreshControl(refreshControl);
    }
    explorePresenter = std::make_unique<ExplorePresenter>(this);
    currentPage = 1;
    loadCurrentPage();
}

void ExploreContentViewController::loadCurrentPage() {
    if (genreId == forYouGenreId) {
        explorePresenter->getRecommendation("", "", currentPage, requestLimit);
    } else {
        explorePresenter->getGenreCategory(genreId, "program", "", currentPage, requestLimit);
    }
}

void ExploreContentViewController::handleRefreshControl() {
    currentPage = 1;
    isMoreDataAvailable = false;
    loadCurrentPage();
}

void ExploreContentViewController::startLoading() {
    isRequesting = true;
    platform::UIApplication::shared().setNetworkActivityIndicatorVisible(true);
    if (auto* grid = collectionView.get()) {
        grid->reloadData();
    }
}

void ExploreContentViewController::finishLoading() {
    platform::UIApplication::shared().setNetworkActivityIndicatorVisible(false);
}

void ExploreContentViewController::answered(std::vector<HeadlineModel> items) {
    isRequesting = false;
    // A page that arrived answers any earlier failure.
    errorMessage.reset();
    if (refreshControl && refreshControl->isRefreshing()) {
        refreshControl->endRefreshing();
    }
    if (currentPage == 1) {
        dataArray.clear();
    }
    const bool full = items.size() > 20;
    dataArray.insert(dataArray.end(), items.begin(), items.end());
    isMoreDataAvailable = full;
    if (full) {
        ++currentPage;
    }
    if (auto* grid = collectionView.get()) {
        grid->reloadData();
    }
}

void ExploreContentViewController::showRecommendation(const RecommendationModel& model) {
    answered(itemsmapping::recommendations(model));
}

void ExploreContentViewController::showGenreCategory(const GenreCategoryModel& model) {
    answered(itemsmapping::genreItems(model, "program"));
}

void ExploreContentViewController::showFailure(const std::string& message) {
    errorMessage = message;
    if (refreshControl && refreshControl->isRefreshing()) {
        refreshControl->endRefreshing();
    }
    isRequesting = false;
    isMoreDataAvailable = false;
    if (auto* grid = collectionView.get()) {
        grid->reloadData();
    }
}

std::pair<std::string, std::string> ExploreContentViewController::emptyTexts() const {
    if (errorMessage && !isBlank(*errorMessage)) {
        return {"Ooops, something went wrong", *errorMessage};
    }
    return {"Ups! We can’t find that.",
            "Try seaching for another keyword, movie title, actor & actris, creator, writer or genre."};
}

int ExploreContentViewController::numberOfItems(platform::UICollectionView&, int) {
    if (dataArray.empty()) {
        return isRequesting ? 0 : 1;
    }
    return static_cast<int>(dataArray.size());
}

std::shared_ptr<platform::UICollectionViewCell>
ExploreContentViewController::cellForItem(platform::UICollectionView& grid, IndexPath indexPath) {
    if (dataArray.empty()) {
        auto cell = grid.dequeueReusableCell(kEmptyId, indexPath);
        if (auto* empty = dynamic_cast<EmptyErrorCollectionViewCell*>(cell.get())) {
            const auto texts = emptyTexts();
            empty->configure(texts.first, texts.second, platform::UIImage::named("ic_sad_face"));
        }
        return cell;
    }
    auto cell = grid.dequeueReusableCell(kCardId, indexPath);
    if (auto* card = dynamic_cast<SliderCollectionCell*>(cell.get())) {
        const HeadlineModel& item = dataArray[static_cast<std::size_t>(indexPath.item)];
        if (auto* live = card->lblLive.get()) {
            live->setHidden(true);
        }
        if (auto* gallery = card->ivGallery.get()) {
            gallery->setHidden(true);
        }
        if (auto* fresh = card->lblNew.get()) {
            fresh->setHidden(true);
        }
        if (auto* picture = card->ivContent.get()) {
            kits::imagecache::setImage(*picture, item.image,
                                       platform::UIImage::named("placeholder_portrait"));
            picture->layer()->setCornerRadius(5);
            picture->setClipsToBounds(true);
        }
        card->setAccessibilityIdentifier("genre.item." + std::to_string(indexPath.item));
    }
    return cell;
}

std::shared_ptr<platform::UICollectionReusableView>
ExploreContentViewController::viewForSupplementaryElement(platform::UICollectionView& grid,
                                                          const std::string& kind, IndexPath indexPath) {
    if (kind == platform::UICollectionViewFlowLayout::elementKindSectionFooter) {
        auto footer = grid.dequeueReusableSupplementaryView(kind, kFooterId, indexPath);
        if (auto* loading = dynamic_cast<LoadingCollectionReusableView*>(footer.get())) {
            if (auto* indicator = loading->loadingIndicatorView.get()) {
                indicator->startAnimating();
            }
        }
        return footer;
    }
    auto view = grid.dequeueReusableSupplementaryView(kind, kHeaderId, indexPath);
    if (auto* header = dynamic_cast<ItemTitleHeader*>(view.get())) {
        if (auto* title = header->titleLabel.get()) {
            title->setFont(platform::UIFont::named("HelveticaNeue-Bold", 13)
                               .value_or(platform::UIFont::boldSystemFont(13)));
            title->setText(genreName);
        }
    }
    return view;
}

std::optional<CGSize> ExploreContentViewController::sizeForItem(platform::UICollectionView& grid, IndexPath) {
    if (dataArray.empty()) {
        return isRequesting ? CGSize{0, 0} : grid.bounds().size;
    }
    const double width =
        (screenSize.size.width - sectionInset.left - sectionInset.right - 2 * itemLineSpacing) /
        numberOfColumns;
    return CGSize{width, width * 1.5};
}

std::optional<platform::UIEdgeInsets>
ExploreContentViewController::insetForSection(platform::UICollectionView&, int) {
    return sectionInset;
}

std::optional<platform::CGFloat>
ExploreContentViewController::minimumLineSpacingForSection(platform::UICollectionView&, int) {
    return itemLineSpacing;
}

std::optional<CGSize> ExploreContentViewController::referenceSizeForHeader(platform::UICollectionView&, int) {
    return dataArray.empty() ? CGSize{0, 0} : CGSize{screenSize.size.width, 50};
}

std::optional<CGSize> ExploreContentViewController::referenceSizeForFooter(platform::UICollectionView&, int) {
    const bool firstPageLoading = currentPage == 1 && isRequesting && dataArray.empty();
    return isMoreDataAvailable || firstPageLoading ? CGSize{screenSize.size.width, 50} : CGSize{0, 0};
}

void ExploreContentViewController::didSelectItem(platform::UICollectionView&, IndexPath indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.item);
    if (row >= dataArray.size()) {
        return;
    }
    const HeadlineModel& item = dataArray[row];
    if (auto* pager = delegate.get()) {
        pager->didSelectProgram(item.id);
    }
    AnalyticManager::shared().logLibraryProgramClicked(item.title.value_or("N/A"), std::to_string(item.id),
                                                       "N/A");
}

void ExploreContentViewController::loadMoreIfNeeded(platform::UIScrollView& scrollView) {
    if (isRequesting || !isMoreDataAvailable) {
        return;
    }
    const double remaining =
        scrollView.contentSize().height - scrollView.frame().size.height - scrollView.contentOffset().y;
    if (remaining < 10) {
        loadCurrentPage();
    }
}

void ExploreContentViewController::scrollViewWillBeginDragging(platform::UIScrollView& scrollView) {
    loadMoreIfNeeded(scrollView);
}

void ExploreContentViewController::scrollViewDidEndDragging(platform::UIScrollView& scrollView, bool) {
    loadMoreIfNeeded(scrollView);
}

void ExploreContentViewController::scrollViewDidEndDecelerating(platform::UIScrollView& scrollView) {
    loadMoreIfNeeded(scrollView);
}

void ExploreContentViewController::scrollViewDidEndScrollingAnimation(platform::UIScrollView& scrollView) {
    loadMoreIfNeeded(scrollView);
}

} // namespace orvo
