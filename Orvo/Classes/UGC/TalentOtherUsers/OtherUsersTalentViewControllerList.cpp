// The tabs' list of a creator's profile: its cells and sizes, the answers that fill it, and paging.
#include "Classes/UGC/TalentOtherUsers/OtherUsersCompetitionCollectionViewCell.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentPresenter.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentViewController.hpp"
#include "ScreenKit/Cells/EmptyTalentSearchNewCollectionViewCell.hpp"
#include "ScreenKit/Cells/UsersTalentNewVideoCollectionViewCell.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"

#include <algorithm>
#include <string>

namespace orvo {

namespace {

// Height of the full-width cell that carries an error or an empty-list message, used for its
// starting frame and again in sizeForItem.
constexpr double kMessageHeight = 160;
constexpr double kCompetitionsHeaderHeight = 45;
// Seconds, as passed to asyncAfter in holdLoadMore.
constexpr double kLoadMoreHold = 0.5;
using Tab = OtherUsersTalentState::Tab;

// Width of one video in the two-column grid: 45 is the left inset, the gap between columns and the
// right inset, 15 each. A 375-point screen gives (375 - 45) / 2 = 165. insetForSection and
// minimumInteritemSpacingForSection return those 15s, so change them together with this sum.
double videoTileWidth(double screenWidth) {
    return (screenWidth - 45) / 2;
}

template <class Cell>
void registerProfileCell(platform::UICollectionView& list, double width, double height) {
    // The factory runs later, when the list needs a new cell, so it captures the size by value.
    list.registerCell(
        [width, height] {
            return std::make_shared<Cell>(platform::CGRect{0, 0, width, height});
        },
        Cell::reuseIdentifier);
}

// The caller's holder owns the dequeued cell; the returned reference is the same object with its
// concrete type, and stays valid while something still owns the cell.
template <class Cell>
Cell& dequeueProfileCell(platform::UICollectionView& list, platform::IndexPath indexPath,
                         std::shared_ptr<platform::UICollectionViewCell>& holder) {
    holder = list.dequeueReusableCell(Cell::reuseIdentifier, indexPath);
    // A reference cast throws std::bad_cast if the identifier was registered with a different
    // class, so it can't yield a null cell.
    return dynamic_cast<Cell&>(*holder);
}

} // namespace

// Builds the list and its spinners. The list starts with zero height and needs a frame from a
// later layout. activityIndicatorView must exist before this runs, because it is added here, after
// the list, so that it draws above it.
void OtherUsersTalentViewController::setupCollectionView() {
    const double width = view()->bounds().size.width;
    auto layout = std::make_shared<platform::UICollectionViewFlowLayout>();
    layout->scrollDirection = platform::UICollectionViewScrollDirection::vertical;
    collectionView = std::make_shared<platform::UICollectionView>(platform::CGRect{0, 0, width, 0}, layout);
    collectionView->setAccessibilityIdentifier("creator.list");
    collectionView->setBackgroundColor(platform::UIColor::clear());
    collectionView->setAlwaysBounceVertical(true);
    const double tile = videoTileWidth(width);
    registerProfileCell<EmptyTalentSearchNewCollectionViewCell>(*collectionView, width, kMessageHeight);
    // Videos keep a 161 to 300 shape: a 165-point tile is about 307 points high. sizeForItem
    // repeats this formula, so the two have to change together.
    registerProfileCell<UsersTalentNewVideoCollectionViewCell>(*collectionView, tile, tile / 161 * 300);
    registerProfileCell<OtherUsersCompetitionHeaderCollectionViewCell>(*collectionView, width,
                                                                       kCompetitionsHeaderHeight);
    // The 30 is just a starting height; sizeForItem measures the real one from each title.
    registerProfileCell<OtherUsersCompetitionCollectionViewCell>(*collectionView, width - 10, 30);
    collectionView->setDataSource(this);
    collectionView->setDelegate(this);
    view()->addSubview(collectionView);
    view()->addSubview(activityIndicatorView);
    loadMoreIndicatorView = std::make_shared<platform::UIActivityIndicatorView>();
    loadMoreIndicatorView->setAccessibilityIdentifier("creator.loadingMore");
    loadMoreIndicatorView->setHidesWhenStopped(true);
    view()->addSubview(loadMoreIndicatorView);
}

// Measures a title by laying it out in a temporary label with the cell's own font constants. If
// the cell's font or side margins change without this method, titles get cut off or leave gaps.
double OtherUsersTalentViewController::competitionTitleHeight(const std::string& title, double screenWidth) {
    platform::UILabel label;
    // Zero means no limit on lines, so a long title wraps instead of being truncated to one line.
    label.setNumberOfLines(0);
    label.setLineBreakMode(platform::NSLineBreakMode::byWordWrapping);
    label.setFont(
        platform::UIFont::named(OtherUsersCompetitionCollectionViewCell::kTitleFont,
                                OtherUsersCompetitionCollectionViewCell::kTitleSize)
            .value_or(platform::UIFont::boldSystemFont(OtherUsersCompetitionCollectionViewCell::kTitleSize)));
    label.setText(title);
    // The cell is 10 points narrower than the screen and the text 30, which leaves 20 for margins
    // inside the cell. The height of 1e6 is in effect unlimited, so the width alone decides the
    // wrapping.
    return label.sizeThatFits({screenWidth - 30, 1e6}).height;
}

void OtherUsersTalentViewController::reloadList() {
    collectionView->reloadData();
    // reloadData defers the layout; forcing it here has the new cells in place when this method
    // returns.
    collectionView->layoutIfNeeded();
}

// Swaps the list for the spinner while loading and back afterwards. The finishing branch also ends
// a pull-to-refresh, so a load started by a pull has to end with a call with false.
void OtherUsersTalentViewController::drawListLoading(bool isLoading) {
    if (isLoading) {
        activityIndicatorView->startAnimating();
        collectionView->setHidden(true);
        return;
    }
    activityIndicatorView->stopAnimating();
    collectionView->setHidden(false);
    endRefreshing();
}

void OtherUsersTalentViewController::drawLoadMore(bool isLoading) {
    isLoading ? loadMoreIndicatorView->startAnimating() : loadMoreIndicatorView->stopAnimating();
}

// The state argument is unused: reloading makes the data source methods read shown(), which must
// already return the new state when this is called.
void OtherUsersTalentViewController::drawList(const OtherUsersTalentState&, bool toTop) {
    if (toTop) {
        // The jump comes before the reload and without animation, so the new content is laid out
        // from its top rather than at the old offset.
        collectionView->setContentOffset({0, 0}, false);
    }
    reloadList();
}

void OtherUsersTalentViewController::holdLoadMore() {
    // The timer may fire after the page is gone. A weak reference neither keeps the page alive nor
    // dangles, and the presenter is checked separately because it can be unset while the page
    // lives.
    platform::WeakRef<OtherUsersTalentViewController> self = this;
    platform::RunLoop::main().asyncAfter(kLoadMoreHold, [self] {
        auto* page = self.get();
        if (page && page->presenter) {
            page->presenter->loadMoreHoldEnded();
        }
    });
}

int OtherUsersTalentViewController::numberOfSections(platform::UICollectionView&) {
    const auto& state = shown();
    // The conditional binds looser than ||, so this reads (error or videos) ? 1 : 2. Competitions
    // take two sections: the header and the list.
    return state.errorMessage || state.selectedTab == Tab::videos ? 1 : 2;
}

// An empty list still counts one item, which cellForItem fills with a message. Three competitions
// give 1 item in section 0 and 3 in section 1; none give 1 and 1.
int OtherUsersTalentViewController::numberOfItems(platform::UICollectionView&, int section) {
    const auto& state = shown();
    if (state.errorMessage) {
        return 1;
    }
    if (state.selectedTab == Tab::videos) {
        return std::max(1, static_cast<int>(state.videos.size()));
    }
    return section == 0 ? 1 : std::max(1, static_cast<int>(state.competitions.size()));
}

// Tests the error first, then the tab, then emptiness, as numberOfItems and sizeForItem do. The
// three must agree: a row counted for a message but treated here as data would make at() throw.
std::shared_ptr<platform::UICollectionViewCell>
OtherUsersTalentViewController::cellForItem(platform::UICollectionView& list, platform::IndexPath indexPath) {
    // The message lambda and the dequeue helper both fill this one pointer, so each branch returns
    // the cell it has just dequeued.
    std::shared_ptr<platform::UICollectionViewCell> holder;
    auto message = [&](const std::string& title, const std::string& detail) {
        dequeueProfileCell<EmptyTalentSearchNewCollectionViewCell>(list, indexPath, holder)
            .showMessage(title, detail);
        return holder;
    };
    const auto& state = shown();
    if (state.errorMessage) {
        return message("Ooops, something went wrong", *state.errorMessage);
    }
    const auto row = static_cast<std::size_t>(indexPath.item);
    if (state.selectedTab == Tab::videos) {
        if (state.videos.empty()) {
            return message("No Videos", "");
        }
        const auto& video = state.videos.at(row);
        auto& cell = dequeueProfileCell<UsersTalentNewVideoCollectionViewCell>(list, indexPath, holder);
        // A corner radius alone doesn't cut the image; clipping to bounds makes the rounded
        // corners visible.
        cell.videoImage->layer()->setCornerRadius(10);
        cell.videoImage->setClipsToBounds(true);
        cell.UserNameLabel->setText(video.author.displayName);
        cell.titleNameLabel->setText(video.title);
        cell.totalViewLabel->setText(video.views);
        kits::imagecache::setImage(*cell.videoImage, video.thumbnail,
                                   platform::UIImage::named("placeholder_landscape"));
        return holder;
    }
    if (indexPath.section == 0) {
        dequeueProfileCell<OtherUsersCompetitionHeaderCollectionViewCell>(list, indexPath, holder);
        return holder;
    }
    if (state.competitions.empty()) {
        return message("No Competitions", "");
    }
    auto& cell = dequeueProfileCell<OtherUsersCompetitionCollectionViewCell>(list, indexPath, holder);
    cell.competitionTitleLabel->setText(state.competitions.at(row).title);
    return holder;
}

// Follows the same cases as cellForItem, so that a message, a video, the header and a competition
// each get the size meant for them.
std::optional<platform::CGSize> OtherUsersTalentViewController::sizeForItem(platform::UICollectionView&,
                                                                            platform::IndexPath indexPath) {
    const double width = view()->bounds().size.width;
    const auto row = static_cast<std::size_t>(indexPath.item);
    const auto& state = shown();
    // Section 0 of the competitions tab is left out of this test, since the header keeps its own
    // height even when there are no competitions.
    if (state.errorMessage || (state.selectedTab == Tab::videos && state.videos.empty()) ||
        (state.selectedTab == Tab::competitions && indexPath.section == 1 && state.competitions.empty())) {
        return platform::CGSize{width, kMessageHeight};
    }
    if (state.selectedTab == Tab::videos) {
        const double tile = videoTileWidth(width);
        return platform::CGSize{tile, tile / 161 * 300};
    }
    if (indexPath.section == 0) {
        return platform::CGSize{width, kCompetitionsHeaderHeight};
    }
    // The title's measured height plus 10 points of vertical room: a title measuring 40 gives a
    // cell of 50.
    return platform::CGSize{width - 10, competitionTitleHeight(state.competitions.at(row).title, width) + 10};
}

// Order is top, left, bottom, right. The side insets of 15 are part of the 45 in videoTileWidth.
std::optional<platform::UIEdgeInsets>
OtherUsersTalentViewController::insetForSection(platform::UICollectionView&, int) {
    return shown().selectedTab == Tab::videos ? platform::UIEdgeInsets{10, 15, 20, 15}
                                              : platform::UIEdgeInsets{0, 0, 0, 0};
}

std::optional<platform::CGFloat>
OtherUsersTalentViewController::minimumLineSpacingForSection(platform::UICollectionView&, int) {
    return shown().selectedTab == Tab::videos ? 15 : 0;
}

// At 375 points the row has 345 between the insets, exactly 165 + 15 + 165. A larger gap here
// would leave room for just one video per row.
std::optional<platform::CGFloat>
OtherUsersTalentViewController::minimumInteritemSpacingForSection(platform::UICollectionView&, int) {
    return shown().selectedTab == Tab::videos ? 15 : 0;
}

// The next page is asked for once the second-to-last item is on screen. The last visible item
// counts, not only the one being displayed: in the two-column grid the last two videos share a
// row, so the second-to-last is never the last one visible on its own.
void OtherUsersTalentViewController::willDisplayCell(platform::UICollectionView& list,
                                                     platform::UICollectionViewCell&,
                                                     platform::IndexPath indexPath) {
    auto visible = list.indexPathsForVisibleItems();
    // The list gives the visible paths in no set order, so they are sorted before the last is
    // taken.
    std::sort(visible.begin(), visible.end());
    const int lastRow = visible.empty() ? 0 : visible.back().item;
    if (presenter) {
        presenter->rowsShown(indexPath.section, lastRow);
    }
}

// The message and header items can be tapped too, so the presenter may be given item 0 while the
// list is empty.
void OtherUsersTalentViewController::didSelectItem(platform::UICollectionView&,
                                                   platform::IndexPath indexPath) {
    if (presenter) {
        presenter->itemTapped(indexPath.section, static_cast<std::size_t>(indexPath.item));
    }
}

// Pulling down past the top makes the offset negative. This runs many times during one drag, and
// the isRefreshing test keeps a single pull from starting several refreshes.
void OtherUsersTalentViewController::scrollViewDidScroll(platform::UIScrollView& scrollView) {
    const auto& control = refreshControl();
    if (scrollView.contentOffset().y < -kPullToRefresh && !control->isRefreshing()) {
        control->beginRefreshing();
        // beginRefreshing only changes the control's state and sends no event, so the action has
        // to be sent by hand for the reload to start.
        control->sendActions(platform::valueChanged);
    }
}

} // namespace orvo
