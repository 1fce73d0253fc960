// The card list's search pages: a keyword's delayed start, its pages of ten and the paging while
// scrolling.
#include "Analytics/AnalyticManager.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Explore/RectangleMedium/CardListAnswers.hpp"
#include "Classes/UI/Explore/RectangleMedium/RectangleMediumViewController.hpp"
#include "Classes/UI/Player/ProgramVideos/ClipPresenter.hpp"
#include "Classes/UI/Player/ProgramVideos/EpisodePresenter.hpp"
#include "Classes/UI/Player/ProgramVideos/ExtrasPresenter.hpp"
#include "platform/foundation/RunLoop.hpp"

namespace orvo {

using namespace platform;

namespace {

// The page after the last one the presenter has shown.
template <class Presenter> std::int64_t nextPage(const Presenter& presenter) {
    // With page 2 shown this gives 3; asking again before the shown page moves on gives the same
    // number.
    return presenter.state().shown.page + 1;
}

} // namespace

// A page shorter than the requested length ends the list, and a model without data counts as 0
// items, so it ends it too. A full page leaves last false, so a total that is an exact multiple of
// the page length takes one more, empty page to finish.
template <class Model> void RectangleMediumViewController::searchPageShown(const Model& model, bool& last) {
    const auto count = model.data ? model.data->size() : 0;
    last = count < static_cast<std::size_t>(kSearchPageLength);
    reloadTableView();
    refreshContentHeight();
}

void RectangleMediumViewController::showSearchEpisode(const EpisodeModel& model, std::int64_t) {
    searchPageShown(model, episodeLast);
}

void RectangleMediumViewController::showSearchExtras(const ExtrasModel& model, std::int64_t) {
    searchPageShown(model, extrasLast);
}

void RectangleMediumViewController::showSearchClip(const ClipModel& model, std::int64_t) {
    searchPageShown(model, clipsLast);
}

void RectangleMediumViewController::search(const std::string& keyword) {
    // Only a keyword whose delay has run out is compared here; repeating one that is still waiting
    // restarts its delay.
    if (currentKeyword && *currentKeyword == keyword) {
        return;
    }
    // Without a keyword loadMoreIfNeeded does nothing, so scrolling during the delay cannot ask
    // for pages of the old search.
    currentKeyword.reset();
    episodeLast = extrasLast = clipsLast = true;
    // The episode presenter stands for all three in this check, so they have to be created
    // together.
    if (episodePresenter_) {
        episodePresenter_->startOver();
        extrasPresenter_->startOver();
        clipPresenter_->startOver();
    }
    reloadTableView();
    // Dropping the pending timer means that of several keywords typed in quick succession only the
    // last is requested.
    if (searchStart_) {
        searchStart_->invalidate();
    }
    if (episodePresenter_) {
        renewAnswers();
    }
    platform::WeakRef<RectangleMediumViewController> self(this);
    // The keyword is captured by value because the caller's string may be gone when the timer
    // fires, and the list by weak reference because it may be gone too.
    searchStart_ = RunLoop::main().scheduleTimer(kDelayedStep, false, [self, keyword](Timer&) {
        auto* list = self.get();
        if (!list) {
            return;
        }
        list->currentKeyword = keyword;
        list->requestSearchPage(keyword);
    });
}

void RectangleMediumViewController::requestSearchPage(const std::string& keyword) {
    if (!typeCell || !episodePresenter_) {
        return;
    }
    switch (*typeCell) {
    case TypeCell::episode:
        episodePresenter_->searchEpisodeByKeyword(keyword, nextPage(*episodePresenter_), kSearchPageLength);
        return;
    case TypeCell::extras:
        extrasPresenter_->searchExtraByKeyword(keyword, nextPage(*extrasPresenter_), kSearchPageLength);
        return;
    case TypeCell::clip:
        clipPresenter_->searchClipByKeyword(keyword, nextPage(*clipPresenter_), kSearchPageLength);
        return;
    case TypeCell::foto:
        return;
    }
}

void RectangleMediumViewController::loadMoreIfNeeded() {
    if (!currentKeyword || typePage != TypePage::search || isRequesting || currentLast() || !tableView_) {
        return;
    }
    const auto& table = *tableView_;
    // Content 1200 high in a 600 high table scrolled to 595 leaves 5, so the next page is
    // requested. Content shorter than the table gives a negative distance and passes as well.
    if (table.contentSize().height - table.frame().size.height - table.contentOffset().y < 10) {
        requestSearchPage(*currentKeyword);
    }
}

void RectangleMediumViewController::scrollViewWillBeginDragging(UIScrollView&) {
    loadMoreIfNeeded();
}

void RectangleMediumViewController::scrollViewDidEndDragging(UIScrollView&, bool) {
    loadMoreIfNeeded();
}

void RectangleMediumViewController::scrollViewDidEndDecelerating(UIScrollView&) {
    AnalyticManager::shared().logHomepageProgramSeasonListClicked(std::to_string(programId), programTitle,
                                                                  seasonTitle());
    loadMoreIfNeeded();
}

} // namespace orvo
