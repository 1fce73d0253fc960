/*
 * Sends the bookmark requests and turns their answers into kept state and view reports. Each
 * request method first writes a loading state, then passes the provider a callback that holds the
 * presenter weakly. The answer method records the accepted value or the failure in `state_` and
 * only then calls `report`, which picks the view calls from the outcome and the status code. That
 * order matters, because the My List screen draws its rows from the state and not from the model
 * it is handed. The plain, sorted and latest lists share one answer method and one slot in the
 * state.
 */
#include "Classes/UI/More/MyList/MyListPresenter.hpp"

#include "Core/Network/Deliver.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "ScreenKit/Base/AcceptedStateOf.hpp"

#include <functional>
#include <utility>

namespace orvo {

namespace {

// How one operation's answer reaches the view. `success` runs on status code 0; the flags say
// how the operation treats sign-in, failures and the loading state around it.
template <class Model> struct BookmarkReport {
    // Has to be set for every report: it is called without a check, and calling an empty
    // std::function throws.
    std::function<void(MyListView&, const Model&)> success;
    bool loginOnCode13 = false; // code 13 asks for sign-in instead of failing
    bool quiet = false;         // transport failures unreported, decode failures without message
    bool endsLoading = true;    // every outcome ends with finishLoading
};

// Tells the view, held weakly since any step may close it, what the answer means.
template <class Model>
void report(MyListView* view, const ApiOutcome<Model>& outcome, const BookmarkReport<Model>& report) {
    // The weak reference is asked again after each view call below, so a view that closes itself
    // inside one call is not touched by the next.
    const platform::WeakRef<MyListView> weak(view);
    auto* shown = weak.get();
    if (!shown) {
        return;
    }
    // No model exists on this path, so the status code is read only in the branches after it.
    if (const ApiFailure* failure = outcome.failure()) {
        if (!report.quiet) {
            shown->showFailure(failure->message);
        }
        // A decode failure also goes to bookmarkFailed, after its message. Other failure kinds
        // stop at the message, so the view gets no order to replace its content.
        auto* still = weak.get();
        if (still && failure->kind == ApiFailure::Kind::decode) {
            still->bookmarkFailed();
        }
    } else if (const Model& model = *outcome.model(); model.status.code == 0) {
        // Uses `shown` without asking the weak reference again, since no view call has run yet on
        // this path.
        report.success(*shown, model);
    } else if (model.status.code == 13 && report.loginOnCode13) {
        // Takes the place of both bookmarkFailed and the message. With loginOnCode13 unset, code
        // 13 falls through to the branch below like any other refusal.
        shown->showSignInRequired();
    } else {
        // The order is the reverse of the decode case: the view first switches to its failed look,
        // then gets the service's message.
        shown->bookmarkFailed();
        if (auto* still = weak.get()) {
            still->showFailure(model.status.messageClient);
        }
    }
    // Runs after success, refusal and failure alike, so a loading step that was started cannot be
    // left open by one of the branches.
    if (report.endsLoading) {
        if (auto* still = weak.get()) {
            still->finishLoading();
        }
    }
}

} // namespace

void MyListPresenter::startLoading() {
    if (auto* shown = view()) {
        shown->startLoading();
    }
}

void MyListPresenter::sortChosen(const std::string& item) {
    // Compared letter for letter with the entry the screen offers. A renamed entry would fall into
    // the latest branch without an error.
    if (item == "A-Z") {
        getBookmarkByOrder(1, MyListState::kSortLength, "ASC", "title");
    } else {
        getBookmarkByLatest(1, MyListState::kSortLength, "date");
    }
}

void MyListPresenter::getBookmark() {
    // Written before the request leaves, so an answer can only overwrite the loading state and
    // never be overwritten by it.
    state_.listLoad = LoadState<std::size_t>::loading();
    startLoading();
    provider.request(MyListApi::getBookmark{},
                     deliver<MyListModel, AnswerReading::decoded>(platform::WeakRef<MyListPresenter>(this),
                                                                  &MyListPresenter::listAnswered));
}

void MyListPresenter::getBookmarkPageById(std::int64_t id) {
    state_.byProgram = LoadState<MyListByProgramModel>::loading();
    startLoading();
    provider.request(MyListApi::getBookmarkPageById{id},
                     deliver<MyListByProgramModel, AnswerReading::decoded>(
                         platform::WeakRef<MyListPresenter>(this), &MyListPresenter::byProgramAnswered));
}

void MyListPresenter::getBookmarkPageBy(std::int64_t id, const std::string& type) {
    state_.check = LoadState<CheckMyListModel>::loading();
    provider.request(MyListApi::getBookmarkPageBy{id, type},
                     deliver<CheckMyListModel, AnswerReading::decoded>(
                         platform::WeakRef<MyListPresenter>(this), &MyListPresenter::checkAnswered));
}

void MyListPresenter::addBookmarkPage(std::int64_t id, const std::string& type) {
    state_.change = LoadState<bool>::loading();
    // The trailing false arrives in changeAnswered as `isRemoved`, ahead of the outcome;
    // removeBookmarkPage passes true the same way.
    provider.request(MyListApi::addBookmarkPage{id, type},
                     deliver<MyListModel, AnswerReading::decoded>(platform::WeakRef<MyListPresenter>(this),
                                                                  &MyListPresenter::changeAnswered, false));
}

void MyListPresenter::removeBookmarkPage(std::int64_t id, const std::string& type) {
    state_.change = LoadState<bool>::loading();
    provider.request(MyListApi::removeBookmarkPage{id, type},
                     deliver<MyListModel, AnswerReading::decoded>(platform::WeakRef<MyListPresenter>(this),
                                                                  &MyListPresenter::changeAnswered, true));
}

// The page asked for replaces the kept list and is not appended to it: asking for page 2 leaves
// only the programmes of page 2 in the state.
void MyListPresenter::getBookmarkByOrder(std::int64_t page, std::int64_t length, const std::string& dir,
                                         const std::string& order) {
    state_.listLoad = LoadState<std::size_t>::loading();
    startLoading();
    provider.request(MyListApi::getBookmarkByOrder{page, length, dir, order},
                     deliver<MyListModel, AnswerReading::decoded>(platform::WeakRef<MyListPresenter>(this),
                                                                  &MyListPresenter::listAnswered));
}

void MyListPresenter::getBookmarkByLatest(std::int64_t page, std::int64_t length, const std::string& order) {
    state_.listLoad = LoadState<std::size_t>::loading();
    startLoading();
    provider.request(MyListApi::getBookmarkByLatest{page, length, order},
                     deliver<MyListModel, AnswerReading::decoded>(platform::WeakRef<MyListPresenter>(this),
                                                                  &MyListPresenter::listAnswered));
}

void MyListPresenter::listAnswered(ApiOutcome<MyListModel> outcome) {
    const LoadState<MyListModel> kept = acceptedStateOf(outcome);
    if (const MyListModel* list = kept.value()) {
        // Replaced only by an accepted answer. After a failure the earlier list stays, while
        // listLoad alone tells that the last load failed.
        state_.list = *list;
        // An accepted answer without a data block counts as 0 programmes, not as a failure; one
        // with 12 entries gives loaded(12).
        state_.listLoad = LoadState<std::size_t>::loaded(list->data ? list->data->size() : 0);
    } else {
        state_.listLoad = LoadState<std::size_t>::failed(*kept.failure());
    }
    report<MyListModel>(view(), outcome,
                        {[](MyListView& shown, const MyListModel& model) { shown.showBookmark(model); }});
}

void MyListPresenter::byProgramAnswered(ApiOutcome<MyListByProgramModel> outcome) {
    state_.byProgram = acceptedStateOf(outcome);
    report<MyListByProgramModel>(view(), outcome, {[](MyListView& shown, const MyListByProgramModel& model) {
                                     // Storing is part of the success step, so a refused or failed
                                     // answer leaves the stored copy as it was.
                                     Defaults::set(DefaultsKeys::myListByProgram, model);
                                     shown.showBookmarkByProgram(model);
                                 }});
}

void MyListPresenter::checkAnswered(ApiOutcome<CheckMyListModel> outcome) {
    state_.check = acceptedStateOf(outcome);
    BookmarkReport<CheckMyListModel> rules{
        [](MyListView& shown, const CheckMyListModel& model) { shown.showBookmarkCheck(model); }};
    rules.quiet = true;
    rules.endsLoading = false;
    report(view(), outcome, rules);
}

void MyListPresenter::changeAnswered(bool isRemoved, ApiOutcome<MyListModel> outcome) {
    const LoadState<MyListModel> kept = acceptedStateOf(outcome);
    // The value tells whether the item is on the list now, hence the negation: an accepted add
    // gives loaded(true), an accepted remove loaded(false).
    state_.change =
        kept.value() ? LoadState<bool>::loaded(!isRemoved) : LoadState<bool>::failed(*kept.failure());
    BookmarkReport<MyListModel> rules{[isRemoved](MyListView& shown, const MyListModel& model) {
        shown.bookmarkChanged(isRemoved, model);
    }};
    // Adding asks for sign-in on code 13 and leaves the loading as it is; removing ends it.
    rules.loginOnCode13 = !isRemoved;
    rules.endsLoading = isRemoved;
    report(view(), outcome, rules);
}

} // namespace orvo
