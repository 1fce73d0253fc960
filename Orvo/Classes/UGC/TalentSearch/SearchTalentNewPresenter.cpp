#include "Classes/UGC/TalentSearch/SearchTalentNewPresenter.hpp"

#include <utility>

namespace orvo {

void SearchTalentNewPresenter::searchUser(const std::string& query, std::int64_t page, std::int64_t length,
                                          bool isLoadMore) {
    if (auto* screen = view.get())
        isLoadMore ? screen->setRequestLoadMore(true) : screen->showSearchLoading(true);
    if (interactor)
        interactor->searchUser(query, page, length, isLoadMore);
}

void SearchTalentNewPresenter::searchVideo(const std::string& query, std::int64_t page, std::int64_t length,
                                           bool isLoadMore) {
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
    if (auto* screen = view.get())
        screen->showFollowLoading(true);
    if (interactor)
        interactor->followUser(userId);
}

void SearchTalentNewPresenter::unfollowUser(std::int64_t userId) {
    if (auto* screen = view.get())
        screen->showFollowLoading(true);
    if (interactor)
        interactor->unfollowUser(userId);
}

void SearchTalentNewPresenter::showSearchLoading(bool isLoading) {
    if (auto* screen = view.get())
        screen->showSearchLoading(isLoading);
}

void SearchTalentNewPresenter::finishLoadMore() {
    if (auto* screen = view.get())
        screen->setRequestLoadMore(false);
}

void SearchTalentNewPresenter::showUserResult(UserSearchTalentNewEntity answer) {
    if (auto* screen = view.get())
        screen->showUserResult(std::move(answer));
}

void SearchTalentNewPresenter::showMoreUserResult(UserSearchTalentNewEntity answer) {
    if (auto* screen = view.get())
        screen->showMoreUserResult(std::move(answer));
}

void SearchTalentNewPresenter::showVideoResult(VideoTalentEntity answer) {
    if (auto* screen = view.get())
        screen->showVideoResult(std::move(answer));
}

void SearchTalentNewPresenter::showMoreVideoResult(VideoTalentEntity answer) {
    if (auto* screen = view.get())
        screen->showMoreVideoResult(std::move(answer));
}

void SearchTalentNewPresenter::showHistory(std::vector<SearchHistoryEntry> entries) {
    if (auto* screen = view.get())
        screen->showHistory(std::move(entries));
}

void SearchTalentNewPresenter::showSearchFailure(const std::string& message) {
    if (auto* screen = view.get())
        screen->showSearchFailure(message);
}

void SearchTalentNewPresenter::showFollowResult(const OtherUsersTalentProfileEntity& answer,
                                                std::int64_t userId, bool following) {
    if (auto* screen = view.get()) {
        screen->showFollowLoading(false);
        screen->showFollowResult(answer, userId, following);
    }
}

void SearchTalentNewPresenter::showFollowFailure(const std::string& message) {
    if (auto* screen = view.get()) {
        screen->showFollowLoading(false);
        screen->showFollowFailure(message);
    }
}

} // namespace orvo
