#pragma once

#include "Classes/UGC/TalentOtherUsers/Model/OtherUsersTalentProfileEntity.hpp"
#include "Classes/UGC/TalentUsersNew/Model/UserTalentNewTaskCheckerEntity.hpp"
#include "Classes/UGC/TalentUsersNew/Model/UsersTalentNewCompetitionEntity.hpp"
#include "Classes/UGC/TalentUsersNew/Model/UsersTalentNewTaskEntity.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/ProfilePictureModel.hpp"
#include "Core/Network/Models/VideoTalentEntity.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace orvo {

class UsersTalentNewInteractorOutputProtocol;

// The three lists under the profile's header, in the order of the inner tabs.
enum class UsersTalentNewList { videos = 0, competitions = 1, tasks = 2 };

// What the own profile shows of the module's answers. The presenter holds the page weakly.
class UsersTalentNewViewProtocol : public virtual platform::Object {
public:
    virtual ~UsersTalentNewViewProtocol() = default;

    // The profile: the overlay's spinner on or off, its error with "Retry", the decoded answer.
    virtual void showProfileLoading(bool isLoading) = 0;
    virtual void showProfileError(const std::string& message) = 0;
    virtual void displayMyProfile(const OtherUsersTalentProfileEntity& answer) = 0;

    // The picture change: the full-screen spinner, the failure alert, the accepted answer.
    virtual void showPhotoLoading(bool isLoading) = 0;
    virtual void showPhotoError(const std::string& message) = 0;
    virtual void displayProfilePicture(const ProfilePictureModel& answer) = 0;

    // A list's first page: the spinner in place of the lists, and a failure's text.
    virtual void showListLoading(UsersTalentNewList list, bool isLoading) = 0;
    virtual void showListError(UsersTalentNewList list, const std::string& message) = 0;
    // A load-more request started or ended.
    virtual void setRequestLoadMore(bool isRequestLoadMore) = 0;

    // Decoded list pages, whatever their status says: the first page, or a further one.
    virtual void displayMyVideos(const VideoTalentEntity& answer) = 0;
    virtual void displayMoreMyVideos(const VideoTalentEntity& answer) = 0;
    virtual void displayMyCompetitions(const UsersTalentNewCompetitionEntity& answer) = 0;
    virtual void displayMoreMyCompetitions(const UsersTalentNewCompetitionEntity& answer) = 0;
    virtual void displayMyTasks(const UsersTalentNewTaskEntity& answer) = 0;
    virtual void displayMoreMyTasks(const UsersTalentNewTaskEntity& answer) = 0;

    // The tasks acknowledgement: its decoded answer, or a transport failure (only logged).
    virtual void displayTaskChecker(const UserTalentNewTaskCheckerEntity& answer) = 0;
    virtual void showErrorMessageTaskChecker(const std::string& message) = 0;
};

// The requests of the own profile. The interactor holds the presenter weakly.
class UsersTalentNewInteractorInputProtocol {
public:
    virtual ~UsersTalentNewInteractorInputProtocol() = default;

    std::weak_ptr<UsersTalentNewInteractorOutputProtocol> output;

    // GET /user/my-profile.
    virtual void getMyProfile() = 0;
    // GET /user/my-videos, /user/my-competitions, /user/my-task with "page" and "length".
    virtual void myVideos(std::int64_t page, std::int64_t length, bool isLoadMore) = 0;
    virtual void myCompetitions(std::int64_t page, std::int64_t length, bool isLoadMore) = 0;
    virtual void myTasks(std::int64_t page, std::int64_t length, bool isLoadMore) = 0;
    // POST /user/my-task-checker, without query or body.
    virtual void taskChecker() = 0;
    // POST /user/photo on the account service: one multipart part "photo".
    virtual void uploadProfileImage(const std::string& jpegData) = 0;
};

// The answers the interactor hands back, on the main queue. A list answer that does not decode
// arrives as a failure ("Internal Error"), so the screen never keeps a spinner for it.
class UsersTalentNewInteractorOutputProtocol {
public:
    virtual ~UsersTalentNewInteractorOutputProtocol() = default;

    // The profile and list answers are read whatever their status says.
    virtual void profileAnswered(ApiOutcome<OtherUsersTalentProfileEntity> outcome) = 0;
    virtual void videosAnswered(bool isLoadMore, ApiOutcome<VideoTalentEntity> outcome) = 0;
    virtual void competitionsAnswered(bool isLoadMore,
                                      ApiOutcome<UsersTalentNewCompetitionEntity> outcome) = 0;
    virtual void tasksAnswered(bool isLoadMore, ApiOutcome<UsersTalentNewTaskEntity> outcome) = 0;
    virtual void taskCheckerAnswered(ApiOutcome<UserTalentNewTaskCheckerEntity> outcome) = 0;
    // Only an answer with status code 0 is an upload that took.
    virtual void profileImageAnswered(ApiOutcome<ProfilePictureModel> outcome) = 0;
};

} // namespace orvo
