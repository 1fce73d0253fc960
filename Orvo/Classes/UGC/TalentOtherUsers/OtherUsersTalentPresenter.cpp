#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentPresenter.hpp"

#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentRouter.hpp"

#include <utility>

namespace orvo {

namespace {

using View = OtherUsersTalentViewProtocol;

// Turns a loading switch off, then hands the page what came, while the page is there.
template <class Value>
void answer(View* page, void (View::*loading)(bool), void (View::*show)(const Value&), const Value& value) {
    if (page) {
        (page->*loading)(false);
        (page->*show)(value);
    }
}

// A further page came or failed: the load-more is over, then the page gets what came.
template <class Value> void answerMore(View* page, void (View::*show)(const Value&), const Value& value) {
    if (page) {
        page->setRequestLoadMore(false);
        (page->*show)(value);
    }
}

void loading(View* page, void (View::*loading)(bool)) {
    if (page) {
        (page->*loading)(true);
    }
}

} // namespace

void OtherUsersTalentPresenter::loadUserProfile(std::int64_t userID) {
    loading(view.get(), &View::showProfileLoading);
    if (interactor) {
        interactor->getUserProfile(userID);
    }
}

void OtherUsersTalentPresenter::followUser(std::int64_t userID) {
    loading(view.get(), &View::showFollowLoading);
    if (interactor) {
        interactor->followUser(userID);
    }
}

void OtherUsersTalentPresenter::unfollowUser(std::int64_t userID) {
    loading(view.get(), &View::showUnfollowLoading);
    if (interactor) {
        interactor->unfollowUser(userID);
    }
}

void OtherUsersTalentPresenter::loadUserVideos(std::int64_t userID, std::int64_t page, std::int64_t length,
                                               bool isLoadMore) {
    if (auto* screen = view.get()) {
        isLoadMore ? screen->setRequestLoadMore(true) : screen->showVideosLoading(true);
    }
    if (interactor) {
        interactor->getUserVideos(userID, page, length, isLoadMore);
    }
}

void OtherUsersTalentPresenter::loadUserCompetitions(std::int64_t userID, std::int64_t page,
                                                     std::int64_t length, bool isLoadMore) {
    if (auto* screen = view.get()) {
        isLoadMore ? screen->setRequestLoadMore(true) : screen->showCompetitionsLoading(true);
    }
    if (interactor) {
        interactor->getUserCompetitions(userID, page, length, isLoadMore);
    }
}

void OtherUsersTalentPresenter::openVideoFeed(std::vector<VideoTalentEntityModel> videos, std::int64_t userID,
                                              std::int64_t index, const std::string& source) {
    if (router) {
        router->openVideoFeed(std::move(videos), userID, index, source);
    }
}

void OtherUsersTalentPresenter::openFollowers(std::int64_t userID) {
    if (router) {
        router->openFollowList(userID, true);
    }
}

void OtherUsersTalentPresenter::openCompetitionDetail(std::int64_t competitionID) {
    if (router) {
        router->openCompetitionDetail(competitionID);
    }
}

void OtherUsersTalentPresenter::didGetUserProfile(OtherUsersTalentProfileEntity entity) {
    answer(view.get(), &View::showProfileLoading, &View::showUserProfile, entity);
}

void OtherUsersTalentPresenter::didFailGetUserProfile(const std::string& message) {
    answer(view.get(), &View::showProfileLoading, &View::showUserProfileError, message);
}

void OtherUsersTalentPresenter::didFollowUser(OtherUsersTalentProfileEntity entity) {
    answer(view.get(), &View::showFollowLoading, &View::showFollowResult, entity);
}

void OtherUsersTalentPresenter::didFailFollowUser(const std::string& message) {
    answer(view.get(), &View::showFollowLoading, &View::showFollowError, message);
}

void OtherUsersTalentPresenter::didUnfollowUser(OtherUsersTalentProfileEntity entity) {
    answer(view.get(), &View::showUnfollowLoading, &View::showUnfollowResult, entity);
}

void OtherUsersTalentPresenter::didFailUnfollowUser(const std::string& message) {
    answer(view.get(), &View::showUnfollowLoading, &View::showUnfollowError, message);
}

void OtherUsersTalentPresenter::didGetUserVideos(VideoTalentEntity entity) {
    answer(view.get(), &View::showVideosLoading, &View::showUserVideos, entity);
}

void OtherUsersTalentPresenter::didGetMoreUserVideos(VideoTalentEntity entity) {
    answerMore(view.get(), &View::appendUserVideos, entity);
}

void OtherUsersTalentPresenter::didFailGetUserVideos(const std::string& message) {
    answer(view.get(), &View::showVideosLoading, &View::showVideosError, message);
}

void OtherUsersTalentPresenter::didFailGetMoreUserVideos() {
    if (auto* page = view.get()) {
        page->setRequestLoadMore(false);
    }
}

void OtherUsersTalentPresenter::didGetUserCompetitions(OtherUsersTalentCompetitionEntity entity) {
    answer(view.get(), &View::showCompetitionsLoading, &View::showUserCompetitions, entity);
}

void OtherUsersTalentPresenter::didGetMoreUserCompetitions(OtherUsersTalentCompetitionEntity entity) {
    answerMore(view.get(), &View::appendUserCompetitions, entity);
}

void OtherUsersTalentPresenter::didFailGetUserCompetitions(const std::string& message) {
    answer(view.get(), &View::showCompetitionsLoading, &View::showCompetitionsError, message);
}

void OtherUsersTalentPresenter::didFailGetMoreUserCompetitions() {
    if (auto* page = view.get()) {
        page->setRequestLoadMore(false);
    }
}

} // namespace orvo
