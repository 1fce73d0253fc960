#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentPresenter.hpp"

#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentRouter.hpp"

#include <cstdio>
#include <string>
#include <utility>

namespace orvo {

namespace {

using View = OtherUsersTalentViewProtocol;

void logCreatorFailure(const ApiFailure& failure) {
    std::printf("OtherUsersTalent: request failed: %s\n", failure.message.c_str());
}

// Turns a loading switch off, then hands the page what came or the failure's text, while the page
// is there.
template <class Model>
void answerOrFailure(View* page, void (View::*loading)(bool), void (View::*show)(const Model&),
                     void (View::*failed)(const std::string&), const ApiOutcome<Model>& outcome) {
    if (const auto* failure = outcome.failure())
        logCreatorFailure(*failure);
    if (!page)
        return;
    (page->*loading)(false);
    if (const auto* model = outcome.model())
        (page->*show)(*model);
    else
        (page->*failed)(outcome.failure()->message);
}

// A further page came or failed: the load-more is over, then the page gets what came.
template <class Model>
void answerMore(View* page, void (View::*show)(const Model&), const ApiOutcome<Model>& outcome) {
    if (const auto* failure = outcome.failure())
        logCreatorFailure(*failure);
    if (!page)
        return;
    page->setRequestLoadMore(false);
    if (const auto* model = outcome.model())
        (page->*show)(*model);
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

void OtherUsersTalentPresenter::profileAnswered(ApiOutcome<OtherUsersTalentProfileEntity> outcome) {
    answerOrFailure(view.get(), &View::showProfileLoading, &View::showUserProfile,
                    &View::showUserProfileError, outcome);
}

void OtherUsersTalentPresenter::followAnswered(ApiOutcome<OtherUsersTalentProfileEntity> outcome) {
    answerOrFailure(view.get(), &View::showFollowLoading, &View::showFollowResult, &View::showFollowError,
                    outcome);
}

void OtherUsersTalentPresenter::unfollowAnswered(ApiOutcome<OtherUsersTalentProfileEntity> outcome) {
    answerOrFailure(view.get(), &View::showUnfollowLoading, &View::showUnfollowResult,
                    &View::showUnfollowError, outcome);
}

void OtherUsersTalentPresenter::videosAnswered(bool isLoadMore, ApiOutcome<VideoTalentEntity> outcome) {
    if (isLoadMore)
        answerMore(view.get(), &View::appendUserVideos, outcome);
    else
        answerOrFailure(view.get(), &View::showVideosLoading, &View::showUserVideos, &View::showVideosError,
                        outcome);
}

void OtherUsersTalentPresenter::competitionsAnswered(bool isLoadMore,
                                                     ApiOutcome<OtherUsersTalentCompetitionEntity> outcome) {
    if (isLoadMore)
        answerMore(view.get(), &View::appendUserCompetitions, outcome);
    else
        answerOrFailure(view.get(), &View::showCompetitionsLoading, &View::showUserCompetitions,
                        &View::showCompetitionsError, outcome);
}

} // namespace orvo
