/*
 * Runs the detail list's paging, sorting and removals between the network and the page. User
 * events choose a request, send() marks the state as loading and starts the spinner, and the
 * answer comes back through deliver to pageAnswered or removalAnswered. Those store the result in
 * state_ before telling the view, because the view draws from that state. open() has to come
 * before viewLoaded(), which reads the programme id it stored.
 */
#include "Classes/UI/More/MyListDetail/MyListDetailPresenter.hpp"

#include "Core/Network/Deliver.hpp"

#include <utility>

namespace orvo {

namespace {

constexpr std::int64_t kDetailListEnd = 1;

} // namespace

void MyListDetailPresenter::open(MyListDetailInput input, platform::WeakRef<MyListViewProtocol> myList) {
    state_.input = std::move(input);
    myList_ = std::move(myList);
}

void MyListDetailPresenter::viewLoaded() {
    getListBookmarkIdByPage(state_.input.programmeId, state_.paging.currentPage,
                            MyListDetailState::kPageLength);
}

void MyListDetailPresenter::scrolled(double remaining) {
    if (!state_.paging.shouldLoadMore(remaining)) {
        return;
    }
    // currentPage is the page about to be asked for: with totalPage 3, page 3 is still requested
    // and page 4 is not. Sorted orders skip this test and depend on shouldLoadMore alone.
    if (state_.order == "all" && state_.totalPage < state_.paging.currentPage) {
        return;
    }
    loadPage(state_.paging.currentPage);
}

void MyListDetailPresenter::sortChosen(const std::string& item) {
    state_.paging.restart();
    // Anything but "A-Z" means latest first, so once a sort is chosen this method never goes back
    // to "all".
    state_.order = item == "A-Z" ? "ASC" : "date";
    loadPage(1);
}

void MyListDetailPresenter::removeTapped(std::size_t row) {
    // A row that no longer exists gives null and the tap does nothing.
    if (const MyListDetailDataModel* item = state_.paging.at(row)) {
        removeBookmarkPage(item->contentId, item->contentType);
    }
}

// Picks the request from state_.order, so further pages keep the order of the first one. Any value
// other than "ASC" or "date" falls to the unsorted request.
void MyListDetailPresenter::loadPage(Integer page) {
    const Integer programme = state_.input.programmeId;
    if (state_.order == "ASC") {
        getListBookmarkByOrder(programme, page, MyListDetailState::kPageLength, "ASC", "title");
    } else if (state_.order == "date") {
        getListBookmarkByLatest(programme, page, MyListDetailState::kPageLength, "date");
    } else {
        getListBookmarkIdByPage(programme, page, MyListDetailState::kPageLength);
    }
}

// Page loads and removals share this flag and the view's loading state. The view is looked up
// through view() and may already be gone.
void MyListDetailPresenter::began() {
    state_.paging.isRequesting = true;
    if (auto* shown = view()) {
        shown->startLoading();
    }
}

void MyListDetailPresenter::ended() {
    state_.paging.isRequesting = false;
    if (auto* shown = view()) {
        shown->finishLoading();
    }
}

// Sets the loading state before the request leaves, so that an answer arriving at once would not
// be overwritten by it. emptyOnCode1 travels with the request and returns as the first argument of
// pageAnswered.
void MyListDetailPresenter::send(MyListDetailApi target, bool emptyOnCode1) {
    state_.list = LoadState<std::size_t>::loading();
    began();
    request(std::move(target), emptyOnCode1);
}

void MyListDetailPresenter::request(MyListDetailApi target, bool emptyOnCode1) {
    provider.request(std::move(target), deliver<MyListDetailModel, AnswerReading::decoded>(
                                            platform::WeakRef<MyListDetailPresenter>(this),
                                            &MyListDetailPresenter::pageAnswered, emptyOnCode1));
}

void MyListDetailPresenter::pageAnswered(bool emptyOnCode1, ApiOutcome<MyListDetailModel> outcome) {
    // Transport and decoding failures are ruled out first; only then is outcome.model()
    // dereferenced. The model named in the else-if stays in scope for the branches below it.
    if (const ApiFailure* failure = outcome.failure()) {
        state_.list = LoadState<std::size_t>::failed(failure->message);
        showFailure(failure->message, false, failure->kind == ApiFailure::Kind::decode);
    } else if (const MyListDetailModel& model = *outcome.model(); model.status.code == 0) {
        // Code 0 takes this branch even when the page brings no rows, so it does not ask for the
        // empty placeholder.
        tookPage(model, false);
    } else if (model.status.code == kDetailListEnd && emptyOnCode1) {
        // Code 1 counts as an empty list only for unsorted requests; for a sorted one it falls
        // through to the failure branch.
        tookPage(model, true);
    } else {
        state_.list = LoadState<std::size_t>::failed(model.status.messageClient);
        showFailure(model.status.messageClient, false, false);
    }
    ended();
}

// A page of code 0 adds to the rows (page 1 replaces them); an empty list (code 1) replaces them
// and ends the paging.
void MyListDetailPresenter::tookPage(const MyListDetailModel& model, bool isEmpty) {
    if (isEmpty) {
        state_.paging.rows = model.data;
        state_.paging.isMoreDataAvailable = false;
    } else {
        // Without meta the list counts as a single page, which stops unsorted paging once
        // currentPage passes 1.
        state_.totalPage = model.meta ? model.meta->pagination.totalPage : 1;
        state_.paging.takePage(model.data);
    }
    state_.imagePath = model.meta ? model.meta->imagePath : std::nullopt;
    state_.list = LoadState<std::size_t>::loaded(model.data ? model.data->size() : 0);
    // Each step looks for the page again: drawing may close it.
    if (auto* shown = view()) {
        // Rows are drawn before the placeholder is asked for, because the placeholder is judged by
        // the table's current row count.
        shown->drawRows();
    }
    if (auto* shown = view(); shown && isEmpty) {
        shown->showEmptyDataSet();
    }
}

// Shows the message with the placeholder before it, after it or not at all. A refused removal asks
// for it before, an undecodable answer after. The view is fetched anew for each step, since the
// one before may have closed the page.
void MyListDetailPresenter::showFailure(const std::string& message, bool placeholderFirst,
                                        bool placeholderAfter) {
    if (auto* shown = view(); shown && placeholderFirst) {
        shown->showEmptyDataSet();
    }
    if (auto* shown = view()) {
        shown->showFailure(message);
    }
    if (auto* shown = view(); shown && placeholderAfter) {
        shown->showEmptyDataSet();
    }
}

void MyListDetailPresenter::removeBookmarkPage(Integer id, const std::string& type) {
    state_.removal = LoadState<bool>::loading();
    began();
    requestRemoval(HistoryApi::removeBookmarkPage{id, type});
}

void MyListDetailPresenter::requestRemoval(HistoryApi target) {
    bookmarkProvider.request(std::move(target), deliver<HistoryModel, AnswerReading::decoded>(
                                                    platform::WeakRef<MyListDetailPresenter>(this),
                                                    &MyListDetailPresenter::removalAnswered));
}

// After a removal the list starts again from its first page, so each item shows once.
void MyListDetailPresenter::removalAnswered(ApiOutcome<HistoryModel> outcome) {
    if (const ApiFailure* failure = outcome.failure()) {
        state_.removal = LoadState<bool>::failed(failure->message);
        showFailure(failure->message, false, failure->kind == ApiFailure::Kind::decode);
    } else if (const HistoryModel& model = *outcome.model(); model.status.code != 0) {
        state_.removal = LoadState<bool>::failed(model.status.messageClient);
        showFailure(model.status.messageClient, true, false);
    } else {
        state_.removal = LoadState<bool>::loaded(true);
        // My List is held weakly: if that screen is gone, the refresh is skipped and this list
        // still reloads.
        if (auto* list = myList_.get()) {
            list->refreshMyList();
        }
        // Paging is reset before the reload, so the answer is taken as a first page and not added
        // to the old rows.
        state_.paging.restart();
        getListBookmarkById(state_.input.programmeId);
    }
    ended();
}

void MyListDetailPresenter::getListBookmarkById(Integer id) {
    send(MyListDetailApi::getListBookmarkById{id}, true);
}

void MyListDetailPresenter::getListBookmarkIdByPage(Integer id, Integer page, Integer length) {
    send(MyListDetailApi::getListBookmarkIdByPage{id, page, length}, true);
}

void MyListDetailPresenter::getListBookmarkByOrder(Integer id, Integer page, Integer length,
                                                   const std::string& dir, const std::string& order) {
    send(MyListDetailApi::getListBookmarkByOrder{id, page, length, dir, order}, false);
}

void MyListDetailPresenter::getListBookmarkByLatest(Integer id, Integer page, Integer length,
                                                    const std::string& order) {
    send(MyListDetailApi::getListBookmarkByLatest{id, page, length, order}, false);
}

} // namespace orvo
