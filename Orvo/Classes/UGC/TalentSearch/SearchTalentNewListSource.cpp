/*
 * Draws the search's list from the presenter's state and the field's text, both looked up again
 * whenever the list asks, and passes taps on as row numbers. An error notice comes first, then
 * results when the field holds text, then the greeting with the past searches. Section counts,
 * item counts, cells and headers must agree on that choice, or the list would ask for rows that
 * are not there. Sizes and selections go by the type of cell that cellForItem returns. Row buttons
 * carry their row in their tag, and the presenter checks it against its lists before acting.
 */
#include "Classes/UGC/TalentSearch/SearchTalentNewListSource.hpp"

#include "Classes/UGC/TalentSearch/HeaderHistoryTalentSearchNewCollectionViewCell.hpp"
#include "Classes/UGC/TalentSearch/HistoryTalentSearchNewCollectionViewCell.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewPresenter.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "ScreenKit/Cells/EmptyTalentSearchNewCollectionViewCell.hpp"
#include "ScreenKit/Cells/UserTalentSearchNewCollectionViewCell.hpp"
#include "ScreenKit/Cells/VideoTalentSearchNewCollectionViewCell.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <limits>
#include <utility>

namespace orvo {

using platform::CGSize;
using platform::IndexPath;
using platform::UIColor;
using Flow = platform::UICollectionViewFlowLayout;

namespace {

// Serves as both the nib's name and the reuse identifier, so attach and
// viewForSupplementaryElement have to share it.
const char* const kLoadingFooter = "LoadingCollectionReusableView";
const char* const kErrorTitle = "Ooops, something went wrong";
const char* const kGreetingTitle = "Hi, let us help you find what\nyou\u2019re looking for!";
const char* const kGreetingDetail = "input your keywords to find videos and users";
const char* const kNoResultTitle = "Results Not Found";
const char* const kNoResultDetail = "Try different keywords or remove search filters";
// Added to the row to make a follow button's tag: row 3 gets tag 103, and followRow turns 103 back
// into 3. A view's default tag of 0 is thus never taken for row 0.
constexpr int kFollowTagBase = 100;

// The row of a follow button's creator; past the end for a button without one.
std::size_t followRow(const platform::UIButton* sender) {
    // The largest size_t lies past the end of the creators' list, so the presenter's range check
    // drops the tap; a signed-out user still gets the sign-in prompt, which is decided before the
    // range.
    if (!sender || sender->tag() < kFollowTagBase)
        return std::numeric_limits<std::size_t>::max();
    return static_cast<std::size_t>(sender->tag() - kFollowTagBase);
}

double searchScreenWidth() {
    return platform::UIScreen::main().bounds().size.width;
}

} // namespace

SearchTalentNewListSource::SearchTalentNewListSource(std::weak_ptr<SearchTalentNewPresenter> presenter,
                                                     std::function<std::string()> fieldText)
    : presenter_(std::move(presenter)), fieldText_(std::move(fieldText)) {}

// Hands out a reference into the presenter, not a copy, and does not keep the presenter alive. Use
// it within the current callback and do not store it.
const SearchTalentNewState& SearchTalentNewListSource::shown() const {
    if (auto presenter = presenter_.lock())
        return presenter->state();
    return fresh_;
}

// Asks the field anew on each call, so the list has to be reloaded once the text changes between
// empty and filled. A single blank counts as text; a missing fieldText_ counts as an empty field.
bool SearchTalentNewListSource::hasText() const {
    return fieldText_ && !fieldText_().empty();
}

// The identifiers are registered before the data source is set, because dequeuing a cell or view
// needs its identifier to be known.
void SearchTalentNewListSource::attach(platform::UICollectionView& list) {
    list.registerSupplementaryClass<HeaderHistoryTalentSearchNewCollectionViewCell>(
        Flow::elementKindSectionHeader, HeaderHistoryTalentSearchNewCollectionViewCell::reuseIdentifier);
    list.registerClass<EmptyTalentSearchNewCollectionViewCell>(
        EmptyTalentSearchNewCollectionViewCell::reuseIdentifier);
    list.registerClass<HistoryTalentSearchNewCollectionViewCell>(
        HistoryTalentSearchNewCollectionViewCell::reuseIdentifier);
    list.registerClass<VideoTalentSearchNewCollectionViewCell>(
        VideoTalentSearchNewCollectionViewCell::reuseIdentifier);
    list.registerClass<UserTalentSearchNewCollectionViewCell>(
        UserTalentSearchNewCollectionViewCell::reuseIdentifier);
    list.registerSupplementaryNib(platform::UINib(kLoadingFooter), Flow::elementKindSectionFooter,
                                  kLoadingFooter);
    list.setDelegate(this);
    list.setDataSource(this);
}

// The footer is known only once the list has asked for one, and it is held weakly, so both it and
// its indicator may be absent here.
void SearchTalentNewListSource::stopFooterSpinner() {
    if (auto* footer = loadingView_.get(); footer && footer->loadingIndicatorView.get()) {
        footer->loadingIndicatorView.get()->stopAnimating();
        footer->loadingIndicatorView.get()->setHidden(true);
    }
}

// Follow, unfollow and the history's delete buttons.

void SearchTalentNewListSource::followBtnDidPressed(platform::UIButton* sender) {
    if (auto presenter = presenter_.lock())
        presenter->followTapped(followRow(sender), ProfileStore::isSignedIn());
}

void SearchTalentNewListSource::UnfollowBtnDidPressed(platform::UIButton* sender) {
    if (auto presenter = presenter_.lock())
        presenter->unfollowTapped(followRow(sender), ProfileStore::isSignedIn());
}

// The tag is the plain history row, without kFollowTagBase. A negative tag is turned away before
// the cast, which would make a huge row of it.
void SearchTalentNewListSource::deleteBtnHistory(platform::UIButton* sender) {
    if (auto presenter = presenter_.lock(); presenter && sender && sender->tag() >= 0)
        presenter->historyDeleted(static_cast<std::size_t>(sender->tag()));
}

// Three past searches give two sections: the greeting alone in section 0 and three rows in section
// 1. Without past searches only the greeting's section is left, and errors and results also use a
// single section.
int SearchTalentNewListSource::numberOfSections(platform::UICollectionView&) {
    const auto& state = shown();
    if (state.content(hasText()) != SearchTalentNewContent::history)
        return 1;
    return state.listHistory.empty() ? 1 : 2;
}

int SearchTalentNewListSource::numberOfItems(platform::UICollectionView&, int section) {
    const auto& state = shown();
    switch (state.content(hasText())) {
    case SearchTalentNewContent::error:
        return 1;
    case SearchTalentNewContent::results:
        // An empty result still counts as one item, which cellForItem fills with the no-result
        // notice.
        return state.resultCount() == 0 ? 1 : static_cast<int>(state.resultCount());
    case SearchTalentNewContent::history:
        break;
    }
    return section == 0 ? 1 : static_cast<int>(state.listHistory.size());
}

std::shared_ptr<platform::UICollectionViewCell>
SearchTalentNewListSource::cellForItem(platform::UICollectionView& list, IndexPath indexPath) {
    const auto& state = shown();
    // Shared by the error, no-result and greeting notices, which differ only in their two texts.
    const auto message = [&](const std::string& title, const std::string& detail) {
        auto cell =
            list.dequeueReusableCell(EmptyTalentSearchNewCollectionViewCell::reuseIdentifier, indexPath);
        if (auto* empty = dynamic_cast<EmptyTalentSearchNewCollectionViewCell*>(cell.get()))
            empty->showMessage(title, detail);
        return cell;
    };
    // Checked before the text and the lists, so an error hides rows that are still in the state.
    // An empty message counts as an error too, since only the presence of the value is tested.
    if (state.errorMessage)
        return message(kErrorTitle, *state.errorMessage);
    const auto row = static_cast<std::size_t>(indexPath.item);
    if (hasText()) {
        // The range check also brings up the no-result notice: with an empty list, row 0 is
        // already past the end and falls through to the message below.
        if (state.isVideos && row < state.listVideo.size()) {
            auto cell =
                list.dequeueReusableCell(VideoTalentSearchNewCollectionViewCell::reuseIdentifier, indexPath);
            if (auto* video = dynamic_cast<VideoTalentSearchNewCollectionViewCell*>(cell.get()))
                video->showVideo(state.listVideo[row], false);
            return cell;
        }
        if (!state.isVideos && row < state.listUser.size()) {
            auto cell =
                list.dequeueReusableCell(UserTalentSearchNewCollectionViewCell::reuseIdentifier, indexPath);
            auto* user = dynamic_cast<UserTalentSearchNewCollectionViewCell*>(cell.get());
            auto* button = user ? user->followBtn.get() : nullptr;
            if (button) {
                user->showUser(state.listUser[row]);
                button->setTag(static_cast<int>(row) + kFollowTagBase);
                // Cells are reused, so the button may still carry the action of an earlier row.
                // Without this removal one tap could both follow and unfollow.
                button->removeTarget(this);
                // A creator whose `following` is missing is treated as not followed and gets the
                // follow action.
                if (state.listUser[row].following.value_or(false))
                    button->addTarget(this, &SearchTalentNewListSource::UnfollowBtnDidPressed,
                                      platform::touchUpInside);
                else
                    button->addTarget(this, &SearchTalentNewListSource::followBtnDidPressed,
                                      platform::touchUpInside);
            }
            return cell;
        }
        return message(kNoResultTitle, kNoResultDetail);
    }
    // Section 0 is the greeting. A history row past the end falls back to the same notice instead
    // of reading outside the list.
    if (indexPath.section == 0 || row >= state.listHistory.size())
        return message(kGreetingTitle, kGreetingDetail);
    auto cell =
        list.dequeueReusableCell(HistoryTalentSearchNewCollectionViewCell::reuseIdentifier, indexPath);
    if (auto* history = dynamic_cast<HistoryTalentSearchNewCollectionViewCell*>(cell.get())) {
        history->showEntry(state.listHistory[row], static_cast<int>(row));
        // Clears what a reused cell's button carries before the delete action is added again.
        history->deleteBtn->removeTarget(this);
        history->deleteBtn->addTarget(this, &SearchTalentNewListSource::deleteBtnHistory,
                                      platform::touchUpInside);
    }
    return cell;
}

std::shared_ptr<platform::UICollectionReusableView>
SearchTalentNewListSource::viewForSupplementaryElement(platform::UICollectionView& list,
                                                       const std::string& kind, IndexPath indexPath) {
    const auto& state = shown();
    if (kind == Flow::elementKindSectionFooter) {
        auto view = list.dequeueReusableSupplementaryView(kind, kLoadingFooter, indexPath);
        if (auto* footer = dynamic_cast<LoadingCollectionReusableView*>(view.get())) {
            // Kept so that stopFooterSpinner can reach the footer later, outside a list callback.
            loadingView_ = footer;
            footer->setBackgroundColor(UIColor::clear());
            if (auto* indicator = footer->loadingIndicatorView.get()) {
                indicator->setHidesWhenStopped(true);
                // On page 1 of 3 the indicator spins; on page 3 of 3, or with no pages at all, it
                // stops and, by the setting above, hides.
                state.currentPage < state.totalPage ? indicator->startAnimating()
                                                    : indicator->stopAnimating();
            }
        }
        return view;
    }
    // Any kind other than the footer is treated as the header.
    auto view = list.dequeueReusableSupplementaryView(
        kind, HeaderHistoryTalentSearchNewCollectionViewCell::reuseIdentifier, indexPath);
    // The title's condition matches the one in referenceSizeForHeader. Change both together, or a
    // title would be given no height or an empty header would take up 44 points.
    if (auto* header = dynamic_cast<HeaderHistoryTalentSearchNewCollectionViewCell*>(view.get()))
        header->showHeader(indexPath.section == 1 && !state.errorMessage && !hasText() &&
                                   !state.listHistory.empty()
                               ? "History"
                               : "");
    return view;
}

// Builds the cell through cellForItem and sizes it by its type, so the height follows the same
// choice as the content. A new kind of cell needs a branch here, or it gets a size of zero.
std::optional<CGSize> SearchTalentNewListSource::sizeForItem(platform::UICollectionView& list,
                                                             IndexPath indexPath) {
    const double width = searchScreenWidth();
    auto cell = cellForItem(list, indexPath);
    if (dynamic_cast<EmptyTalentSearchNewCollectionViewCell*>(cell.get()))
        return CGSize{width, 160};
    if (dynamic_cast<HistoryTalentSearchNewCollectionViewCell*>(cell.get()))
        return CGSize{width, 44};
    if (dynamic_cast<VideoTalentSearchNewCollectionViewCell*>(cell.get())) {
        // Two columns share the width left after the 15-point insets on both sides and the
        // 15-point gap between them, 45 in all. A width of 375 gives columns of 165, and the 161
        // to 300 proportion makes them about 307 high.
        const double column = (width - 45) * 0.5;
        return CGSize{column, column / 161 * 300};
    }
    if (dynamic_cast<UserTalentSearchNewCollectionViewCell*>(cell.get()))
        return CGSize{width, 76};
    return CGSize{0, 0};
}

std::optional<platform::UIEdgeInsets> SearchTalentNewListSource::insetForSection(platform::UICollectionView&,
                                                                                 int) {
    const auto& state = shown();
    if (hasText() && !state.listVideo.empty())
        return platform::UIEdgeInsets{15, 15, 15, 15};
    return platform::UIEdgeInsets{0, 0, 15, 0};
}

std::optional<platform::CGFloat>
SearchTalentNewListSource::minimumLineSpacingForSection(platform::UICollectionView&, int) {
    const auto& state = shown();
    return hasText() && !state.listVideo.empty() ? 15 : 0;
}

std::optional<platform::CGFloat>
SearchTalentNewListSource::minimumInteritemSpacingForSection(platform::UICollectionView&, int) {
    const auto& state = shown();
    return hasText() && !state.listVideo.empty() ? 15 : 0;
}

std::optional<CGSize> SearchTalentNewListSource::referenceSizeForHeader(platform::UICollectionView&,
                                                                        int section) {
    const auto& state = shown();
    if (section == 1 && !state.errorMessage && !hasText() && !state.listHistory.empty())
        return CGSize{searchScreenWidth(), 44};
    return CGSize{0, 0};
}

std::optional<CGSize> SearchTalentNewListSource::referenceSizeForFooter(platform::UICollectionView& list,
                                                                        int) {
    const auto& state = shown();
    if (state.isRequestLoadMore)
        return CGSize{0, 0};
    return CGSize{list.bounds().size.width, 55};
}

// Drives the paging: each row that comes into view is reported, and the presenter's rowShown
// decides whether it is the last one and more should be loaded.
void SearchTalentNewListSource::willDisplayCell(platform::UICollectionView&, platform::UICollectionViewCell&,
                                                IndexPath indexPath) {
    if (auto presenter = presenter_.lock(); presenter && indexPath.item >= 0)
        presenter->rowShown(static_cast<std::size_t>(indexPath.item));
}

// Looks up the cell for the path again and lets its type say what was tapped. The error, greeting
// and no-result notices match no branch, so tapping them does nothing.
void SearchTalentNewListSource::didSelectItem(platform::UICollectionView& list, IndexPath indexPath) {
    auto presenter = presenter_.lock();
    if (!presenter || indexPath.item < 0)
        return;
    auto cell = cellForItem(list, indexPath);
    const auto row = static_cast<std::size_t>(indexPath.item);
    if (dynamic_cast<VideoTalentSearchNewCollectionViewCell*>(cell.get()))
        presenter->videoTapped(row);
    else if (dynamic_cast<HistoryTalentSearchNewCollectionViewCell*>(cell.get()))
        presenter->historyTapped(row);
    else if (dynamic_cast<UserTalentSearchNewCollectionViewCell*>(cell.get()))
        presenter->userTapped(row);
}

} // namespace orvo
