/*
 * Drives a creator's profile page: it asks for the profile first, then for the selected tab's
 * list, and stores each answer in `state_` before the view draws from it. Both tabs share one set
 * of page numbers, one load-more flag and one error message, so a refresh or a tab change resets
 * the paging and the flag before asking again. While an error message is held, row taps and later
 * pages are ignored. View, interactor and router are each tested before use, as they may be null.
 */
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentPresenter.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentRouter.hpp"

#include <cstdio>
#include <string>
#include <utility>

namespace orvo {

namespace {

void logCreatorFailure(const ApiFailure& failure) {
    std::printf("OtherUsersTalent: request failed: %s\n", failure.message.c_str());
}

template <class Model> void logIfFailed(const ApiOutcome<Model>& outcome) {
    if (const auto* failure = outcome.failure())
        logCreatorFailure(*failure);
}

// A missing status block counts as a refusal. Code 201 passes only when `created` is set, as it is
// for follow and unfollow; a list or profile answer with 201 is refused.
bool accepted(const std::optional<StatusModel>& status, bool created = false) {
    return status && (status->code == 200 || (created && status->code == 201));
}

// May return an empty string, which still marks an error once stored: `rowsShown` and `itemTapped`
// test whether `errorMessage` is present, not whether it has text.
std::string clientMessage(const std::optional<StatusModel>& status) {
    return status ? status->messageClient : std::string();
}

} // namespace

// Leaves the paging alone, and the list request that follows a good profile answer uses the page
// number then held; a caller that wants the list from the start has to reset it first, as
// `refreshPulled` does.
void OtherUsersTalentPresenter::loadUserProfile() {
    if (auto* page = view.get())
        page->drawProfileLoading(true);
    if (interactor)
        interactor->getUserProfile(state_.opened.userID);
}

void OtherUsersTalentPresenter::refreshPulled() {
    // Page 1 of 0 keeps `rowsShown` from asking for more, since 1 >= 0, until a first page brings
    // real numbers.
    state_.setPaging(1, 0, 0);
    state_.isRequestLoadMore = false;
    loadUserProfile();
}

bool OtherUsersTalentPresenter::tabSelected(int tag) {
    if (tag != 1 && tag != 2)
        return false;
    state_.selectedTab =
        tag == 1 ? OtherUsersTalentState::Tab::videos : OtherUsersTalentState::Tab::competitions;
    state_.setPaging(1, 0, 0);
    state_.isRequestLoadMore = false;
    if (auto* page = view.get())
        page->endRefreshing();
    loadShownTab(false);
    return true;
}

// The held page number does not move here, only when an answer's meta arrives. With page 2 held, a
// later page asks for 3, and if that request fails the next try asks for 3 again.
void OtherUsersTalentPresenter::loadShownTab(bool isLoadMore) {
    const std::int64_t pageNumber = isLoadMore ? state_.currentPage + 1 : state_.currentPage;
    if (isLoadMore)
        state_.isRequestLoadMore = true;
    if (auto* page = view.get()) {
        if (isLoadMore)
            page->drawLoadMore(state_.currentPage < state_.totalPage);
        else
            page->drawListLoading(true);
    }
    if (!interactor)
        return;
    if (state_.selectedTab == OtherUsersTalentState::Tab::videos)
        interactor->getUserVideos(state_.opened.userID, pageNumber, state_.perPage, isLoadMore);
    else
        interactor->getUserCompetitions(state_.opened.userID, pageNumber, state_.perPage, isLoadMore);
}

void OtherUsersTalentPresenter::followTapped() {
    const std::string other = std::to_string(state_.opened.userID);
    if (auto* page = view.get())
        page->drawFollowLoading(true);
    // The held flag picks the direction and stays as it is until `followChanged` sees the answer.
    if (state_.isFollowed) {
        AnalyticManager::shared().logZapUnfollowedClicked(other, "otheruser-profile-followers");
        if (interactor)
            interactor->unfollowUser(state_.opened.userID);
    } else {
        AnalyticManager::shared().logZapFollowedClicked(other, "otheruser-profile-followers");
        if (interactor)
            interactor->followUser(state_.opened.userID);
    }
}

// The next page is asked for once the second-to-last row is on screen.
void OtherUsersTalentPresenter::rowsShown(int section, int lastRow) {
    // The flag covers both a later page still on its way and the hold after the first videos are
    // drawn.
    if (state_.isRequestLoadMore || state_.currentPage >= state_.totalPage || state_.errorMessage)
        return;
    // With 20 videos the request starts at row 18. The size is cast to int before the subtraction,
    // because a list of one would otherwise wrap to a huge unsigned number instead of giving -1.
    const bool videos = state_.selectedTab == OtherUsersTalentState::Tab::videos && !state_.videos.empty() &&
                        lastRow >= static_cast<int>(state_.videos.size()) - 2;
    const bool competitions = state_.selectedTab == OtherUsersTalentState::Tab::competitions &&
                              section >= 1 && !state_.competitions.empty() &&
                              lastRow >= static_cast<int>(state_.competitions.size()) - 2;
    if (videos || competitions)
        loadShownTab(true);
}

void OtherUsersTalentPresenter::itemTapped(int section, std::size_t row) {
    if (state_.errorMessage)
        return;
    // The bounds test keeps a tap on a row the list no longer has from reading past the end.
    if (state_.selectedTab == OtherUsersTalentState::Tab::videos && row < state_.videos.size()) {
        const auto& video = state_.videos[row];
        AnalyticManager::shared().logZapContentClicked(
            std::to_string(video.author.userID), video.author.displayName, std::to_string(video.id),
            video.title, std::to_string(video.competition.competitionID), video.competition.title,
            "other-users-videos");
        if (router)
            router->openVideoFeed({}, state_.opened.userID, static_cast<std::int64_t>(row), "user");
    } else if (state_.selectedTab == OtherUsersTalentState::Tab::competitions && section == 1 &&
               row < state_.competitions.size()) {
        if (router)
            router->openCompetitionDetail(state_.competitions[row].competitionId);
    }
}

void OtherUsersTalentPresenter::openFollowers() {
    if (router)
        router->openFollowList(state_.opened.userID, true);
}

// Ends the hold that `listAnswered` starts with `holdLoadMore`. Until this runs, or a refresh or
// tab change clears the flag, `rowsShown` asks for nothing.
void OtherUsersTalentPresenter::loadMoreHoldEnded() {
    state_.isRequestLoadMore = false;
}

void OtherUsersTalentPresenter::profileAnswered(ApiOutcome<OtherUsersTalentProfileEntity> outcome) {
    logIfFailed(outcome);
    auto* page = view.get();
    if (page)
        page->drawProfileLoading(false);
    const auto* answer = outcome.model();
    // A null model is taken to mean that `failure()` is set, hence the unchecked dereference
    // below. A refusal or failure ends here, so no list is requested.
    if (!answer || !accepted(answer->status)) {
        const std::string message = answer ? clientMessage(answer->status) : outcome.failure()->message;
        state_.errorMessage = message;
        if (page)
            page->drawProfileError(message);
        return;
    }
    state_.errorMessage.reset();
    if (answer->data) {
        state_.profile = LoadState<OtherUsersTalentProfileEntityModel>::loaded(*answer->data);
        state_.isFollowed = answer->data->following;
    } else {
        // An accepted answer without data marks the profile as failed but leaves `isFollowed` as
        // it was, and the list is still loaded.
        state_.profile = LoadState<OtherUsersTalentProfileEntityModel>::failed("");
    }
    if (page) {
        page->endRefreshing();
        page->drawHeader(state_);
    }
    loadShownTab(false);
}

void OtherUsersTalentPresenter::followAnswered(ApiOutcome<OtherUsersTalentProfileEntity> outcome) {
    followChanged(true, std::move(outcome));
}

void OtherUsersTalentPresenter::unfollowAnswered(ApiOutcome<OtherUsersTalentProfileEntity> outcome) {
    followChanged(false, std::move(outcome));
}

// A follow or unfollow counts with code 200 or 201: the count moves by one and the button turns;
// otherwise the header goes back to the held profile and the list keeps the client message (shown
// at its next drawing).
void OtherUsersTalentPresenter::followChanged(bool following,
                                              ApiOutcome<OtherUsersTalentProfileEntity> outcome) {
    logIfFailed(outcome);
    auto* page = view.get();
    if (page)
        page->drawFollowLoading(false);
    const auto* answer = outcome.model();
    if (!answer) {
        // An empty failure message leaves the earlier error state in place; either way the header
        // is not redrawn.
        if (!outcome.failure()->message.empty())
            state_.errorMessage = outcome.failure()->message;
        return;
    }
    const auto* held = state_.profile.value();
    if (accepted(answer->status, true)) {
        if (held) {
            // The answer's own profile is not used: the held one is copied, changed and stored
            // back whole. With 10 followers held, a follow gives 11 and an unfollow gives 9.
            auto profile = *held;
            profile.totalFollowers += following ? 1 : -1;
            profile.following = following;
            state_.profile = LoadState<OtherUsersTalentProfileEntityModel>::loaded(std::move(profile));
        }
        state_.errorMessage.reset();
        state_.isFollowed = following;
    } else {
        state_.errorMessage = clientMessage(answer->status);
        if (held)
            state_.isFollowed = held->following;
    }
    if (page) {
        page->endRefreshing();
        page->drawHeader(state_);
    }
}

// Replaces the rows and leaves the drawing to `listAnswered`. A refusal empties them, and so does
// an accepted answer without data; without meta the paging falls back to page 1 of 0, so no later
// page is requested.
template <class Row, class Answer>
void OtherUsersTalentPresenter::firstPage(std::vector<Row>& rows, const Answer& answer) {
    if (!accepted(answer.status)) {
        state_.errorMessage = clientMessage(answer.status);
        rows.clear();
        state_.setPaging(1, 0, 0);
        return;
    }
    state_.errorMessage.reset();
    rows = answer.data.value_or(std::vector<Row>{});
    if (answer.meta)
        state_.setPaging(answer.meta->pagination.currentPage, answer.meta->pagination.perPage,
                         answer.meta->pagination.totalPage);
    else
        state_.setPaging(1, 0, 0);
}

// Appends to the rows already held. A refused later page changes neither rows, paging nor error
// message, and the list is simply drawn again.
template <class Row, class Answer>
void OtherUsersTalentPresenter::morePage(std::vector<Row>& rows, const Answer& answer) {
    if (accepted(answer.status)) {
        state_.errorMessage.reset();
        if (auto* page = view.get())
            page->endRefreshing();
        // `value_or` returns a vector by value, which the loop keeps alive; an absent list appends
        // nothing.
        for (const auto& row : answer.data.value_or(std::vector<Row>{}))
            rows.push_back(row);
        if (answer.meta)
            state_.setPaging(answer.meta->pagination.currentPage, answer.meta->pagination.perPage,
                             answer.meta->pagination.totalPage);
    }
    if (auto* page = view.get())
        page->drawList(state_, false);
}

// Reached for first pages only. Without a message nothing changes and the rows on screen stay.
void OtherUsersTalentPresenter::listFailed(const ApiFailure& failure) {
    if (failure.message.empty())
        return;
    state_.errorMessage = failure.message;
    if (auto* page = view.get())
        page->drawList(state_, false);
}

// `rows` refers to a vector inside `state_`, so what `firstPage` or `morePage` writes there is
// what `drawList(state_, ...)` shows.
template <class Row, class Answer>
void OtherUsersTalentPresenter::listAnswered(bool isLoadMore, const ApiOutcome<Answer>& outcome,
                                             std::vector<Row>& rows, bool holdFirstRows) {
    logIfFailed(outcome);
    auto* page = view.get();
    const auto* answer = outcome.model();
    if (isLoadMore) {
        // Cleared before the outcome is looked at, so a failed later page can be asked for again
        // on the next scroll; the failure itself is only logged.
        state_.isRequestLoadMore = false;
        if (page)
            page->drawLoadMore(false);
        if (answer)
            morePage(rows, *answer);
        return;
    }
    if (page)
        page->drawListLoading(false);
    if (!answer) {
        listFailed(*outcome.failure());
        return;
    }
    firstPage(rows, *answer);
    // The flag has to be set before `drawList`, so that a `rowsShown` call caused by the drawing
    // is already turned away.
    const bool hold = holdFirstRows && accepted(answer->status);
    if (hold)
        state_.isRequestLoadMore = true; // no next page while the first rows are laid out
    if (page) {
        page->drawList(state_, true);
        if (hold)
            page->holdLoadMore();
    }
}

// Videos hold back the next page after an accepted first one.
void OtherUsersTalentPresenter::videosAnswered(bool isLoadMore, ApiOutcome<VideoTalentEntity> outcome) {
    listAnswered(isLoadMore, outcome, state_.videos, true);
}

// No hold here: once the first competitions are drawn, the next page may be requested at once.
void OtherUsersTalentPresenter::competitionsAnswered(bool isLoadMore,
                                                     ApiOutcome<OtherUsersTalentCompetitionEntity> outcome) {
    listAnswered(isLoadMore, outcome, state_.competitions, false);
}

} // namespace orvo
