/*
 * Holds the search screen's state and changes it as text is entered, tabs and rows are tapped and
 * answers arrive. A first page goes out through searchFirstPage, further ones through rowShown,
 * and the answers come back to userSearchAnswered or videoSearchAnswered. Accepted rows replace
 * the list for a first page and are appended for a further one. The text is read from the screen
 * again when a search is recorded or another page is asked for, so the field must already hold the
 * searched text by then. Steps that need a screen, interactor or router are passed over when it is
 * gone.
 */
#include "Classes/UGC/TalentSearch/SearchTalentNewPresenter.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UGC/TalentSearch/SearchHistory.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewRouter.hpp"
#include "ScreenKit/Base/LoadStateOf.hpp"
#include "platform/foundation/Date.hpp"

#include <cstdio>
#include <string>
#include <utility>

namespace orvo {

namespace {

const char* const kPageSourceUser = "search-user";

// The feed reads these words as list kinds of its own; a search for one of them opens the feed
// on the results handed over instead of reading it as that list.
std::string feedVideoType(const std::string& text) {
    // The match is exact and minds letter case: "user" becomes "home", while "User" is passed on
    // as typed.
    for (const char* source : {"user", "competition", "video", "pushNotif"})
        if (text == source)
            return "home";
    return text;
}

// Strips spaces and tabs from both ends only. In "\t jazz " the first other character is at 2 and
// the last at 5, so 5 - 2 + 1 = 4 characters remain: "jazz". Text made of blanks alone gives an
// empty string.
std::string trimmedBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// An answer without a status is not accepted, and neither is any code other than 200. Follow
// answers have their own check, which also takes 201.
bool searchAccepted(const std::optional<StatusModel>& status) {
    return status && status->code == 200;
}

// The paging of an answer: page 1, length 0 and no pages without one.
void readPaging(const VideoTalentEntity& answer, SearchTalentNewState& state) {
    if (answer.meta)
        state.setPaging(answer.meta->pagination.currentPage, answer.meta->pagination.perPage,
                        answer.meta->pagination.totalPage);
    else
        state.resetPage();
}

void readPaging(const UserSearchTalentNewEntity& answer, SearchTalentNewState& state) {
    // Both the meta block and its pagination may be missing for creators; either gap leads to the
    // reset below. A single missing number gets its own default instead.
    const auto* paging = answer.meta && answer.meta->pagination ? &*answer.meta->pagination : nullptr;
    if (paging)
        state.setPaging(paging->currentPage.value_or(1), paging->perPage.value_or(0),
                        paging->totalPage.value_or(0));
    else
        state.resetPage();
}

std::string userIdText(const std::optional<std::int64_t>& id) {
    return id ? std::to_string(*id) : "N/A";
}

} // namespace

// A first page shows the screen's loading mark, while a further one sets isRequestLoadMore, which
// keeps rowShown from asking for the same page twice. pageAnswered undoes whichever was set, so it
// must be given the same isLoadMore.
void SearchTalentNewPresenter::searchUser(const std::string& query, std::int64_t page, std::int64_t length,
                                          bool isLoadMore) {
    state_.users = LoadState<UserSearchTalentNewEntity>::loading();
    if (isLoadMore)
        state_.isRequestLoadMore = true;
    else if (auto* screen = view.get())
        screen->showSearchLoading(true);
    if (interactor)
        interactor->searchUser(query, page, length, isLoadMore);
}

void SearchTalentNewPresenter::searchVideo(const std::string& query, std::int64_t page, std::int64_t length,
                                           bool isLoadMore) {
    state_.videos = LoadState<VideoTalentEntity>::loading();
    if (isLoadMore)
        state_.isRequestLoadMore = true;
    else if (auto* screen = view.get())
        screen->showSearchLoading(true);
    if (interactor)
        interactor->searchVideo(query, page, length, isLoadMore);
}

void SearchTalentNewPresenter::getHistory() {
    if (interactor)
        interactor->getHistory();
}

// The loading mark shown here is taken down in followAnswered, whatever the answer is.
void SearchTalentNewPresenter::followUser(std::int64_t userId) {
    state_.follow = LoadState<bool>::loading();
    if (auto* screen = view.get())
        screen->showFollowLoading(true);
    if (interactor)
        interactor->followUser(userId);
}

void SearchTalentNewPresenter::unfollowUser(std::int64_t userId) {
    state_.follow = LoadState<bool>::loading();
    if (auto* screen = view.get())
        screen->showFollowLoading(true);
    if (interactor)
        interactor->unfollowUser(userId);
}

// Empty without a screen, which the callers treat like an empty field.
std::string SearchTalentNewPresenter::searchText() const {
    const auto* screen = view.get();
    return screen ? screen->searchText() : std::string();
}

void SearchTalentNewPresenter::drawList(bool toTop) {
    if (auto* screen = view.get())
        screen->drawList(state_, toTop);
}

// Returns before anything is marked as loading when there is no interactor, since no answer would
// come to end it. The selected tab decides which search runs.
void SearchTalentNewPresenter::searchFirstPage(const std::string& text) {
    if (!interactor)
        return;
    if (state_.isVideos)
        searchVideo(text, 1, state_.perPage, false);
    else
        searchUser(text, 1, state_.perPage, false);
}

// Empties both tabs' results, not only the selected one's, and leaves the past searches and any
// error message alone. It does not redraw, so the caller has to call drawList afterwards.
void SearchTalentNewPresenter::clearResults() {
    if (auto* screen = view.get())
        screen->endRefreshing();
    state_.listVideo.clear();
    state_.listUser.clear();
    state_.resetPage();
}

// Starting a search.

bool SearchTalentNewPresenter::returnPressed(const std::string& text) {
    state_.resetPage();
    // Blanks alone count as no search and bring back the history. The trimmed copy serves only
    // this test; the search below gets the text as typed.
    if (trimmedBlanks(text).empty()) {
        clearResults();
        getHistory();
        drawList(true);
        return false;
    }
    searchFirstPage(text);
    return true;
}

void SearchTalentNewPresenter::searchIconPressed(const std::string& text) {
    state_.resetPage();
    if (text.empty())
        getHistory();
    else
        searchFirstPage(text);
}

// Tag 1 is the videos tab and tag 2 the creators tab; any other tag returns false and changes
// nothing.
bool SearchTalentNewPresenter::tabSelected(int tag) {
    if (tag != 1 && tag != 2)
        return false;
    state_.resetPage();
    // Set before searchFirstPage, which reads it to pick the kind of search.
    state_.isVideos = tag == 1;
    const std::string text = searchText();
    if (!text.empty()) {
        AnalyticManager::shared().logZapButtonClicked("zap_button_clicked",
                                                      state_.isVideos ? "tab-video" : "tab-users");
        searchFirstPage(text);
        return true;
    }
    clearResults();
    drawList(true);
    return true;
}

void SearchTalentNewPresenter::refreshPulled() {
    state_.resetPage();
    const std::string text = searchText();
    if (!text.empty())
        searchFirstPage(text);
    else
        getHistory();
}

void SearchTalentNewPresenter::signInChanged() {
    state_.resetPage();
    getHistory();
}

void SearchTalentNewPresenter::historyTapped(std::size_t row) {
    if (row >= state_.listHistory.size())
        return;
    const auto title = state_.listHistory[row].find("title");
    const std::string text = title == state_.listHistory[row].end() ? "" : title->second;
    AnalyticManager::shared().logZapButtonClicked("zap_button_clicked", text);
    // The field is filled before the search starts, because the list shows results only while the
    // field holds text, and recordSearch and rowShown read the text from there.
    if (auto* screen = view.get())
        screen->fillSearchField(text);
    searchFirstPage(text);
}

// The shortened list is saved whole, then redrawn so that the rows below the deleted one get their
// new numbers; deleteBtnHistory reads the row from the button's tag.
void SearchTalentNewPresenter::historyDeleted(std::size_t row) {
    if (row >= state_.listHistory.size())
        return;
    state_.listHistory.erase(state_.listHistory.begin() + static_cast<std::ptrdiff_t>(row));
    if (interactor)
        interactor->saveHistory(state_.listHistory);
    drawList(false);
}

// Asks for the next page only when the last loaded row appears. With 20 rows on page 1 of 3, row
// 19 requests page 2, and other rows do nothing. A page already on its way, or having reached the
// last page, also stops it.
void SearchTalentNewPresenter::rowShown(std::size_t row) {
    const std::size_t count = state_.resultCount();
    if (count == 0 || count != row + 1 || state_.isRequestLoadMore ||
        state_.currentPage >= state_.totalPage || !interactor)
        return;
    if (state_.isVideos)
        searchVideo(searchText(), state_.currentPage + 1, state_.perPage, true);
    else
        searchUser(searchText(), state_.currentPage + 1, state_.perPage, true);
}

void SearchTalentNewPresenter::videoTapped(std::size_t row) {
    if (row >= state_.listVideo.size())
        return;
    const auto& video = state_.listVideo[row];
    AnalyticManager::shared().logZapContentClicked(
        std::to_string(video.author.userID), video.author.displayName, std::to_string(video.id), video.title,
        std::to_string(video.competition.competitionID), video.competition.title, "search-videos");
    if (!router)
        return;
    VideoTalentInput input;
    // The feed gets all the videos loaded so far, with the tapped one given by both its id and its
    // index, so the index must refer to this same list.
    input.videoMetadata = state_.listVideo;
    input.videoID = video.videoID;
    input.videoIndex = static_cast<std::int64_t>(row);
    input.videoType = feedVideoType(searchText());
    input.clusterName = "";
    router->openVideoFeed(std::move(input));
}

void SearchTalentNewPresenter::userTapped(std::size_t row) {
    // A creator without a userId can't be opened, so the tap is neither logged nor routed.
    if (row >= state_.listUser.size() || !state_.listUser[row].userId)
        return;
    const std::int64_t userId = *state_.listUser[row].userId;
    AnalyticManager::shared().logZapSearchUserProfileClicked("zap_search_user_profile_clicked",
                                                             std::to_string(userId));
    if (router)
        router->openCreatorProfile(userId);
}

// Shared gate for follow and unfollow. Sign-in is checked before the row, so a signed-out user
// gets the prompt even for a row out of range. The result is a copy, independent of later changes
// to the list.
std::optional<UserSearchTalentNewEntityModel> SearchTalentNewPresenter::followRow(std::size_t row,
                                                                                  bool signedIn) {
    if (!signedIn) {
        if (auto* screen = view.get())
            screen->showSignInPrompt();
        return std::nullopt;
    }
    if (row >= state_.listUser.size())
        return std::nullopt;
    return state_.listUser[row];
}

void SearchTalentNewPresenter::followTapped(std::size_t row, bool signedIn) {
    const auto user = followRow(row, signedIn);
    if (!user)
        return;
    AnalyticManager::shared().logZapFollowedClicked(userIdText(user->userId), kPageSourceUser);
    AnalyticManager::shared().logZapSearchUserProfileFollowClicked("zap_search_user_profile_follow_clicked",
                                                                   userIdText(user->id));
    // The tap is logged even for a creator without a userId, as "N/A", but the request needs the
    // id.
    if (user->userId)
        followUser(*user->userId);
}

void SearchTalentNewPresenter::unfollowTapped(std::size_t row, bool signedIn) {
    const auto user = followRow(row, signedIn);
    if (!user)
        return;
    AnalyticManager::shared().logZapUnfollowedClicked(userIdText(user->userId), kPageSourceUser);
    if (user->userId)
        unfollowUser(*user->userId);
}

// Answers.

SearchTalentNewViewProtocol* SearchTalentNewPresenter::pageAnswered(bool isLoadMore) {
    auto* screen = view.get();
    // Runs for failures as well as answers. Clearing the flag lets rowShown ask again, so a failed
    // further page can be retried when the last row next appears.
    if (isLoadMore)
        state_.isRequestLoadMore = false;
    else if (screen)
        screen->showSearchLoading(false);
    return screen;
}

// An empty message leaves the state as it was. Otherwise the notice covers the list while the rows
// stay in the state.
void SearchTalentNewPresenter::searchFailed(const std::string& message) {
    if (message.empty())
        return;
    state_.errorMessage = message;
    drawList(false);
}

// Takes the field's text at the time of the answer. Letter case is ignored, so "Jazz" after a
// stored "jazz" adds nothing and the older entry keeps its date.
void SearchTalentNewPresenter::recordSearch() {
    const std::string text = searchText();
    if (text.empty() || SearchHistory::containsTitle(state_.listHistory, text))
        return;
    state_.listHistory.push_back(SearchHistory::entry(text, platform::Date::now()));
    if (interactor)
        interactor->saveHistory(state_.listHistory);
}

void SearchTalentNewPresenter::showVideoResult(const VideoTalentEntity& answer) {
    if (auto* screen = view.get())
        screen->endRefreshing();
    if (searchAccepted(answer.status)) {
        state_.errorMessage.reset();
        state_.listVideo = answer.data.value_or(std::vector<VideoTalentEntityModel>{});
        readPaging(answer, state_);
        // An accepted answer without videos is not kept as a past search, whereas showUserResult
        // records the text in every case.
        if (!state_.listVideo.empty())
            recordSearch();
    } else {
        // No status shows the error notice with an empty text; 404 is "Results Not Found".
        if (!answer.status)
            state_.errorMessage = "";
        else if (answer.status->code == 404)
            state_.errorMessage.reset();
        else
            state_.errorMessage = answer.status->messageClient;
        state_.listVideo.clear();
        state_.resetPage();
        recordSearch();
    }
    drawList(true);
}

void SearchTalentNewPresenter::showUserResult(const UserSearchTalentNewEntity& answer) {
    if (auto* screen = view.get())
        screen->endRefreshing();
    if (searchAccepted(answer.status)) {
        state_.errorMessage.reset();
        state_.listUser = answer.data.value_or(std::vector<UserSearchTalentNewEntityModel>{});
        readPaging(answer, state_);
    } else {
        // Unlike for videos, a missing status is handled like 404 here: no error is set, and the
        // emptied list leads to the no-result notice.
        if (answer.status && answer.status->code != 404)
            state_.errorMessage = answer.status->messageClient;
        else
            state_.errorMessage.reset();
        state_.listUser.clear();
        state_.resetPage();
    }
    recordSearch();
    drawList(true);
}

void SearchTalentNewPresenter::showMoreVideoResult(const VideoTalentEntity& answer) {
    if (!searchAccepted(answer.status))
        return;
    state_.errorMessage.reset();
    if (auto* screen = view.get())
        screen->endRefreshing();
    // Appended in the order of the answer, after the rows already shown; repeats between pages are
    // not filtered out.
    for (const auto& video : answer.data.value_or(std::vector<VideoTalentEntityModel>{}))
        state_.listVideo.push_back(video);
    drawList(false);
    readPaging(answer, state_);
}

void SearchTalentNewPresenter::showMoreUserResult(const UserSearchTalentNewEntity& answer) {
    auto* screen = view.get();
    if (!searchAccepted(answer.status)) {
        // The rows and paging stay as they were. stopLoadMore follows the redraw, because drawing
        // the footer starts its indicator again while pages remain.
        drawList(false);
        if (screen)
            screen->stopLoadMore();
        return;
    }
    state_.errorMessage.reset();
    if (screen)
        screen->endRefreshing();
    for (const auto& user : answer.data.value_or(std::vector<UserSearchTalentNewEntityModel>{}))
        state_.listUser.push_back(user);
    drawList(false);
    readPaging(answer, state_);
}

// The log line of a creator page: its status and how many rows came, never the rows themselves
// (they hold other people's contact details and birth dates).
void SearchTalentNewPresenter::userSearchAnswered(bool isLoadMore,
                                                  ApiOutcome<UserSearchTalentNewEntity> outcome) {
    state_.users = loadStateOf(outcome);
    const auto* answer = outcome.model();
    if (answer) {
        const std::string status = answer->status ? std::to_string(answer->status->code) : "none";
        const std::size_t rows = answer->data ? answer->data->size() : 0;
        std::printf("metadata searchListUser = status %s, %zu rows\n", status.c_str(), rows);
    }
    pageAnswered(isLoadMore);
    // An outcome without an answer must hold a failure, as its message is read unchecked. When a
    // further page of creators fails, the list stays and no error notice is set.
    if (!answer) {
        if (!isLoadMore)
            searchFailed(outcome.failure()->message);
        return;
    }
    isLoadMore ? showMoreUserResult(*answer) : showUserResult(*answer);
}

void SearchTalentNewPresenter::videoSearchAnswered(bool isLoadMore, ApiOutcome<VideoTalentEntity> outcome) {
    state_.videos = loadStateOf(outcome);
    pageAnswered(isLoadMore);
    if (const auto* answer = outcome.model())
        isLoadMore ? showMoreVideoResult(*answer) : showVideoResult(*answer);
    else
        searchFailed(outcome.failure()->message);
}

void SearchTalentNewPresenter::followAnswered(std::int64_t userId, bool following,
                                              ApiOutcome<OtherUsersTalentProfileEntity> outcome) {
    const ApiFailure* failure = outcome.failure();
    state_.follow = failure ? LoadState<bool>::failed(failure->message) : LoadState<bool>::loaded(following);
    auto* screen = view.get();
    if (screen)
        screen->showFollowLoading(false);
    const auto* answer = outcome.model();
    if (!answer) {
        if (screen)
            screen->showFollowFailure(failure->message);
        return;
    }
    // Both 200 and 201 count as done. Otherwise the rows keep their old follow state, and the
    // screen shows the service's message or, without a status, a fixed text.
    if (!answer->status || (answer->status->code != 200 && answer->status->code != 201)) {
        if (screen)
            screen->showFollowFailure(answer->status ? answer->status->messageClient : "Ooops!!");
        return;
    }
    // The rows of that creator, wherever the list has put them since the tap.
    for (auto& user : state_.listUser)
        if (user.userId == userId)
            user.following = following;
    // Redraws without going to the top, so cellForItem gives the changed rows the opposite button
    // action and the user keeps their place.
    drawList(false);
}

// With nothing stored, the list already in memory is kept; only the loading mark is taken down.
void SearchTalentNewPresenter::historyRead(std::optional<std::vector<SearchHistoryEntry>> entries) {
    if (entries)
        state_.listHistory = std::move(*entries);
    auto* screen = view.get();
    if (!screen)
        return;
    screen->showSearchLoading(false);
    // Still true after the move above: moving the vector out empties it but does not reset the
    // optional. The entries are therefore drawn from the state, not from this argument.
    if (entries) {
        screen->endRefreshing();
        screen->drawList(state_, false);
    }
}

} // namespace orvo
