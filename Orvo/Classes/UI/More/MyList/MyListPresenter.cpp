#include "Classes/UI/More/MyList/MyListPresenter.hpp"

#include "Core/Network/Deliver.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

#include <functional>
#include <utility>

namespace orvo {

namespace {

// How one operation's answer reaches the view. `success` runs on status code 0; the flags say
// how the operation treats sign-in, failures and the loading state around it.
template <class Model> struct BookmarkReport {
    std::function<void(MyListView&, const Model&)> success;
    bool loginOnCode13 = false; // code 13 asks for sign-in instead of failing
    bool quiet = false;         // transport failures unreported, decode failures without message
    bool endsLoading = true;    // every outcome ends with finishLoading
};

// Tells the view, held weakly since any step may close it, what the answer means.
template <class Model>
void report(MyListView* view, const ApiOutcome<Model>& outcome, const BookmarkReport<Model>& report) {
    const platform::WeakRef<MyListView> weak(view);
    auto* shown = weak.get();
    if (!shown) {
        return;
    }
    if (const ApiFailure* failure = outcome.failure()) {
        if (!report.quiet) {
            shown->showFailure(failure->message);
        }
        auto* still = weak.get();
        if (still && failure->kind == ApiFailure::Kind::decode) {
            still->bookmarkFailed();
        }
    } else if (const Model& model = *outcome.model(); model.status.code == 0) {
        report.success(*shown, model);
    } else if (model.status.code == 13 && report.loginOnCode13) {
        shown->showSignInRequired();
    } else {
        shown->bookmarkFailed();
        if (auto* still = weak.get()) {
            still->showFailure(model.status.messageClient);
        }
    }
    if (report.endsLoading) {
        if (auto* still = weak.get()) {
            still->finishLoading();
        }
    }
}

} // namespace

void MyListPresenter::getBookmark() {
    if (auto* shown = view()) {
        shown->startLoading();
    }
    provider.request(MyListApi::getBookmark{},
                     deliver<MyListModel, AnswerReading::decoded>(platform::WeakRef<MyListPresenter>(this),
                                                                  &MyListPresenter::listAnswered));
}

void MyListPresenter::getBookmarkPageById(std::int64_t id) {
    if (auto* shown = view()) {
        shown->startLoading();
    }
    provider.request(MyListApi::getBookmarkPageById{id},
                     deliver<MyListByProgramModel, AnswerReading::decoded>(
                         platform::WeakRef<MyListPresenter>(this), &MyListPresenter::byProgramAnswered));
}

void MyListPresenter::getBookmarkPageBy(std::int64_t id, const std::string& type) {
    provider.request(MyListApi::getBookmarkPageBy{id, type},
                     deliver<CheckMyListModel, AnswerReading::decoded>(
                         platform::WeakRef<MyListPresenter>(this), &MyListPresenter::checkAnswered));
}

void MyListPresenter::addBookmarkPage(std::int64_t id, const std::string& type) {
    provider.request(MyListApi::addBookmarkPage{id, type},
                     deliver<MyListModel, AnswerReading::decoded>(platform::WeakRef<MyListPresenter>(this),
                                                                  &MyListPresenter::changeAnswered, false));
}

void MyListPresenter::removeBookmarkPage(std::int64_t id, const std::string& type) {
    provider.request(MyListApi::removeBookmarkPage{id, type},
                     deliver<MyListModel, AnswerReading::decoded>(platform::WeakRef<MyListPresenter>(this),
                                                                  &MyListPresenter::changeAnswered, true));
}

void MyListPresenter::getBookmarkByOrder(std::int64_t page, std::int64_t length, const std::string& dir,
                                         const std::string& order) {
    if (auto* shown = view()) {
        shown->startLoading();
    }
    provider.request(MyListApi::getBookmarkByOrder{page, length, dir, order},
                     deliver<MyListModel, AnswerReading::decoded>(platform::WeakRef<MyListPresenter>(this),
                                                                  &MyListPresenter::listAnswered));
}

void MyListPresenter::getBookmarkByLatest(std::int64_t page, std::int64_t length, const std::string& order) {
    if (auto* shown = view()) {
        shown->startLoading();
    }
    provider.request(MyListApi::getBookmarkByLatest{page, length, order},
                     deliver<MyListModel, AnswerReading::decoded>(platform::WeakRef<MyListPresenter>(this),
                                                                  &MyListPresenter::listAnswered));
}

void MyListPresenter::listAnswered(ApiOutcome<MyListModel> outcome) {
    report<MyListModel>(view(), outcome,
                        {[](MyListView& shown, const MyListModel& model) { shown.showBookmark(model); }});
}

void MyListPresenter::byProgramAnswered(ApiOutcome<MyListByProgramModel> outcome) {
    report<MyListByProgramModel>(view(), outcome, {[](MyListView& shown, const MyListByProgramModel& model) {
                                     Defaults::set(DefaultsKeys::myListByProgram, model);
                                     shown.showBookmarkByProgram(model);
                                 }});
}

void MyListPresenter::checkAnswered(ApiOutcome<CheckMyListModel> outcome) {
    BookmarkReport<CheckMyListModel> rules{
        [](MyListView& shown, const CheckMyListModel& model) { shown.showBookmarkCheck(model); }};
    rules.quiet = true;
    rules.endsLoading = false;
    report(view(), outcome, rules);
}

void MyListPresenter::changeAnswered(bool isRemoved, ApiOutcome<MyListModel> outcome) {
    BookmarkReport<MyListModel> rules{[isRemoved](MyListView& shown, const MyListModel& model) {
        shown.bookmarkChanged(isRemoved, model);
    }};
    // Adding asks for sign-in on code 13 and leaves the loading as it is; removing ends it.
    rules.loginOnCode13 = !isRemoved;
    rules.endsLoading = isRemoved;
    report(view(), outcome, rules);
}

} // namespace orvo
