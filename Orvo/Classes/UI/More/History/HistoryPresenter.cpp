/*
 * Loads the history in pages, changes bookmarks and clears the list, keeping the progress of each
 * in state_. Each request goes through send, which marks it as under way and passes its Call
 * along, so that answered can tell what the answer belongs to. From there the answer goes to
 * accepted or refused, or is handled on the spot for the end of the list and a needed sign-in, and
 * ended closes the loading steps. An accepted bookmark change starts a new request for the whole
 * history.
 */
#include "Classes/UI/More/History/HistoryPresenter.hpp"

#include "Core/Network/Deliver.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

#include <utility>

namespace orvo {

namespace {

using Call = HistoryPresenter::Call;

bool isListLoad(Call call) {
    return call == Call::history || call == Call::storedPage || call == Call::page;
}

bool isBookmarkChange(Call call) {
    return call == Call::bookmarkAdd || call == Call::bookmarkRemove;
}

// Every operation but putting an item on the list runs the loading steps.
bool showsLoading(Call call) {
    // An add shows no loading of its own; once accepted, the history reload it starts runs the
    // loading steps.
    return call != Call::bookmarkAdd;
}

// Every failure but a clearing's shows the placeholder too.
bool showsPlaceholderOnFailure(Call call) {
    return call != Call::clear;
}

constexpr std::int64_t kHistoryEnd = 1;
constexpr std::int64_t kSignInRequired = 13;

} // namespace

void HistoryPresenter::viewLoaded() {
    loadNextPage();
}

void HistoryPresenter::scrolled(double remaining) {
    if (state_.paging.shouldLoadMore(remaining)) {
        loadNextPage();
    }
}

void HistoryPresenter::sortChosen(const std::string& item) {
    // Restarts the paging before loading, because loadNextPage reads currentPage from it.
    state_.paging.restart();
    state_.order = item == "A-Z" ? "ASC" : "date";
    loadNextPage();
}

void HistoryPresenter::bookmarkTapped(std::size_t row) {
    const HistoryListModel* item = state_.paging.at(row);
    if (item == nullptr) {
        return;
    }
    // Each value other than 0 counts as bookmarked, so the tap then removes the mark.
    if (item->isBookmark != 0) {
        removeBookmarkPage(item->contentId, item->contentType);
    } else {
        addBookmarkPage(item->contentId, item->contentType);
    }
}

void HistoryPresenter::clearTapped() {
    removeHistory();
}

// The chosen order picks the request: "ASC" and "date" ask for sorted pages, and any other value
// asks for the plain page, whose accepted answer is also stored.
void HistoryPresenter::loadNextPage() {
    const Integer page = state_.paging.currentPage;
    if (state_.order == "ASC") {
        getHistoryByOrder(page, HistoryState::kPageLength, "ASC");
    } else if (state_.order == "date") {
        getHistoryByLatest(page, HistoryState::kPageLength, "date");
    } else {
        getHistoryPage(page, HistoryState::kPageLength);
    }
}

void HistoryPresenter::send(HistoryApi target, Call call) {
    // The loading state must be set before the request leaves; the other way round, an immediate
    // answer would be marked as loading after it had ended.
    began(call);
    request(std::move(target), call);
}

void HistoryPresenter::request(HistoryApi target, Call call) {
    // The callback holds the presenter weakly, so a pending request does not keep it alive.
    provider.request(std::move(target),
                     deliver<HistoryModel, AnswerReading::decoded>(platform::WeakRef<HistoryPresenter>(this),
                                                                   &HistoryPresenter::answered, call));
}

void HistoryPresenter::began(Call call) {
    if (isListLoad(call)) {
        state_.list = LoadState<std::size_t>::loading();
    } else if (isBookmarkChange(call)) {
        state_.bookmark = LoadState<bool>::loading();
    } else {
        state_.clearing = LoadState<bool>::loading();
    }
    if (!showsLoading(call)) {
        return;
    }
    // Set for removing a bookmark and for clearing as well as for list loads; ended resets it for
    // the same calls.
    state_.paging.isRequesting = true;
    if (auto* shown = view()) {
        shown->startLoading();
    }
}

// A transport or decoding failure shows its message first, and the placeholder follows only for a
// decoding failure that is not a clearing's. For a service refusal the placeholder comes before
// the message. Each branch runs on to ended, so the loading steps are closed whatever the result.
void HistoryPresenter::answered(Call call, ApiOutcome<HistoryModel> outcome) {
    if (const ApiFailure* failure = outcome.failure()) {
        refused(call, failure->message, false);
        if (failure->kind == ApiFailure::Kind::decode && showsPlaceholderOnFailure(call)) {
            if (auto* shown = view()) {
                shown->showEmptyDataSet();
            }
        }
    } else if (const HistoryModel& model = *outcome.model(); model.status.code == 0) {
        accepted(call, model);
    } else if (model.status.code == kHistoryEnd && isListLoad(call)) {
        state_.list = LoadState<std::size_t>::loaded(0);
        // With rows already held, this code means there are no more pages; with none, the history
        // is empty and the placeholder shows.
        if (state_.paging.count() > 0) {
            state_.paging.isDone = true;
        } else if (auto* shown = view()) {
            shown->showEmptyDataSet();
        }
    } else if (model.status.code == kSignInRequired && call == Call::bookmarkAdd) {
        state_.bookmark = LoadState<bool>::failed(model.status.messageClient);
        if (auto* shown = view()) {
            shown->showSignInRequired();
        }
    } else {
        refused(call, model.status.messageClient, showsPlaceholderOnFailure(call));
    }
    ended(call);
}

void HistoryPresenter::accepted(Call call, const HistoryModel& model) {
    if (isBookmarkChange(call)) {
        // The whole history again, with the item's new mark.
        state_.bookmark = LoadState<bool>::loaded(call == Call::bookmarkAdd);
        getHistory();
        return;
    }
    if (call == Call::clear) {
        state_.clearing = LoadState<bool>::loaded(true);
        state_.paging.clear();
    } else {
        // Sorted pages are kept out of the stored history; the whole history and a plain page are
        // written under the same key.
        if (call != Call::page) {
            Defaults::set(DefaultsKeys::history, model);
        }
        if (call == Call::history) {
            state_.paging.takeWhole(model.data);
        } else {
            state_.paging.takePage(model.data);
        }
        // An answer without meta clears the path kept from an earlier one.
        state_.imagePath = model.meta ? model.meta->imagePath : std::nullopt;
        // Counts this answer's rows, not all those held: a second page of 10 gives 10, and missing
        // data gives 0.
        state_.list = LoadState<std::size_t>::loaded(model.data ? model.data->size() : 0);
    }
    // Each step looks for the page again: drawing may close it.
    if (auto* shown = view()) {
        shown->drawRows();
    }
    // A clearing has emptied the rows, so the placeholder follows the redraw.
    if (auto* shown = view(); shown && call == Call::clear) {
        shown->showEmptyDataSet();
    }
}

// The failure is kept; the page shows its text, after the placeholder for a refusal.
void HistoryPresenter::refused(Call call, const std::string& message, bool beforeMessage) {
    if (isListLoad(call)) {
        state_.list = LoadState<std::size_t>::failed(message);
    } else if (isBookmarkChange(call)) {
        state_.bookmark = LoadState<bool>::failed(message);
    } else {
        state_.clearing = LoadState<bool>::failed(message);
    }
    // True only for a refusal of something other than a clearing: a refused page shows the
    // placeholder and then the text, a refused clearing the text alone.
    if (auto* shown = view(); shown && beforeMessage) {
        shown->showEmptyDataSet();
    }
    if (auto* shown = view()) {
        shown->showFailure(message);
    }
}

void HistoryPresenter::ended(Call call) {
    // Must test the same condition as began, so that an add does not end the loading of another
    // request.
    if (!showsLoading(call)) {
        return;
    }
    state_.paging.isRequesting = false;
    if (auto* shown = view()) {
        shown->finishLoading();
    }
}

void HistoryPresenter::getHistory() {
    send(HistoryApi::getHistory{}, Call::history);
}

void HistoryPresenter::getHistoryPage(Integer page, Integer length) {
    send(HistoryApi::getHistoryPage{page, length}, Call::storedPage);
}

void HistoryPresenter::getHistoryByOrder(Integer page, Integer length, const std::string& dir) {
    send(HistoryApi::getHistoryByOrder{page, length, dir}, Call::page);
}

void HistoryPresenter::getHistoryByLatest(Integer page, Integer length, const std::string& order) {
    // Shares Call::page with the A-Z request, since both answers are added as a page and left
    // unstored.
    send(HistoryApi::getHistoryByLatest{page, length, order}, Call::page);
}

void HistoryPresenter::addBookmarkPage(Integer id, const std::string& type) {
    send(HistoryApi::addBookmarkPage{id, type}, Call::bookmarkAdd);
}

void HistoryPresenter::removeBookmarkPage(Integer id, const std::string& type) {
    send(HistoryApi::removeBookmarkPage{id, type}, Call::bookmarkRemove);
}

void HistoryPresenter::removeHistory() {
    send(HistoryApi::removeHistory{}, Call::clear);
}

} // namespace orvo
