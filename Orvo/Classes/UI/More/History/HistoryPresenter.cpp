#include "Classes/UI/More/History/HistoryPresenter.hpp"

#include "Classes/UI/More/ViewReport.hpp"
#include "Core/Network/Deliver.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

#include <functional>
#include <utility>

namespace orvo {

namespace {

// How one operation's answer reaches the view: `success` runs on status code 0, the flags pick
// the operation's own steps.
struct HistoryReport {
    std::function<void(HistoryView&, const HistoryModel&)> success;
    bool storesCopy = false;    // code 0 replaces the stored "history" first
    bool emptyOnCode1 = false;  // code 1 is the normal end of a history load
    bool loginOnCode13 = false; // code 13 asks for sign-in instead of failing
    bool reportsFailed = true;  // failures call historyFailed
    bool loading = true;        // starts and ends the loading
};

void reportFailure(const platform::WeakRef<HistoryView>& view, const HistoryReport& report,
                   const ApiFailure& failure) {
    tellView(view, [&](HistoryView& v) { v.showFailure(failure.message); });
    if (report.reportsFailed && failure.kind == ApiFailure::Kind::decode) {
        tellView(view, [](HistoryView& v) { v.historyFailed(); });
    }
}

void reportModel(const platform::WeakRef<HistoryView>& view, const HistoryReport& report,
                 const HistoryModel& model) {
    const auto code = model.status.code;
    if (code == 0) {
        if (report.storesCopy) {
            Defaults::set(DefaultsKeys::history, model);
        }
        tellView(view, [&](HistoryView& v) { report.success(v, model); });
    } else if (code == 1 && report.emptyOnCode1) {
        tellView(view, [](HistoryView& v) { v.historyEmpty(); });
    } else if (code == 13 && report.loginOnCode13) {
        tellView(view, [](HistoryView& v) { v.showSignInRequired(); });
    } else {
        if (report.reportsFailed) {
            tellView(view, [](HistoryView& v) { v.historyFailed(); });
        }
        tellView(view, [&](HistoryView& v) { v.showFailure(model.status.messageClient); });
    }
}

// The steps of each operation.
HistoryReport reportOf(HistoryPresenter::Call call) {
    using Call = HistoryPresenter::Call;
    HistoryReport report;
    switch (call) {
    case Call::history:
        report.success = [](HistoryView& v, const HistoryModel& m) { v.showHistory(m); };
        report.storesCopy = true;
        report.emptyOnCode1 = true;
        break;
    case Call::storedPage:
    case Call::page:
        report.success = [](HistoryView& v, const HistoryModel& m) { v.showHistoryPage(m); };
        report.storesCopy = call == Call::storedPage;
        report.emptyOnCode1 = true;
        break;
    case Call::bookmarkAdd:
        report.success = [](HistoryView& v, const HistoryModel& m) { v.bookmarkAdded(m); };
        report.loginOnCode13 = true;
        report.loading = false;
        break;
    case Call::bookmarkRemove:
        report.success = [](HistoryView& v, const HistoryModel& m) { v.bookmarkRemoved(m); };
        break;
    case Call::clear:
        report.success = [](HistoryView& v, const HistoryModel& m) { v.historyCleared(m); };
        report.reportsFailed = false;
        break;
    }
    return report;
}

} // namespace

void HistoryPresenter::send(HistoryApi target, Call call) {
    if (reportOf(call).loading) {
        tellView(platform::WeakRef<HistoryView>(view()), [](HistoryView& v) { v.startLoading(); });
    }
    provider.request(std::move(target),
                     deliver<HistoryModel, AnswerReading::decoded>(platform::WeakRef<HistoryPresenter>(this),
                                                                   &HistoryPresenter::answered, call));
}

void HistoryPresenter::answered(Call call, ApiOutcome<HistoryModel> outcome) {
    // Each step looks for the view again: one may close the screen, and this presenter with it.
    const platform::WeakRef<HistoryView> weak(view());
    const HistoryReport report = reportOf(call);
    if (const ApiFailure* failure = outcome.failure()) {
        reportFailure(weak, report, *failure);
    } else {
        reportModel(weak, report, *outcome.model());
    }
    if (report.loading) {
        tellView(weak, [](HistoryView& v) { v.finishLoading(); });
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
