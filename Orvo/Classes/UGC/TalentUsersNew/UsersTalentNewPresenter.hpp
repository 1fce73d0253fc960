#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewProtocols.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

class UsersTalentNewRouter;

// Carries the own profile's wishes to the interactor and router, and the answers back to the page:
// the matching loading state first, then the request. It keeps no answer of its own.
class UsersTalentNewPresenter
    : public ModulePresenter<UsersTalentNewViewProtocol, UsersTalentNewInteractorInputProtocol,
                             UsersTalentNewRouter>,
      public UsersTalentNewInteractorOutputProtocol {
public:
    // Never set for this screen; the module keeps the field for the neighbours that read it.
    std::optional<VideoTalentEntity> videoEntity;

    void getMyProfile();
    // A first page shows the list's spinner; a further page only flags the load-more request.
    void getMyVideos(std::int64_t page, std::int64_t length, bool isLoadMore);
    void getMyCompetitions(std::int64_t page, std::int64_t length, bool isLoadMore);
    void getMyTasks(std::int64_t page, std::int64_t length, bool isLoadMore);
    void checkTasks();
    void uploadProfileImage(const std::string& jpegData);
    void openFollowers(std::int64_t userID);
    void openSettings();
    void openVideos(const std::vector<VideoTalentEntityModel>& videos, std::size_t index);
    void openCompetition(std::int64_t competitionID);

    void myProfileFetched(OtherUsersTalentProfileEntity answer) override;
    void myProfileFailed(const std::string& message) override;
    void myVideosFetched(VideoTalentEntity answer, bool isLoadMore) override;
    void myCompetitionsFetched(UsersTalentNewCompetitionEntity answer, bool isLoadMore) override;
    void myTasksFetched(UsersTalentNewTaskEntity answer, bool isLoadMore) override;
    // A failed first page stops the spinner and shows the text; a failed further page only
    // clears the load-more flag, so the next scroll to the end asks again.
    void myListFailed(UsersTalentNewList list, const std::string& message, bool isLoadMore) override;
    void taskCheckerSucceeded(UserTalentNewTaskCheckerEntity answer) override;
    void taskCheckerFailed(const std::string& message) override;
    void profileImageUploaded(ProfilePictureModel answer) override;
    void profileImageUploadFailed(const std::string& message) override;

private:
    void requestList(UsersTalentNewList list, std::int64_t page, std::int64_t length, bool isLoadMore);
    // Before a page is shown: a first page stops the spinner, a further one clears the flag.
    UsersTalentNewViewProtocol* pageArrived(UsersTalentNewList list, bool isLoadMore);
};

} // namespace orvo
