/*
 * Drives a competition's detail page: it starts the requests, folds their answers into state_ and
 * has the view redraw from it. A page opened by id asks for detail, videos and leaderboard
 * together. A page opened from a list's record loads pinned videos first and then appends the
 * ordinary pages behind them. Joining and uploading run through state_.join, whose steps decide
 * what is drawn. The view, interactor and router may each be absent, so they are tested before
 * use.
 */
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailPresenter.hpp"

#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailRouter.hpp"
#include "platform/foundation/RunLoop.hpp"

#include <cstdio>
#include <utility>

namespace orvo {

void TalentComDetailPresenter::loadData() {
    state_.isLoading = true;
    if (auto* page = view.get())
        page->drawLoading(state_);
    if (!interactor)
        return;
    // The id wins when both an id and a record are set.
    if (competitionId) {
        interactor->getCompetitionDetail(*competitionId);
        interactor->getVideos(*competitionId, 0, kVideoPageLength, false);
        interactor->getLeaderboard(*competitionId);
    } else if (competition) {
        interactor->getCompetitionDetail(competition->id);
        // The first ordinary page is not requested here: pinnedVideosAnswered does that after
        // storing the pinned ones, which keeps them at the front.
        interactor->getPinnedVideos(competition->id);
        if (competition->leaderboard)
            interactor->getLeaderboard(competition->id);
    }
}

void TalentComDetailPresenter::selectTab(int tag) {
    if (tag < 0 || tag > 2)
        return;
    state_.selectedTab = tag;
    if (auto* page = view.get())
        page->drawTab(state_);
}

// Only a page built from a list's record asks for further pages, one at a time.
void TalentComDetailPresenter::pulledPastEnd(double pull) {
    // A next page must exist: at page 1 of 3 a pull asks for page 2, at page 3 of 3 for nothing.
    if (pull < kLoadMorePull || state_.isLoadingMore || state_.isPagingPaused || state_.videos.empty() ||
        state_.currentPage >= state_.totalPage || !competition)
        return;
    // Set before the request, so further pulls are refused until morePageAnswered clears it.
    state_.isLoadingMore = true;
    if (auto* page = view.get())
        page->drawLoading(state_);
    if (interactor)
        interactor->getVideos(competition->id, state_.currentPage + 1, kVideoPageLength, true);
}

void TalentComDetailPresenter::joinTapped() {
    const auto id = state_.shownCompetitionId();
    if (id && interactor)
        interactor->joinCompetition(*id);
}

void TalentComDetailPresenter::uploadConfirmed(const platform::URL& file, const std::string& videoTitle) {
    // The join state takes the file and gives back the competition's id; without an id nothing is
    // registered.
    const auto id = state_.join.uploadConfirmed(file);
    if (id && interactor)
        interactor->postUploadData(*id, videoTitle);
}

void TalentComDetailPresenter::openVideo(std::size_t index) {
    if (index >= state_.videos.size() || !router)
        return;
    // The feed gets the whole list, with the tapped video's id and position to open at.
    router->pushVideoFeed(state_.videos, state_.videos[index].videoID, static_cast<std::int64_t>(index));
}

void TalentComDetailPresenter::loadingEnded() {
    state_.isLoading = false;
    if (auto* page = view.get())
        page->drawLoading(state_);
}

// Loading ends even for an empty message, but the grid is then left as it was. With a message the
// error tile covers the videos, which stay in state_.
void TalentComDetailPresenter::failed(const std::string& message) {
    loadingEnded();
    if (message.empty())
        return;
    state_.gridError = message;
    drawVideos();
}

void TalentComDetailPresenter::drawVideos() {
    if (auto* page = view.get())
        page->drawVideos(state_);
}

void TalentComDetailPresenter::detailAnswered(ApiOutcome<TalentComDetailEntity> outcome) {
    auto* answer = outcome.model();
    if (!answer) {
        failed(outcome.failure()->message);
        return;
    }
    state_.detail = LoadState<TalentComDetailEntityModel>::loaded(std::move(answer->data));
    loadingEnded();
    // The answer's data has been moved from, so the view must be given the stored copy.
    const auto& detail = *state_.detail.value();
    if (auto* page = view.get())
        page->drawDetail(detail);
    // A page opened from a record made this choice in loadData, from the record's own flag.
    if (competitionId && detail.isLeaderboard && interactor)
        interactor->getLeaderboard(*competitionId);
}

// A list answer that is not a 200 empties the list: 404 says "No Videos", another code shows its
// message in the error cell, no status an empty one.
void TalentComDetailPresenter::emptyVideos(const std::optional<StatusModel>& status) {
    // An empty text still counts as an error, so the grid shows its error title with nothing
    // below; a reset shows "No Videos".
    if (!status)
        state_.gridError = "";
    else if (status->code == 404)
        state_.gridError.reset();
    else
        state_.gridError = status->messageClient;
    state_.videos.clear();
}

// Adds to the end of the list; a caller that wants a replacement must clear the videos first.
void TalentComDetailPresenter::appendPage(VideoTalentEntity answer) {
    state_.gridError.reset();
    for (auto& video : answer.data.value_or(std::vector<VideoTalentEntityModel>{}))
        state_.videos.push_back(std::move(video));
    const auto* paging = answer.meta ? &answer.meta->pagination : nullptr;
    // Without a paging block this becomes page 1 of 0, which stops pulledPastEnd from asking for
    // more.
    state_.currentPage = paging ? paging->currentPage : 1;
    state_.perPage = paging ? paging->perPage : 0;
    state_.totalPage = paging ? paging->totalPage : 0;
}

void TalentComDetailPresenter::pinnedVideosAnswered(ApiOutcome<PinnedVideoTalentEntity> outcome) {
    auto* answer = outcome.model();
    if (!answer) {
        failed(outcome.failure()->message);
        return;
    }
    loadingEnded();
    if (answer->status && answer->status->code == 200) {
        state_.gridError.reset();
        // Assigned rather than appended, so a reload does not repeat the videos already listed.
        state_.videos = answer->data.value_or(std::vector<VideoTalentEntityModel>{});
    } else {
        emptyVideos(answer->status);
    }
    drawVideos();
    // Asked after a refused pinned answer too, but not after a failed request, which has returned
    // above.
    if (interactor && competition)
        interactor->getVideos(competition->id, 1, kVideoPageLength, false);
}

void TalentComDetailPresenter::videosAnswered(bool isLoadMore, ApiOutcome<VideoTalentEntity> outcome) {
    if (isLoadMore) {
        morePageAnswered(std::move(outcome));
        return;
    }
    auto* answer = outcome.model();
    if (!answer) {
        failed(outcome.failure()->message);
        return;
    }
    loadingEnded();
    firstPageAnswered(std::move(*answer));
}

void TalentComDetailPresenter::firstPageAnswered(VideoTalentEntity answer) {
    if (!answer.status || answer.status->code != 200) {
        emptyVideos(answer.status);
        // Page 1 of 0 leaves no further page to pull for.
        state_.currentPage = 1;
        state_.perPage = 0;
        state_.totalPage = 0;
        drawVideos();
        return;
    }
    if (!competition)
        state_.videos.clear(); // a page built from an id has no pinned videos: a refresh replaces the list
    appendPage(std::move(answer));
    // Holds off pulls for kPagingPause after a first page, so the pull that is still settling does
    // not ask for page 2 at once.
    state_.isPagingPaused = true;
    drawVideos();
    // The page may be closed before the pause ends, so the timer holds a weak reference and does
    // nothing once the presenter is gone.
    platform::WeakRef<TalentComDetailPresenter> self(this);
    platform::RunLoop::main().asyncAfter(kPagingPause, [self] {
        if (auto* presenter = self.get())
            presenter->state_.isPagingPaused = false;
    });
}

void TalentComDetailPresenter::morePageAnswered(ApiOutcome<VideoTalentEntity> outcome) {
    // Cleared before the outcome is examined; otherwise one failed page would block all later
    // ones.
    state_.isLoadingMore = false;
    if (auto* page = view.get())
        page->drawLoading(state_);
    auto* answer = outcome.model();
    if (!answer) {
        std::printf("message load more %s\n", outcome.failure()->message.c_str());
        return;
    }
    // On another status the videos and currentPage stay unchanged, so the next pull asks for the
    // same page again.
    if (answer->status && answer->status->code == 200)
        appendPage(std::move(*answer));
    drawVideos();
}

// A leaderboard that does not decode is dropped.
void TalentComDetailPresenter::leaderboardAnswered(ApiOutcome<TalentLeaderEntity> outcome) {
    if (auto* answer = outcome.model()) {
        state_.contestants = std::move(answer->data);
        if (auto* page = view.get())
            page->drawLeaderboard(state_);
    } else if (outcome.failure()->kind != ApiFailure::Kind::decode) {
        failed(outcome.failure()->message);
    }
}

void TalentComDetailPresenter::joinAnswered(std::int64_t id, ApiOutcome<JoinCompetitionModel> outcome) {
    const auto step = state_.join.joinAnswered(id, outcome);
    if (step.kind == CompetitionJoin::Step::Kind::failed) {
        failed(step.message);
        return;
    }
    // Nothing to show for this answer, so the loading state is left alone too.
    if (step.kind == CompetitionJoin::Step::Kind::none)
        return;
    loadingEnded();
    if (auto* page = view.get())
        page->drawJoinStep(step);
}

// Only an accepted registration that names the new video uploads; otherwise the service's message
// shows in the grid's error cell.
void TalentComDetailPresenter::uploadDataAnswered(ApiOutcome<CategoryTalentPostEntity> outcome) {
    const auto step = state_.join.uploadDataAnswered(outcome);
    switch (step.kind) {
    case CompetitionJoin::Step::Kind::failed:
        failed(step.message);
        return;
    case CompetitionJoin::Step::Kind::notUploaded:
        loadingEnded();
        // The loaded videos stay in state_ behind the error tile and show again once gridError is
        // reset.
        state_.gridError = step.message;
        drawVideos();
        return;
    case CompetitionJoin::Step::Kind::upload:
        loadingEnded();
        if (auto* page = view.get())
            page->drawJoinStep(step);
        return;
    // Other steps do not belong to this answer and change nothing.
    default:
        return;
    }
}

} // namespace orvo
