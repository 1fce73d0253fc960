/*
 * Keeps the state of the own profile and steers its loading: the page's events start requests
 * through the interactor, and the answers update the state and redraw the page. The first
 * appearance loads the profile, and only an accepted profile starts the first list page. Lists
 * share one path, from requestList() to pageAnswered(), which splits into first and further pages.
 * Paging, the error message and the isRequestLoadMore flag are shared by the lists, so the order
 * in which they are set and drawn matters. The view, the router and, for requests, the interactor
 * may be absent, and each is tested before use.
 */
#include "Classes/UGC/TalentUsersNew/UsersTalentNewPresenter.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewRouter.hpp"
#include "ScreenKit/Base/LoadStateOf.hpp"

#include <algorithm>
#include <cstdio>
#include <type_traits>
#include <utility>

namespace orvo {

namespace {

// A first task page with fewer rows than this is followed by the next page at once, see
// pageAnswered().
constexpr std::size_t kTasksPerScreen = 10;

} // namespace

void UsersTalentNewPresenter::getMyProfile() {
    state_.profile = LoadState<OtherUsersTalentProfileEntity>::loading();
    if (auto* page = view.get()) {
        page->showProfileLoading(true);
    }
    if (interactor) {
        interactor->getMyProfile();
    }
}

// Common start of the list requests. A first page shows the list's loading sign; a further page
// raises isRequestLoadMore instead, which keeps listEndReached() from asking again. Both happen
// before the interactor is called, so that an answer finds them in place for pageArrived() to
// undo.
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
    if (isLoadMore) {
        state_.isRequestLoadMore = true;
    } else if (auto* screen = view.get()) {
        screen->showListLoading(true);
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

// Runs when a task section is tapped; an accepted answer marks the loaded tasks as checked in
// taskCheckerAnswered().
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

// The first appearance loads the profile whatever signedIn says. Later ones change nothing while
// the user is signed in, so coming back to the page keeps its tab and rows.
void UsersTalentNewPresenter::pageWillAppear(bool signedIn) {
    if (firstAppearance_) {
        firstAppearance_ = false;
        state_.selectedTab = 0;
        if (auto* page = view.get()) {
            page->drawTabs(state_);
        }
        // No list is requested here: profileAnswered() does that once the profile is accepted.
        getMyProfile();
        return;
    }
    if (signedIn) {
        return;
    }
    // Signed out since the last visit: back to the section's first tab, badges cleared, and the
    // next visit loads the profile afresh.
    firstAppearance_ = true;
    state_.isHaveNew = false;
    if (auto* page = view.get()) {
        page->drawSignedOut();
        page->drawTaskBadge(false);
    }
}

void UsersTalentNewPresenter::requestFirstPage() {
    switch (state_.shownList()) {
    case UsersTalentNewList::videos:
        getMyVideos(1, 100, false);
        return;
    case UsersTalentNewList::competitions:
        getMyCompetitions(1, state_.perPage, false);
        return;
    case UsersTalentNewList::tasks:
        getMyTasks(1, state_.perPage, false);
        return;
    }
}

// Tags run from 1 to 3 and tabs from 0 to 2, so tag 2 selects tab 1. Another tag returns false and
// leaves the state alone.
bool UsersTalentNewPresenter::tabSelected(int tag) {
    if (tag < 1 || tag > 3) {
        return false;
    }
    // Resets the paging of the list being left before the new one is requested, since all lists
    // share it.
    state_.setPaging(1, 0, 0);
    state_.selectedTab = tag - 1;
    requestFirstPage();
    return true;
}

void UsersTalentNewPresenter::listEndReached() {
    // Reports of the list's end may come repeatedly while rows are laid out. They are dropped
    // while a page is under way or held back, and when no page is left: page 2 of 5 asks for 3,
    // page 5 of 5 asks for nothing.
    if (state_.isRequestLoadMore || state_.currentPage >= state_.totalPage) {
        return;
    }
    const std::int64_t next = state_.currentPage + 1;
    switch (state_.shownList()) {
    case UsersTalentNewList::videos:
        getMyVideos(next, state_.perPage, true);
        return;
    case UsersTalentNewList::competitions:
        getMyCompetitions(next, 10, true);
        return;
    case UsersTalentNewList::tasks:
        getMyTasks(next, state_.perPage, true);
        return;
    }
}

void UsersTalentNewPresenter::sectionTapped(int section) {
    // The check is sent on every tap, for closing a section as well as for opening one.
    checkTasks();
    auto& expanded = state_.selectedSection;
    if (state_.isExpanded(section)) {
        // Erase-remove takes out each entry of this section, so it ends up collapsed even if it
        // had been added twice.
        expanded.erase(std::remove(expanded.begin(), expanded.end(), section), expanded.end());
    } else {
        expanded.push_back(section);
    }
    if (auto* page = view.get()) {
        page->drawLists(state_, UsersTalentNewRedraw::rows);
    }
}

void UsersTalentNewPresenter::videoTapped(std::size_t row) {
    // The row comes from the view, so it is checked against the present list; an outdated one is
    // ignored.
    if (row >= state_.listVideo.size()) {
        return;
    }
    const auto& video = state_.listVideo[row];
    // Logged before routing, so the tap counts even without a router.
    AnalyticManager::shared().logZapContentClicked(
        std::to_string(video.author.userID), video.author.displayName, std::to_string(video.id), video.title,
        std::to_string(video.competition.competitionID), video.competition.title, "myprofile-myvideos");
    if (router) {
        router->openVideos(state_.listVideo, row);
    }
}

void UsersTalentNewPresenter::competitionTapped(std::size_t row) {
    if (row < state_.listCompetition.size() && router) {
        router->openCompetition(state_.listCompetition[row].competition.competitionID);
    }
}

void UsersTalentNewPresenter::setHasNewTasks(bool hasNew) {
    // This value lasts until the next accepted task page, where recomputeHasNew() derives it from
    // the tasks again.
    state_.isHaveNew = hasNew;
    if (auto* page = view.get()) {
        page->drawTaskBadge(hasNew);
    }
}

void UsersTalentNewPresenter::loadMoreHoldEnded() {
    // Ends the hold that pageAnswered() starts after a first page. As long as the flag stays up,
    // listEndReached() asks for nothing.
    state_.isRequestLoadMore = false;
}

void UsersTalentNewPresenter::openFollowers() {
    // The user id comes from the loaded profile, so nothing opens before one has arrived.
    if (state_.profileData && router) {
        router->openFollowList(state_.profileData->userID, true);
    }
}

void UsersTalentNewPresenter::openSettings() {
    if (router) {
        router->openSettings();
    }
}

namespace {

void logMyProfileFailure(const ApiFailure& failure) {
    std::printf("UsersTalentNew: request failed: %s\n", failure.message.c_str());
}

// An answer counts only with status code 200; one that lacks a status is treated as refused.
template <class Answer> bool accepted(const Answer& answer) {
    return answer.status && answer.status->code == 200;
}

template <class Answer> std::string clientMessage(const Answer& answer) {
    return answer.status ? answer.status->messageClient : std::string();
}

// The paging block of a list answer: page 1 and zeros without "meta".
template <class Answer> void readPaging(const Answer& answer, UsersTalentNewState& state) {
    if (answer.meta) {
        const auto& paging = answer.meta->pagination;
        state.setPaging(paging.currentPage, paging.perPage, paging.totalPage);
    } else {
        state.setPaging(1, 0, 0);
    }
}

} // namespace

void UsersTalentNewPresenter::profileAnswered(ApiOutcome<OtherUsersTalentProfileEntity> outcome) {
    state_.profile = loadStateOf(outcome);
    if (const auto* failure = outcome.failure()) {
        logMyProfileFailure(*failure);
    }
    auto* page = view.get();
    if (page) {
        page->showProfileLoading(false);
    }
    // An outcome without a model is taken to carry a failure, so failure() is dereferenced below
    // without a test.
    const auto* answer = outcome.model();
    if (!answer || !accepted(*answer)) {
        // A transport failure without a text leaves the screen as it is; a refusal shows its
        // client message, empty or not.
        const std::string message = answer ? clientMessage(*answer) : outcome.failure()->message;
        if (!answer && message.empty()) {
            return;
        }
        // The lists read this same field: while it is set, the list source shows a single error
        // cell in place of rows.
        state_.errorMessage = message;
        if (page) {
            page->showProfileError(message);
        }
        return;
    }
    state_.errorMessage.reset();
    state_.profileData = answer->data;
    // A judge has no Tasks tab: a Tasks tab chosen before the role was known falls back to the first.
    if (state_.isJudge() && state_.selectedTab > 1) {
        state_.selectedTab = 0;
    }
    // Drawn after the tab has been corrected, so the page and the list request below agree on the
    // tab.
    if (page) {
        page->drawProfile(state_);
    }
    state_.setPaging(1, 0, 0);
    requestFirstPage();
}

// Undoes what requestList() started: the flag for a further page, the loading sign for a first
// one. Returns the page for further drawing, null if it is gone.
UsersTalentNewViewProtocol* UsersTalentNewPresenter::pageArrived(bool isLoadMore) {
    auto* page = view.get();
    if (isLoadMore) {
        state_.isRequestLoadMore = false;
    } else if (page) {
        page->showListLoading(false);
    }
    return page;
}

void UsersTalentNewPresenter::listFailed(UsersTalentNewList list, const ApiFailure& failure,
                                         bool isLoadMore) {
    logMyProfileFailure(failure);
    auto* page = pageArrived(isLoadMore);
    // A failed further page keeps the rows on screen and shows no error. A first page without a
    // failure text also leaves the lists as they are.
    if (isLoadMore || failure.message.empty()) {
        return;
    }
    state_.errorMessage = failure.message;
    // Only the task rows are dropped. Video or competition rows stay in the state, out of sight
    // behind the error cell.
    if (list == UsersTalentNewList::tasks) {
        state_.listTask.clear();
    }
    if (page) {
        page->drawLists(state_, UsersTalentNewRedraw::rows);
    }
}

// Replaces the rows with the answer's. A refusal clears them, resets the paging and sets the error
// message, which brings up the error cell even if the text is empty. The result tells
// pageAnswered() whether the page was accepted.
template <class Answer, class Row>
bool UsersTalentNewPresenter::firstPage(const Answer& answer, std::vector<Row>& rows) {
    if (!accepted(answer)) {
        state_.errorMessage = clientMessage(answer);
        rows.clear();
        state_.setPaging(1, 0, 0);
        return false;
    }
    state_.errorMessage.reset();
    // An accepted answer without data counts as an empty list and leads to the empty cell, not to
    // an error.
    rows = answer.data.value_or(std::vector<Row>{});
    readPaging(answer, state_);
    return true;
}

template <class Answer, class Row>
void UsersTalentNewPresenter::morePage(const Answer& answer, std::vector<Row>& rows) {
    auto* page = view.get();
    // A refused further page leaves rows and paging untouched, so the same page number is asked
    // for next time. The redraw comes before stopLoadMore(), because drawing a footer starts its
    // spinner again while pages remain.
    if (!accepted(answer)) {
        if (page) {
            page->drawLists(state_, UsersTalentNewRedraw::rows);
            page->stopLoadMore();
        }
        return;
    }
    state_.errorMessage.reset();
    const auto more = answer.data.value_or(std::vector<Row>{});
    // Rows are appended in the order they arrive, without a check for repeats.
    rows.insert(rows.end(), more.begin(), more.end());
    readPaging(answer, state_);
    // Only tasks carry a checked flag, so the badge is worked out again for them alone, over old
    // and new rows together.
    if constexpr (std::is_same_v<Row, UsersTalentNewTaskEntityModel>) {
        recomputeHasNew();
    }
    if (page) {
        page->drawLists(state_, UsersTalentNewRedraw::scrollEnded);
    }
}

// Shared end of the list requests; the Row type decides at compile time whether the task-only
// steps apply. A failure goes to listFailed(), a further page to morePage(), and a first page is
// taken in, drawn, and then either held or followed by the next one.
template <class Model, class Row>
void UsersTalentNewPresenter::pageAnswered(UsersTalentNewList list, bool isLoadMore,
                                           const ApiOutcome<Model>& outcome, std::vector<Row>& rows) {
    const auto* answer = outcome.model();
    if (!answer) {
        listFailed(list, *outcome.failure(), isLoadMore);
        return;
    }
    // Has to come before morePage() draws: while the flag is up, the list source gives the footer
    // no height.
    auto* page = pageArrived(isLoadMore);
    if (isLoadMore) {
        morePage(*answer, rows);
        return;
    }
    const bool taken = firstPage(*answer, rows);
    // Stays false for videos and competitions. Six tasks on page 1 of 3 make it true, ten tasks do
    // not.
    bool askNext = false;
    if constexpr (std::is_same_v<Row, UsersTalentNewTaskEntityModel>) {
        if (taken) {
            recomputeHasNew();
            // A short first page cannot be scrolled to its end: the next one is asked for at once.
            askNext = rows.size() < kTasksPerScreen && state_.totalPage >= 2;
        }
    }
    const bool hold = taken && !askNext;
    // The flag goes up before drawLists(), because laying out a short list displays its last row
    // and would report the list's end right away. The page lifts the hold through
    // loadMoreHoldEnded(). A refused page needs none, as its paging leaves nothing to ask for.
    if (hold) {
        state_.isRequestLoadMore = true; // no next page while the first rows are laid out
    }
    if (page) {
        page->drawLists(state_, UsersTalentNewRedraw::toTop);
        if (hold) {
            page->holdLoadMore();
        }
    }
    // Comes last, after the first rows are drawn, and uses the paging firstPage() has just read.
    // No hold is needed, since requestList() raises the flag itself.
    if (askNext) {
        getMyTasks(state_.currentPage + 1, state_.perPage, true);
    }
}

void UsersTalentNewPresenter::recomputeHasNew() {
    // One unchecked task is enough to show the badge; an empty list turns it off.
    state_.isHaveNew = std::any_of(state_.listTask.begin(), state_.listTask.end(),
                                   [](const auto& task) { return !task.checked; });
    if (auto* page = view.get()) {
        page->drawTaskBadge(state_.isHaveNew);
    }
}

void UsersTalentNewPresenter::videosAnswered(bool isLoadMore, ApiOutcome<VideoTalentEntity> outcome) {
    state_.videos = loadStateOf(outcome);
    pageAnswered(UsersTalentNewList::videos, isLoadMore, outcome, state_.listVideo);
}

void UsersTalentNewPresenter::competitionsAnswered(bool isLoadMore,
                                                   ApiOutcome<UsersTalentNewCompetitionEntity> outcome) {
    state_.competitions = loadStateOf(outcome);
    pageAnswered(UsersTalentNewList::competitions, isLoadMore, outcome, state_.listCompetition);
}

void UsersTalentNewPresenter::tasksAnswered(bool isLoadMore, ApiOutcome<UsersTalentNewTaskEntity> outcome) {
    state_.tasks = loadStateOf(outcome);
    pageAnswered(UsersTalentNewList::tasks, isLoadMore, outcome, state_.listTask);
}

void UsersTalentNewPresenter::taskCheckerAnswered(ApiOutcome<UserTalentNewTaskCheckerEntity> outcome) {
    state_.taskCheck = loadStateOf(outcome);
    auto* page = view.get();
    const auto* answer = outcome.model();
    if (!answer) {
        // A decode failure is passed over in silence; other failures are shown to the user.
        if (page && outcome.failure()->kind != ApiFailure::Kind::decode) {
            page->showErrorMessageTaskChecker(outcome.failure()->message);
        }
        return;
    }
    // A refusal changes nothing, so the badges stay.
    if (!accepted(*answer)) {
        return;
    }
    // The tasks are marked locally instead of being loaded again, and the redraw then hides their
    // header badges along with the one on the tab.
    state_.isHaveNew = false;
    for (auto& task : state_.listTask) {
        task.checked = true;
    }
    if (page) {
        page->drawTaskBadge(false);
        page->drawLists(state_, UsersTalentNewRedraw::rows);
    }
}

void UsersTalentNewPresenter::profileImageAnswered(ApiOutcome<ProfilePictureModel> outcome) {
    state_.photo = loadStateOf(outcome);
    const auto* failure = outcome.failure();
    // Status failures are left out of the log only; the page still shows their message below.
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
