#include "Classes/UGC/TalentUsersNew/UsersTalentNewPresenter.hpp"

#include "Classes/UGC/TalentUsersNew/UsersTalentNewRouter.hpp"
#include "ScreenKit/Base/LoadStateOf.hpp"

#include <cstdio>
#include <utility>

namespace orvo {

void UsersTalentNewPresenter::getMyProfile() {
    state_.profile = LoadState<OtherUsersTalentProfileEntity>::loading();
    if (auto* page = view.get()) {
        page->showProfileLoading(true);
    }
    if (interactor) {
        interactor->getMyProfile();
    }
}

void UsersTalentNewPresenter::requestList(UsersTalentNewList list, std::int64_t page, std::int64_t length,
                                          bool isLoadMore) {
    switch (list) {
    case UsersTalentNewList::videos:
        state_.videos = LoadState<VideoTalentEntity>::loading();
        break;
    case UsersTalentNewList::competitions:
        state_.competitions = LoadState<UsersTalentNewCompetitionEntity>::loading();
        break;
    case UsersTalentNewList::tasks:
        state_.tasks = LoadState<UsersTalentNewTaskEntity>::loading();
        break;
    }
    if (auto* screen = view.get()) {
        if (isLoadMore) {
            screen->setRequestLoadMore(true);
        } else {
            screen->showListLoading(list, true);
        }
    }
    if (!interactor) {
        return;
    }
    switch (list) {
    case UsersTalentNewList::videos:
        interactor->myVideos(page, length, isLoadMore);
        return;
    case UsersTalentNewList::competitions:
        interactor->myCompetitions(page, length, isLoadMore);
        return;
    case UsersTalentNewList::tasks:
        interactor->myTasks(page, length, isLoadMore);
        return;
    }
}

void UsersTalentNewPresenter::getMyVideos(std::int64_t page, std::int64_t length, bool isLoadMore) {
    requestList(UsersTalentNewList::videos, page, length, isLoadMore);
}

void UsersTalentNewPresenter::getMyCompetitions(std::int64_t page, std::int64_t length, bool isLoadMore) {
    requestList(UsersTalentNewList::competitions, page, length, isLoadMore);
}

void UsersTalentNewPresenter::getMyTasks(std::int64_t page, std::int64_t length, bool isLoadMore) {
    requestList(UsersTalentNewList::tasks, page, length, isLoadMore);
}

void UsersTalentNewPresenter::checkTasks() {
    state_.taskCheck = LoadState<UserTalentNewTaskCheckerEntity>::loading();
    if (interactor) {
        interactor->taskChecker();
    }
}

void UsersTalentNewPresenter::uploadProfileImage(const std::string& jpegData) {
    state_.photo = LoadState<ProfilePictureModel>::loading();
    if (auto* page = view.get()) {
        page->showPhotoLoading(true);
    }
    if (interactor) {
        interactor->uploadProfileImage(jpegData);
    }
}

void UsersTalentNewPresenter::openFollowers(std::int64_t userID) {
    if (router) {
        router->openFollowList(userID, true);
    }
}

void UsersTalentNewPresenter::openSettings() {
    if (router) {
        router->openSettings();
    }
}

void UsersTalentNewPresenter::openVideos(const std::vector<VideoTalentEntityModel>& videos,
                                         std::size_t index) {
    if (router) {
        router->openVideos(videos, index);
    }
}

void UsersTalentNewPresenter::openCompetition(std::int64_t competitionID) {
    if (router) {
        router->openCompetition(competitionID);
    }
}

namespace {

void logMyProfileFailure(const ApiFailure& failure) {
    std::printf("UsersTalentNew: request failed: %s\n", failure.message.c_str());
}

} // namespace

void UsersTalentNewPresenter::profileAnswered(ApiOutcome<OtherUsersTalentProfileEntity> outcome) {
    state_.profile = loadStateOf(outcome);
    if (const auto* failure = outcome.failure())
        logMyProfileFailure(*failure);
    auto* page = view.get();
    if (!page)
        return;
    page->showProfileLoading(false);
    if (const auto* answer = outcome.model())
        page->displayMyProfile(*answer);
    else
        page->showProfileError(outcome.failure()->message);
}

UsersTalentNewViewProtocol* UsersTalentNewPresenter::pageArrived(UsersTalentNewList list, bool isLoadMore) {
    auto* page = view.get();
    if (page) {
        if (isLoadMore) {
            page->setRequestLoadMore(false);
        } else {
            page->showListLoading(list, false);
        }
    }
    return page;
}

void UsersTalentNewPresenter::listFailed(UsersTalentNewList list, const ApiFailure& failure,
                                         bool isLoadMore) {
    logMyProfileFailure(failure);
    auto* page = pageArrived(list, isLoadMore);
    if (page && !isLoadMore) {
        page->showListError(list, failure.message);
    }
}

template <class Model>
void UsersTalentNewPresenter::pageAnswered(UsersTalentNewList list, bool isLoadMore,
                                           const ApiOutcome<Model>& outcome,
                                           void (UsersTalentNewViewProtocol::*first)(const Model&),
                                           void (UsersTalentNewViewProtocol::*more)(const Model&)) {
    const auto* answer = outcome.model();
    if (!answer) {
        listFailed(list, *outcome.failure(), isLoadMore);
        return;
    }
    if (auto* page = pageArrived(list, isLoadMore)) {
        (page->*(isLoadMore ? more : first))(*answer);
    }
}

void UsersTalentNewPresenter::videosAnswered(bool isLoadMore, ApiOutcome<VideoTalentEntity> outcome) {
    state_.videos = loadStateOf(outcome);
    pageAnswered(UsersTalentNewList::videos, isLoadMore, outcome,
                 &UsersTalentNewViewProtocol::displayMyVideos,
                 &UsersTalentNewViewProtocol::displayMoreMyVideos);
}

void UsersTalentNewPresenter::competitionsAnswered(bool isLoadMore,
                                                   ApiOutcome<UsersTalentNewCompetitionEntity> outcome) {
    state_.competitions = loadStateOf(outcome);
    pageAnswered(UsersTalentNewList::competitions, isLoadMore, outcome,
                 &UsersTalentNewViewProtocol::displayMyCompetitions,
                 &UsersTalentNewViewProtocol::displayMoreMyCompetitions);
}

void UsersTalentNewPresenter::tasksAnswered(bool isLoadMore, ApiOutcome<UsersTalentNewTaskEntity> outcome) {
    state_.tasks = loadStateOf(outcome);
    pageAnswered(UsersTalentNewList::tasks, isLoadMore, outcome, &UsersTalentNewViewProtocol::displayMyTasks,
                 &UsersTalentNewViewProtocol::displayMoreMyTasks);
}

void UsersTalentNewPresenter::taskCheckerAnswered(ApiOutcome<UserTalentNewTaskCheckerEntity> outcome) {
    state_.taskCheck = loadStateOf(outcome);
    auto* page = view.get();
    if (!page)
        return;
    if (const auto* answer = outcome.model())
        page->displayTaskChecker(*answer);
    else if (outcome.failure()->kind != ApiFailure::Kind::decode)
        page->showErrorMessageTaskChecker(outcome.failure()->message);
}

void UsersTalentNewPresenter::profileImageAnswered(ApiOutcome<ProfilePictureModel> outcome) {
    state_.photo = loadStateOf(outcome);
    const auto* failure = outcome.failure();
    if (failure && failure->kind != ApiFailure::Kind::status)
        logMyProfileFailure(*failure);
    auto* page = view.get();
    if (!page)
        return;
    page->showPhotoLoading(false);
    if (const auto* answer = outcome.model())
        page->displayProfilePicture(*answer);
    else
        page->showPhotoError(failure->message);
}

} // namespace orvo
