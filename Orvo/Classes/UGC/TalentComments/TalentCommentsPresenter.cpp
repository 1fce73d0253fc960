/*
 * Runs the comments screen: it requests pages, merges the answers into state_ and has the view
 * redraw. A first page starts a new generation, and list answers from an older one are dropped, so
 * a late answer cannot reach a newly selected tab. The page cursor decides whether another page
 * may be requested and must be told how each request ended. The users' and judges' lists share
 * that cursor, the generation and the loading flag, while posting and the probe keep their own
 * load states.
 */
#include "Classes/UGC/TalentComments/TalentCommentsPresenter.hpp"

#include "Analytics/AnalyticManager.hpp"

#include <utility>

namespace orvo {

void TalentCommentsPresenter::draw() {
    if (auto* screen = view.get())
        screen->drawComments(state_);
}

// state_.post must be set before this is called, as it is dereferenced here.
void TalentCommentsPresenter::drawPost() {
    if (auto* screen = view.get())
        screen->drawPost(*state_.post);
}

// The probe and the first page go out side by side. The probe asks for up to 10 judge replies only
// to learn whether there are any.
void TalentCommentsPresenter::viewLoaded() {
    state_.judgeProbe = LoadState<bool>::loading();
    if (interactor)
        interactor->checkJudgeComments(state_.opened.videoID, 1, 10);
    requestFirstPage();
}

void TalentCommentsPresenter::requestFirstPage() {
    // Raising the generation invalidates requests still under way. If one was sent as 3 and a tab
    // change makes it 4, the answer carrying 3 is ignored.
    ++state_.listGeneration;
    state_.cursor = PageCursor(TalentCommentsState::kPageLength);
    requestPage(state_.cursor.beginFirst().value_or(1));
}

// Marks only the selected list's page as loading, then asks for that list. The page number must
// come from the cursor, which has to know that a request is open.
void TalentCommentsPresenter::requestPage(std::int64_t page) {
    (state_.showsJudges ? state_.judgesPage : state_.usersPage) = LoadState<std::size_t>::loading();
    if (!interactor)
        return;
    const auto generation = state_.listGeneration;
    if (state_.showsJudges)
        interactor->getJudgeComments(state_.opened.videoID, page, TalentCommentsState::kPageLength,
                                     generation);
    else
        interactor->getUserComments(state_.opened.videoID, page, TalentCommentsState::kPageLength,
                                    generation);
}

void TalentCommentsPresenter::pulledPastEnd(double overscroll) {
    // A pull shorter than the threshold asks for nothing, and one exactly at it counts.
    if (overscroll < kLoadMorePull)
        return;
    if (state_.showsJudges) {
        // The judges' answer never advances the page: the first page is asked for again.
        if (state_.cursor.beginFirst())
            requestPage(1);
        return;
    }
    // No request goes out when the cursor offers no further page.
    if (auto page = state_.cursor.beginMore())
        requestPage(*page);
}

// Returns false for the tab already shown and then changes nothing, so a repeated tap causes
// neither a reload nor an analytics event.
bool TalentCommentsPresenter::tabSelected(bool judges) {
    if (judges == state_.showsJudges)
        return false;
    state_.showsJudges = judges;
    state_.isLoading = true;
    draw(); // never a row past the end of the newly selected list
    if (judges)
        AnalyticManager::shared().logZapTabCommentJudgesClicked();
    else
        AnalyticManager::shared().logZapTabCommentUserClicked();
    requestFirstPage();
    return true;
}

void TalentCommentsPresenter::sendTapped(const std::string& text) {
    if (!interactor)
        return;
    interactor->postComment(state_.opened.videoID, state_.opened.competitionID, text);
    state_.post = LoadState<bool>::loading();
    state_.isLoading = true;
    draw();
    drawPost();
}

// Closes a list request without advancing the page, so that the same page can be asked for again.
// A successful judges' answer ends here too.
void TalentCommentsPresenter::listFailed() {
    state_.isLoading = false;
    state_.cursor.failed();
    draw();
}

void TalentCommentsPresenter::userCommentsAnswered(std::uint64_t generation,
                                                   ApiOutcome<TalentCommentsEntity> outcome) {
    if (generation != state_.listGeneration)
        return;
    auto* answer = outcome.model();
    if (!answer) {
        state_.usersPage = LoadState<std::size_t>::failed(outcome.failure()->message);
        listFailed();
        return;
    }
    state_.isLoading = false;
    // A decoded answer can still be a refusal: without status 200 its rows are ignored and the
    // rows already shown stay.
    if (!answer->status || answer->status->code != 200) {
        state_.usersPage =
            LoadState<std::size_t>::failed(answer->status ? answer->status->messageClient : std::string());
        listFailed();
        return;
    }
    // The reference extends the life of the temporary optional to the end of the method. Without a
    // meta block the total and the page count become 0.
    const auto& pagination = answer->meta ? std::optional(answer->meta->pagination) : std::nullopt;
    state_.totalComments = pagination ? pagination->total.value_or(0) : 0;
    std::vector<Comment> rows;
    if (answer->data && answer->data->comments)
        rows = std::move(*answer->data->comments);
    // Must be tested before received() tells the cursor about this page. Page 1 replaces the old
    // rows, later pages are appended.
    if (state_.cursor.nextPage() == 1)
        state_.userComments.clear();
    const auto count = static_cast<std::int64_t>(rows.size());
    for (auto& row : rows)
        state_.userComments.push_back(std::move(row));
    state_.usersPage = LoadState<std::size_t>::loaded(static_cast<std::size_t>(count));
    state_.cursor.received(count, pagination ? pagination->totalPage.value_or(0) : 0);
    draw();
}

void TalentCommentsPresenter::judgeCommentsAnswered(std::uint64_t generation,
                                                    ApiOutcome<TalentCommentJudgeEntity> outcome) {
    if (generation != state_.listGeneration)
        return;
    auto* answer = outcome.model();
    if (answer) {
        // The size is read before the next line moves the list away. The new rows replace the old
        // ones, because the first page is the only one requested.
        state_.judgesPage = LoadState<std::size_t>::loaded(answer->data.comments.size());
        state_.judgeComments = std::move(answer->data.comments);
    } else {
        state_.judgesPage = LoadState<std::size_t>::failed(outcome.failure()->message);
    }
    listFailed(); // the judges' answer never advances the page
}

void TalentCommentsPresenter::commentPostAnswered(ApiOutcome<TalentCommentsEntity> outcome) {
    const auto* answer = outcome.model();
    if (answer && answer->status && answer->status->code == 200) {
        state_.post = LoadState<bool>::loaded(true);
        drawPost();
        // The list from its first page: the indicator runs until that page comes.
        state_.isLoading = true;
        // Reloads whichever list is selected, users' or judges', and drops answers still under way
        // for the old one.
        requestFirstPage();
        draw();
        return;
    }
    state_.isLoading = false;
    std::string message;
    // A refusal shows the service's text and a transport failure its own. A decode failure leaves
    // the message empty.
    if (answer)
        message = answer->status ? answer->status->messageClient : std::string();
    else if (outcome.failure()->kind != ApiFailure::Kind::decode)
        message = outcome.failure()->message;
    state_.post = LoadState<bool>::failed(message);
    draw();
    drawPost();
}

void TalentCommentsPresenter::judgeProbeAnswered(ApiOutcome<TalentCommentJudgeEntity> outcome) {
    const auto* answer = outcome.model();
    // An unreadable answer says nothing about judges, so the tab stays and the probe remains
    // loading.
    if (!answer && outcome.failure()->kind == ApiFailure::Kind::decode)
        return;
    state_.judgeProbe = answer ? LoadState<bool>::loaded(!answer->data.comments.empty())
                               : LoadState<bool>::failed(outcome.failure()->message);
    // Both an empty list and a failed request hide the tab. If replies exist, the tab stays as it
    // is and no redraw is needed.
    if (!answer || answer->data.comments.empty()) {
        state_.hasJudgeTab = false;
        draw();
    }
}

} // namespace orvo
