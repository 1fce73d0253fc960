/*
 * Draws a genre page from its presenter's state and passes scrolling and pulls to refresh back to
 * it. The presenter answers with drawItems(), which reloads the grid, and the data source and
 * layout methods then read the same state again. They have to agree on three cases: no items while
 * a request runs (no cell, a loading footer), no items after it (one cell filling the grid), and a
 * list of items (header and three columns).
 */
#include "Classes/UI/Explore/ExploreContent/ExploreContentViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Analytics/EventValue.hpp"
#include "Classes/CustomView/ListStateViews.hpp"
#include "Classes/CustomView/SliderCollectionCell.hpp"
#include "Classes/CustomView/StateViewNibs.hpp"
#include "Classes/UI/Explore/ExploreColors.hpp"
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

// Each of these serves both as nib name and as reuse identifier, so a change has to match the
// registered nib.
constexpr const char* kCardId = "SliderCollectionCell";
constexpr const char* kHeaderId = "ItemTitleHeader";
constexpr const char* kFooterId = "LoadingCollectionReusableView";
constexpr const char* kEmptyId = "EmptyErrorCollectionViewCell";

} // namespace

ExploreContentViewController::ExploreContentViewController()
    : platform::UIViewController("ExploreContentViewController"),
      presenter_(std::make_unique<ExploreContentPresenter>(this)) {
    // The base class has been given just the nib's name; the nib has to be registered before the
    // view is first loaded.
    registerExploreContentNib();
}

ExploreContentViewController::~ExploreContentViewController() = default;

std::shared_ptr<ExploreContentViewController>
ExploreContentViewController::create(ExploreContentInput input,
                                     ExploreContentViewControllerDelegate* delegate) {
    auto page = std::make_shared<ExploreContentViewController>();
    // The genre has to be set before the view loads, because viewDidLoad() requests the first page
    // at once and would otherwise ask for genre 0.
    page->presenter_->open(std::move(input));
    page->delegate_ = delegate;
    return page;
}

void ExploreContentViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    view()->setBackgroundColor(explorePageGrey());
    // Both registrations come before the grid is handed nibs by name below.
    registerStateViewNibs();
    SliderCollectionCell::registerNib();
    if (auto* grid = outlets_.grid.get()) {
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
        if (const auto& refresh = outlets_.refreshControl) {
            refresh->setTintColor(UIColor::red());
            refresh->addTarget(this, &ExploreContentViewController::handleRefreshControl,
                               platform::valueChanged);
            grid->setRefreshControl(refresh);
        }
    }
    // Comes last because the request can lead straight to drawItems(), and the reload needs the
    // nibs, delegate and data source in place.
    presenter_->viewDidLoad();
}

void ExploreContentViewController::handleRefreshControl() {
    presenter_->refresh();
}

void ExploreContentViewController::drawItems() {
    if (auto* grid = outlets_.grid.get()) {
        grid->reloadData();
    }
}

void ExploreContentViewController::drawNetworkActivity(bool active) {
    platform::UIApplication::shared().setNetworkActivityIndicatorVisible(active);
}

void ExploreContentViewController::endRefreshing() {
    // The presenter calls this after every page or failure, including those that no pull started,
    // hence the check.
    if (const auto& refresh = outlets_.refreshControl; refresh && refresh->isRefreshing()) {
        refresh->endRefreshing();
    }
}

int ExploreContentViewController::numberOfItems(platform::UICollectionView&, int) {
    const auto& state = presenter_->state();
    if (state.items.empty()) {
        // The single row after an empty answer or a failure is the empty cell; while a request
        // runs there is none, so the nothing-found text does not flash up before the answer.
        return state.requesting() ? 0 : 1;
    }
    return static_cast<int>(state.items.size());
}

std::shared_ptr<platform::UICollectionViewCell>
ExploreContentViewController::cellForItem(platform::UICollectionView& grid, IndexPath indexPath) {
    const HeadlineModel* item = presenter_->item(static_cast<std::size_t>(indexPath.item));
    // With an empty list, row 0 has no programme, and the cell explains why: the failure's text or
    // the nothing-found one.
    if (item == nullptr) {
        auto cell = grid.dequeueReusableCell(kEmptyId, indexPath);
        if (auto* empty = dynamic_cast<EmptyErrorCollectionViewCell*>(cell.get())) {
            const auto texts = presenter_->state().emptyTexts();
            empty->configure(texts.first, texts.second, platform::UIImage::named("ic_sad_face"));
        }
        return cell;
    }
    auto cell = grid.dequeueReusableCell(kCardId, indexPath);
    if (auto* card = dynamic_cast<SliderCollectionCell*>(cell.get())) {
        // Cells are reused, so everything the card shows is set on each pass. The genre grid uses
        // none of these three overlays.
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
            kits::imagecache::setImage(*picture, item->image,
                                       platform::UIImage::named("placeholder_portrait"));
            picture->layer()->setCornerRadius(5);
            // The corner radius alone does not cut the image; clipping makes the rounded corners
            // visible.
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
    // Any kind other than the footer is treated as the header.
    auto view = grid.dequeueReusableSupplementaryView(kind, kHeaderId, indexPath);
    if (auto* header = dynamic_cast<ItemTitleHeader*>(view.get())) {
        if (auto* title = header->titleLabel.get()) {
            title->setFont(platform::UIFont::named("HelveticaNeue-Bold", 13)
                               .value_or(platform::UIFont::boldSystemFont(13)));
            title->setText(presenter_->state().input.genreName);
        }
    }
    return view;
}

std::optional<CGSize> ExploreContentViewController::sizeForItem(platform::UICollectionView& grid, IndexPath) {
    const auto& state = presenter_->state();
    if (state.items.empty()) {
        return state.requesting() ? CGSize{0, 0} : grid.bounds().size;
    }
    // The side insets and the two gaps between three columns come off the screen width before it
    // is shared. At a width of 375 that is (375 - 8 - 8 - 20) / 3 = 113, and the card is 113 by
    // 169.5. A change to the insets, spacing or column count has to keep the three cards within
    // one row.
    const double width =
        (screenSize_.size.width - kSectionInset.left - kSectionInset.right - 2 * kItemLineSpacing) / kColumns;
    return CGSize{width, width * 1.5};
}

std::optional<platform::UIEdgeInsets>
ExploreContentViewController::insetForSection(platform::UICollectionView&, int) {
    return kSectionInset;
}

std::optional<platform::CGFloat>
ExploreContentViewController::minimumLineSpacingForSection(platform::UICollectionView&, int) {
    return kItemLineSpacing;
}

std::optional<CGSize> ExploreContentViewController::referenceSizeForHeader(platform::UICollectionView&, int) {
    // Without items the header takes no height, leaving the room to the empty cell, which is as
    // large as the grid.
    return presenter_->state().items.empty() ? CGSize{0, 0} : CGSize{screenSize_.size.width, 50};
}

std::optional<CGSize> ExploreContentViewController::referenceSizeForFooter(platform::UICollectionView&, int) {
    const auto& state = presenter_->state();
    // Covers the first load, when morePages is still false. On a refresh with items on screen this
    // is false too, so the footer goes and the pull control alone shows the loading. While page 2
    // loads, morePages is still true from page 1 and keeps the footer.
    const bool firstPageLoading = state.cursor.nextPage() == 1 && state.requesting() && state.items.empty();
    return state.morePages || firstPageLoading ? CGSize{screenSize_.size.width, 50} : CGSize{0, 0};
}

void ExploreContentViewController::didSelectItem(platform::UICollectionView&, IndexPath indexPath) {
    const HeadlineModel* item = presenter_->item(static_cast<std::size_t>(indexPath.item));
    // A tap on the empty cell ends here.
    if (item == nullptr) {
        return;
    }
    // The pager is held weakly and may be gone; the click is logged either way.
    if (auto* pager = delegate_.get()) {
        pager->didSelectProgram(item->id);
    }
    AnalyticManager::shared().logLibraryProgramClicked(eventValue(item->title), std::to_string(item->id),
                                                       "N/A");
}

void ExploreContentViewController::loadMoreIfNeeded(platform::UIScrollView& scrollView) {
    const auto& state = presenter_->state();
    // One swipe can reach this method several times, at its start, at release and when it comes to
    // rest. Once a request is in flight, the later calls stop here.
    if (state.requesting() || !state.morePages) {
        return;
    }
    // The height still hidden below the visible part. With content 1400 high, a frame of 600 and
    // an offset of 795, 5 points remain and the next page is asked for; at an offset of 700, 100
    // remain and nothing happens. The value turns negative when the grid is pulled past its end or
    // the content is shorter than the frame, which also counts as the end.
    const double remaining =
        scrollView.contentSize().height - scrollView.frame().size.height - scrollView.contentOffset().y;
    if (remaining < 10) {
        presenter_->nearEnd();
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

// Scrolls animated by code end here rather than in the dragging callbacks, so they too can bring
// the next page.
void ExploreContentViewController::scrollViewDidEndScrollingAnimation(platform::UIScrollView& scrollView) {
    loadMoreIfNeeded(scrollView);
}

} // namespace orvo
