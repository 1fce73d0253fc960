#include "Classes/UI/More/MyList/MyListPresenter.hpp"

#include "Core/Network/ResponseHandling.hpp"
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

template <class Model>
std::function<void(const kits::http::Result&)> reportTo(MyListView* view, BookmarkReport<Model> report) {
    return [weak = platform::WeakRef<MyListView>(view),
            report = std::move(report)](const kits::http::Result& result) {
        ApiOutcome<Model> outcome = readDecoded<Model>(result);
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
    };
}

BookmarkReport<MyListModel> listReport() {
    return {[](MyListView& view, const MyListModel& model) { view.showBookmark(model); }};
}

} // namespace

void MyListPresenter::getBookmark() {
    if (auto* shown = view()) {
        shown->startLoading();
    }
    provider.request(MyListApi::getBookmark{}, reportTo(view(), listReport()));
}

void MyListPresenter::getBookmarkPageById(std::int64_t id) {
    if (auto* shown = view()) {
        shown->startLoading();
    }
    BookmarkReport<MyListByProgramModel> report{[](MyListView& view, const MyListByProgramModel& model) {
        Defaults::set(DefaultsKeys::myListByProgram, model);
        view.showBookmarkByProgram(model);
    }};
    provider.request(MyListApi::getBookmarkPageById{id}, reportTo(view(), std::move(report)));
}

void MyListPresenter::getBookmarkPageBy(std::int64_t id, const std::string& type) {
    BookmarkReport<CheckMyListModel> report{
        [](MyListView& view, const CheckMyListModel& model) { view.showBookmarkCheck(model); }};
    report.quiet = true;
    report.endsLoading = false;
    provider.request(MyListApi::getBookmarkPageBy{id, type}, reportTo(view(), std::move(report)));
}

void MyListPresenter::addBookmarkPage(std::int64_t id, const std::string& type) {
    BookmarkReport<MyListModel> report{
        [](MyListView& view, const MyListModel& model) { view.bookmarkChanged(false, model); }};
    report.loginOnCode13 = true;
    report.endsLoading = false;
    provider.request(MyListApi::addBookmarkPage{id, type}, reportTo(view(), std::move(report)));
}

void MyListPresenter::removeBookmarkPage(std::int64_t id, const std::string& type) {
    BookmarkReport<MyListModel> report{
        [](MyListView& view, const MyListModel& model) { view.bookmarkChanged(true, model); }};
    provider.request(MyListApi::removeBookmarkPage{id, type}, reportTo(view(), std::move(report)));
}

void MyListPresenter::getBookmarkByOrder(std::int64_t page, std::int64_t length, const std::string& dir,
                                         const std::string& order) {
    if (auto* shown = view()) {
        shown->startLoading();
    }
    provider.request(MyListApi::getBookmarkByOrder{page, length, dir, order}, reportTo(view(), listReport()));
}

void MyListPresenter::getBookmarkByLatest(std::int64_t page, std::int64_t length, const std::string& order) {
    if (auto* shown = view()) {
        shown->startLoading();
    }
    provider.request(MyListApi::getBookmarkByLatest{page, length, order}, reportTo(view(), listReport()));
}

} // namespace orvo
