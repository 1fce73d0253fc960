#include "Classes/UGC/TalentSearch/SearchTalentNewPresenter.hpp"

#include "ScreenKit/Base/LoadStateOf.hpp"

#include <cstdio>
#include <string>
#include <utility>

namespace orvo {

void SearchTalentNewPresenter::searchUser(const std::string& query, std::int64_t page, std::int64_t length,
                                          bool isLoadMore) {
    state_.users = LoadState<UserSearchTalentNewEntity>::loading();
    if (auto* screen = view.get())
        isLoadMore ? screen->setRequestLoadMore(true) : screen->showSearchLoading(true);
    if (interactor)
        interactor->searchUser(query, page, length, isLoadMore);
}

void SearchTalentNewPresenter::searchVideo(const std::string& query, std::int64_t page, std::int64_t length,
                                           bool isLoadMore) {
    state_.videos = LoadState<VideoTalentEntity>::loading();
    if (auto* screen = view.get())
        isLoadMore ? screen->setRequestLoadMore(true) : screen->showSearchLoading(true);
    if (interactor)
        interactor->searchVideo(query, page, length, isLoadMore);
}

void SearchTalentNewPresenter::getHistory() {
    if (interactor)
        interactor->getHistory();
}

void SearchTalentNewPresenter::saveHistory(const std::vector<SearchHistoryEntry>& entries) {
    if (interactor)
        interactor->saveHistory(entries);
}

void SearchTalentNewPresenter::followUser(std::int64_t userId) {
    state_.follow = LoadState<bool>::loading();
    if (auto* screen = view.get())
        screen->showFollowLoading(true);
    if (interactor)
        interactor->followUser(userId);
}

void SearchTalentNewPresenter::unfollowUser(std::int64_t userId) {
    state_.follow = LoadState<bool>::loading();
    if (auto* screen = view.get())
        screen->showFollowLoading(true);
    if (interactor)
        interactor->unfollowUser(userId);
}

bool SearchTalentNewPresenter::pageAnswered(bool isLoadMore) {
    auto* screen = view.get();
    if (!screen)
        return false;
    isLoadMore ? screen->setRequestLoadMore(false) : screen->showSearchLoading(false);
    return true;
}

// The log line of a creator page: its status and how many rows came, never the rows themselves
// (they hold other people's contact details and birth dates).
void SearchTalentNewPresenter::userSearchAnswered(bool isLoadMore,
                                                  ApiOutcome<UserSearchTalentNewEntity> outcome) {
    state_.users = loadStateOf(outcome);
    auto* answer = outcome.model();
    if (answer) {
        const std::string status = answer->status ? std::to_string(answer->status->code) : "none";
        const std::size_t rows = answer->data ? answer->data->size() : 0;
        std::printf("metadata searchListUser = status %s, %zu rows\n", status.c_str(), rows);
    }
    if (!pageAnswered(isLoadMore))
        return;
    auto* screen = view.get();
    if (!answer) {
        if (!isLoadMore)
            screen->showSearchFailure(outcome.failure()->message);
        return;
    }
    isLoadMore ? screen->showMoreUserResult(std::move(*answer)) : screen->showUserResult(std::move(*answer));
}

void SearchTalentNewPresenter::videoSearchAnswered(bool isLoadMore, ApiOutcome<VideoTalentEntity> outcome) {
    state_.videos = loadStateOf(outcome);
    if (!pageAnswered(isLoadMore))
        return;
    auto* screen = view.get();
    if (auto* answer = outcome.model())
        isLoadMore ? screen->showMoreVideoResult(std::move(*answer))
                   : screen->showVideoResult(std::move(*answer));
    else
        screen->showSearchFailure(outcome.failure()->message);
}

void SearchTalentNewPresenter::followAnswered(std::int64_t userId, bool following,
                                              ApiOutcome<OtherUsersTalentProfileEntity> outcome) {
    const ApiFailure* failure = outcome.failure();
    state_.follow = failure ? LoadState<bool>::failed(failure->message) : LoadState<bool>::loaded(following);
    auto* screen = view.get();
    if (!screen)
        return;
    screen->showFollowLoading(false);
    if (const auto* answer = outcome.model())
        screen->showFollowResult(*answer, userId, following);
    else
        screen->showFollowFailure(outcome.failure()->message);
}

void SearchTalentNewPresenter::historyRead(std::optional<std::vector<SearchHistoryEntry>> entries) {
    auto* screen = view.get();
    if (!screen)
        return;
    screen->showSearchLoading(false);
    if (entries)
        screen->showHistory(std::move(*entries));
    else
        screen->showSearchFailure("");
}

} // namespace orvo
