#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewProtocols.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewState.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

class UsersTalentNewRouter;

// Carries the own profile's wishes to the interactor and router, and the answers back to the page:
// the matching loading state first, then the request. It keeps how each request went
// (UsersTalentNewState), also once the page has gone.
class UsersTalentNewPresenter
    : public ModulePresenter<UsersTalentNewViewProtocol, UsersTalentNewInteractorInputProtocol,
                             UsersTalentNewRouter>,
      public UsersTalentNewInteractorOutputProtocol {
public:
    const UsersTalentNewState& state() const { return state_; }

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

    void profileAnswered(ApiOutcome<OtherUsersTalentProfileEntity> outcome) override;
    void videosAnswered(bool isLoadMore, ApiOutcome<VideoTalentEntity> outcome) override;
    void competitionsAnswered(bool isLoadMore, ApiOutcome<UsersTalentNewCompetitionEntity> outcome) override;
    void tasksAnswered(bool isLoadMore, ApiOutcome<UsersTalentNewTaskEntity> outcome) override;
    // An acknowledgement that does not decode is dropped; a transport failure shows its text.
    void taskCheckerAnswered(ApiOutcome<UserTalentNewTaskCheckerEntity> outcome) override;
    void profileImageAnswered(ApiOutcome<ProfilePictureModel> outcome) override;

private:
    void requestList(UsersTalentNewList list, std::int64_t page, std::int64_t length, bool isLoadMore);
    // Before a page is shown: a first page stops the spinner, a further one clears the flag.
    UsersTalentNewViewProtocol* pageArrived(UsersTalentNewList list, bool isLoadMore);
    // A failed first page stops the spinner and shows the text; a failed further page only
    // clears the load-more flag, so the next scroll to the end asks again.
    void listFailed(UsersTalentNewList list, const ApiFailure& failure, bool isLoadMore);
    // A page of `list`: the first page or a further one shown, or the failure.
    template <class Model>
    void pageAnswered(UsersTalentNewList list, bool isLoadMore, const ApiOutcome<Model>& outcome,
                      void (UsersTalentNewViewProtocol::*first)(const Model&),
                      void (UsersTalentNewViewProtocol::*more)(const Model&));

    UsersTalentNewState state_;
};

} // namespace orvo
