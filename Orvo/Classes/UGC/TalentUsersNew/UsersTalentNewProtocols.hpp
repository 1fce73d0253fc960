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
struct UsersTalentNewState;

// How the lists are drawn again: only their rows; their rows after a further page (the scroll views
// let go of a pull); or a first page's rows from the top.
enum class UsersTalentNewRedraw { rows, scrollEnded, toTop };

// What the own profile draws of its presenter's state. The presenter holds the page weakly.
class UsersTalentNewViewProtocol : public virtual platform::Object {
public:
    virtual ~UsersTalentNewViewProtocol() = default;

    // The profile: the overlay's spinner on or off, its error with "Retry" (the lists drawn again
    // behind it), and a good answer's header and inner tabs.
    virtual void showProfileLoading(bool isLoading) = 0;
    virtual void showProfileError(const std::string& message) = 0;
    virtual void drawProfile(const UsersTalentNewState& state) = 0;
    // The inner tab bar: the role's items with the selected one, and the task badge.
    virtual void drawTabs(const UsersTalentNewState& state) = 0;
    // The inner Tasks badge and the section's Profile badge.
    virtual void drawTaskBadge(bool hasNew) = 0;
    // Signed out since the last visit: the section goes back to its first tab.
    virtual void drawSignedOut() = 0;

    // The picture change: the full-screen spinner, the failure alert, the accepted answer.
    virtual void showPhotoLoading(bool isLoading) = 0;
    virtual void showPhotoError(const std::string& message) = 0;
    virtual void displayProfilePicture(const ProfilePictureModel& answer) = 0;

    // A list's first page: the spinner in place of the lists.
    virtual void showListLoading(bool isLoading) = 0;
    // The shown list (or its error or empty cell) from the state.
    virtual void drawLists(const UsersTalentNewState& state, UsersTalentNewRedraw how) = 0;
    // A further page was refused: the footer's spinner stops.
    virtual void stopLoadMore() = 0;
    // The first rows must not ask for the next page while they are laid out: the page calls the
    // presenter's `loadMoreHoldEnded()` half a second later.
    virtual void holdLoadMore() = 0;

    // The tasks acknowledgement failed in transport (only logged).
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
