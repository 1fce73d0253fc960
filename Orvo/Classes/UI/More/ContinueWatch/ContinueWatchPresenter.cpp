/*
 * Loads a list page by page and removes single rows from it, keeping the results in `state_` and
 * telling the view what to show. Loading and scrolling run through `getListWatch` to
 * `listWatchAnswered`; a removal runs through `deleteListWatch` to `deleteAnswered` and, once
 * accepted, `removeRow`. Both paths share `began` and `ended`, and so one requesting flag and one
 * loading indicator. Requests hold the presenter weakly, so an answer does not keep it alive.
 */
#include "Classes/UI/More/ContinueWatch/ContinueWatchPresenter.hpp"

#include "Classes/UI/More/ContinueWatch/WatchPageStore.hpp"
#include "Core/Network/Deliver.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

namespace orvo {

namespace {

// The status code that means there are no more pages, which is not treated as a failure.
constexpr std::int64_t kWatchListEnd = 1;

} // namespace

void ContinueWatchPresenter::viewLoaded() {
    getListWatch(state_.paging.currentPage, ContinueWatchState::kPageLength);
}

void ContinueWatchPresenter::scrolled(double remaining) {
    if (state_.paging.shouldLoadMore(remaining)) {
        getListWatch(state_.paging.currentPage, ContinueWatchState::kPageLength);
    }
}

void ContinueWatchPresenter::removeTapped(std::size_t row) {
    // The item's id and type are read now, because the row number may mean another item by the
    // time the answer comes. A row with no item is ignored.
    if (const ItemContinueWatchPageModel* item = state_.paging.at(row)) {
        deleteListWatch(item->contentId, item->contentType, row);
    }
}

void ContinueWatchPresenter::began() {
    state_.paging.isRequesting = true;
    if (auto* shown = view()) {
        shown->startLoading();
    }
}

void ContinueWatchPresenter::ended() {
    state_.paging.isRequesting = false;
    if (auto* shown = view()) {
        shown->finishLoading();
    }
}

void ContinueWatchPresenter::getListWatch(std::int64_t page, std::int64_t length) {
    // The loading state and the flag are set before the request goes out, so that even an
    // immediate answer is not overwritten by them.
    state_.list = LoadState<std::size_t>::loading();
    began();
    requestPage(MoreWatchApi::listWatch{page, length});
}

void ContinueWatchPresenter::requestPage(MoreWatchApi target) {
    providerWatch.request(std::move(target),
                          deliverAfter<ContinueWatchModel, AnswerReading::decoded>(
                              storeAcceptedWatchPage, platform::WeakRef<ContinueWatchPresenter>(this),
                              &ContinueWatchPresenter::listWatchAnswered));
}

void ContinueWatchPresenter::listWatchAnswered(ApiOutcome<ContinueWatchModel> outcome) {
    // The model is dereferenced only after `failure()` has returned null. `model` stays in scope
    // for the branches that follow.
    if (const ApiFailure* failure = outcome.failure()) {
        state_.list = LoadState<std::size_t>::failed(failure->message);
        if (auto* shown = view()) {
            shown->showFailure(failure->message);
        }
    } else if (const ContinueWatchModel& model = *outcome.model(); model.status.code == 0) {
        state_.paging.takePage(model.data);
        state_.imagePath = model.meta ? std::optional<std::string>(model.meta->imagePath) : std::nullopt;
        // This counts the rows of the page just received, not of the whole list; a page without
        // data counts as 0.
        state_.list = LoadState<std::size_t>::loaded(model.data ? model.data->size() : 0);
        if (auto* shown = view()) {
            shown->drawRows();
        }
    } else if (model.status.code == kWatchListEnd) {
        // Rows already loaded stay as they are, so nothing is redrawn.
        state_.list = LoadState<std::size_t>::loaded(0);
        state_.paging.isDone = true;
    } else {
        state_.list = LoadState<std::size_t>::failed(model.status.messageClient);
        if (auto* shown = view()) {
            shown->showFailure(model.status.messageClient);
        }
    }
    // No branch returns early, so the flag and the loading indicator are reset whatever the
    // outcome.
    ended();
}

void ContinueWatchPresenter::deleteListWatch(std::int64_t id, const std::string& type, std::size_t index) {
    // Removal has its own state, so a failed one leaves the list's load state alone.
    state_.removal = LoadState<bool>::loading();
    began();
    requestRemoval(id, type, index);
}

void ContinueWatchPresenter::requestRemoval(std::int64_t id, const std::string& type, std::size_t index) {
    // The id, type and index travel with the request and come back as the first arguments of
    // `deleteAnswered`.
    provider.request(ContinueWatchApi::deleteList{id, type},
                     deliver<ContinueWatchModel, AnswerReading::decoded>(
                         platform::WeakRef<ContinueWatchPresenter>(this),
                         &ContinueWatchPresenter::deleteAnswered, id, type, index));
}

void ContinueWatchPresenter::deleteAnswered(std::int64_t id, const std::string& type, std::size_t index,
                                            ApiOutcome<ContinueWatchModel> outcome) {
    // Each step looks for the page again: one may close it.
    if (const ApiFailure* failure = outcome.failure()) {
        state_.removal = LoadState<bool>::failed(failure->message);
        if (auto* shown = view()) {
            shown->showFailure(failure->message);
        }
        // Only an answer that could not be decoded also brings up the empty state; other request
        // failures show just the message.
        if (auto* shown = view(); shown && failure->kind == ApiFailure::Kind::decode) {
            shown->showEmptyDataSet();
        }
    } else if (const ContinueWatchModel& model = *outcome.model(); model.status.code == 0) {
        state_.removal = LoadState<bool>::loaded(true);
        // The row goes only after the server has accepted the removal, so a refusal leaves the
        // list intact.
        removeRow(id, type, index);
    } else {
        state_.removal = LoadState<bool>::failed(model.status.messageClient);
        if (auto* shown = view()) {
            shown->showEmptyDataSet();
        }
        if (auto* shown = view()) {
            shown->showFailure(model.status.messageClient);
        }
    }
    ended();
}

// The row the tap named when it still holds that item, else wherever the item is now.
void ContinueWatchPresenter::removeRow(std::int64_t id, const std::string& type, std::size_t index) {
    if (!state_.paging.rows) {
        return;
    }
    auto& rows = *state_.paging.rows;
    const auto matches = [&](const ItemContinueWatchPageModel& item) {
        return item.contentId == id && item.contentType == type;
    };
    // The bounds test must come before `rows[index]`, as the list may have shrunk. If C was tapped
    // at index 2 of A, B, C and A has since gone, index 2 is out of range and the search finds C
    // at 1. Trying the tapped position first also picks the right row among duplicates.
    const auto found = index < rows.size() && matches(rows[index])
                           ? rows.begin() + static_cast<std::ptrdiff_t>(index)
                           : std::find_if(rows.begin(), rows.end(), matches);
    // The item is already gone, so there is nothing to redraw.
    if (found == rows.end()) {
        return;
    }
    rows.erase(found);
    if (auto* shown = view()) {
        shown->drawRows();
    }
}

} // namespace orvo
