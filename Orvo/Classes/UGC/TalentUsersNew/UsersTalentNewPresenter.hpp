#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewProtocols.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewState.hpp"

#include <cstdint>
#include <string>

namespace orvo {

class UsersTalentNewRouter;

// Owns what the own profile shows: asks for the profile, then the shown tab's list page by page,
// judges each answer into UsersTalentNewState (kept also once the page has gone) and tells the page
// what to draw; acknowledges the tasks and opens what the user taps.
class UsersTalentNewPresenter
    : public ModulePresenter<UsersTalentNewViewProtocol, UsersTalentNewInteractorInputProtocol,
                             UsersTalentNewRouter>,
      public UsersTalentNewInteractorOutputProtocol {
public:
    const UsersTalentNewState& state() const { return state_; }

    // The first appearance (and the first after a sign-out) shows the first tab and loads the
    // profile; a later one while signed out clears the task badge and waits for the next.
    void pageWillAppear(bool signedIn);
    // The profile: on appearing, on a pull past the threshold and on "Retry".
    void getMyProfile();
    // A first page shows the list's spinner; a further page only flags the load-more request.
    void getMyVideos(std::int64_t page, std::int64_t length, bool isLoadMore);
    void getMyCompetitions(std::int64_t page, std::int64_t length, bool isLoadMore);
    void getMyTasks(std::int64_t page, std::int64_t length, bool isLoadMore);
    // The inner tab bar's item `tag` (1 videos, 2 competitions, 3 tasks): false for any other;
    // otherwise the paging starts over and the tab's first page is asked for.
    bool tabSelected(int tag);
    // The end of the shown list came into view: its next page, unless one is on its way or there
    // is none.
    void listEndReached();
    // A tap on the heading of task section `section`: the acknowledgement, and open or close.
    void sectionTapped(int section);
    void videoTapped(std::size_t row);
    void competitionTapped(std::size_t row);
    // The section's tab bar's own reading of the tasks.
    void setHasNewTasks(bool hasNew);
    void loadMoreHoldEnded();
    void checkTasks();
    void uploadProfileImage(const std::string& jpegData);
    // The followers of the profile shown; nothing before it came.
    void openFollowers();
    void openSettings();

    void profileAnswered(ApiOutcome<OtherUsersTalentProfileEntity> outcome) override;
    void videosAnswered(bool isLoadMore, ApiOutcome<VideoTalentEntity> outcome) override;
    void competitionsAnswered(bool isLoadMore, ApiOutcome<UsersTalentNewCompetitionEntity> outcome) override;
    void tasksAnswered(bool isLoadMore, ApiOutcome<UsersTalentNewTaskEntity> outcome) override;
    // An acknowledgement with code 200 checks every task; one that does not decode is dropped; a
    // transport failure shows its text.
    void taskCheckerAnswered(ApiOutcome<UserTalentNewTaskCheckerEntity> outcome) override;
    void profileImageAnswered(ApiOutcome<ProfilePictureModel> outcome) override;

private:
    void requestList(UsersTalentNewList list, std::int64_t page, std::int64_t length, bool isLoadMore);
    void requestFirstPage();
    // Before a page is judged: a first page stops the spinner, a further one clears the flag.
    UsersTalentNewViewProtocol* pageArrived(bool isLoadMore);
    // A failed first page shows its text (a failed task list also loses its rows); a failed
    // further page only clears the load-more flag, so the next scroll to the end asks again.
    void listFailed(UsersTalentNewList list, const ApiFailure& failure, bool isLoadMore);
    // A first page replaces the rows (or, refused, empties them with the client message); a
    // further page that is accepted adds to them. True when a first page was accepted.
    template <class Answer, class Row> bool firstPage(const Answer& answer, std::vector<Row>& rows);
    template <class Answer, class Row> void morePage(const Answer& answer, std::vector<Row>& rows);
    // A page of `list`: judged into `rows` and drawn, or the failure; an accepted first page holds
    // the load-more while its rows are laid out (a short first page of tasks asks for the next).
    template <class Model, class Row>
    void pageAnswered(UsersTalentNewList list, bool isLoadMore, const ApiOutcome<Model>& outcome,
                      std::vector<Row>& rows);
    void holdFirstRows();
    void recomputeHasNew();

    UsersTalentNewState state_;
    bool firstAppearance_ = true;
};

} // namespace orvo
