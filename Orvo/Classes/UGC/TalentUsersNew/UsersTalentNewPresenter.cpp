#include "Classes/UGC/TalentUsersNew/UsersTalentNewPresenter.hpp"

#include "Classes/UGC/TalentUsersNew/UsersTalentNewRouter.hpp"

#include <cstdio>
#include <utility>

namespace orvo {

void UsersTalentNewPresenter::getMyProfile() {
    if (auto* page = view.get()) {
        page->showProfileLoading(true);
    }
    if (interactor) {
        interactor->getMyProfile();
    }
}

void UsersTalentNewPresenter::requestList(UsersTalentNewList list, std::int64_t page, std::int64_t length,
                                          bool isLoadMore) {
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
    if (interactor) {
        interactor->taskChecker();
    }
}

void UsersTalentNewPresenter::uploadProfileImage(const std::string& jpegData) {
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

void UsersTalentNewPresenter::myProfileFetched(OtherUsersTalentProfileEntity answer) {
    if (auto* page = view.get()) {
        page->showProfileLoading(false);
        page->displayMyProfile(answer);
    }
}

void UsersTalentNewPresenter::myProfileFailed(const std::string& message) {
    if (auto* page = view.get()) {
        page->showProfileLoading(false);
        page->showProfileError(message);
    }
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

void UsersTalentNewPresenter::myVideosFetched(VideoTalentEntity answer, bool isLoadMore) {
    if (auto* page = pageArrived(UsersTalentNewList::videos, isLoadMore)) {
        isLoadMore ? page->displayMoreMyVideos(answer) : page->displayMyVideos(answer);
    }
}

void UsersTalentNewPresenter::myCompetitionsFetched(UsersTalentNewCompetitionEntity answer, bool isLoadMore) {
    if (auto* page = pageArrived(UsersTalentNewList::competitions, isLoadMore)) {
        isLoadMore ? page->displayMoreMyCompetitions(answer) : page->displayMyCompetitions(answer);
    }
}

void UsersTalentNewPresenter::myTasksFetched(UsersTalentNewTaskEntity answer, bool isLoadMore) {
    if (auto* page = pageArrived(UsersTalentNewList::tasks, isLoadMore)) {
        isLoadMore ? page->displayMoreMyTasks(answer) : page->displayMyTasks(answer);
    }
}

void UsersTalentNewPresenter::myListFailed(UsersTalentNewList list, const std::string& message,
                                           bool isLoadMore) {
    auto* page = pageArrived(list, isLoadMore);
    if (page && !isLoadMore) {
        page->showListError(list, message);
    }
}

void UsersTalentNewPresenter::taskCheckerSucceeded(UserTalentNewTaskCheckerEntity answer) {
    if (auto* page = view.get()) {
        page->displayTaskChecker(answer);
    }
}

void UsersTalentNewPresenter::taskCheckerFailed(const std::string& message) {
    if (auto* page = view.get()) {
        page->showErrorMessageTaskChecker(message);
    }
}

void UsersTalentNewPresenter::profileImageUploaded(ProfilePictureModel answer) {
    if (auto* page = view.get()) {
        page->showPhotoLoading(false);
        page->displayProfilePicture(answer);
    }
}

void UsersTalentNewPresenter::profileImageUploadFailed(const std::string& message) {
    if (auto* page = view.get()) {
        page->showPhotoLoading(false);
        page->showPhotoError(message);
    }
}

} // namespace orvo
