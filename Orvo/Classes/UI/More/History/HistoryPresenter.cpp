#include "Classes/UI/More/History/HistoryPresenter.hpp"

#include "Classes/UI/More/ViewReport.hpp"
#include "Core/Network/ResponseHandling.hpp"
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

void send(HistoryPresenter& presenter, HistoryApi target, HistoryReport report) {
    platform::WeakRef<HistoryView> weak = presenter.view();
    if (report.loading) {
        tellView(weak, [](HistoryView& v) { v.startLoading(); });
    }
    presenter.provider.request(std::move(target),
                               [weak, report = std::move(report)](const kits::http::Result& result) {
                                   auto outcome = readDecoded<HistoryModel>(result);
                                   if (const ApiFailure* failure = outcome.failure()) {
                                       reportFailure(weak, report, *failure);
                                   } else {
                                       reportModel(weak, report, *outcome.model());
                                   }
                                   if (report.loading) {
                                       tellView(weak, [](HistoryView& v) { v.finishLoading(); });
                                   }
                               });
}

HistoryReport pageReport(bool storesCopy) {
    HistoryReport report{[](HistoryView& v, const HistoryModel& m) { v.showHistoryPage(m); }};
    report.storesCopy = storesCopy;
    report.emptyOnCode1 = true;
    return report;
}

} // namespace

void HistoryPresenter::getHistory() {
    HistoryReport report{[](HistoryView& v, const HistoryModel& m) { v.showHistory(m); }};
    report.storesCopy = true;
    report.emptyOnCode1 = true;
    send(*this, HistoryApi::getHistory{}, std::move(report));
}

void HistoryPresenter::getHistoryPage(Integer page, Integer length) {
    send(*this, HistoryApi::getHistoryPage{page, length}, pageReport(true));
}

void HistoryPresenter::getHistoryByOrder(Integer page, Integer length, const std::string& dir) {
    send(*this, HistoryApi::getHistoryByOrder{page, length, dir}, pageReport(false));
}

void HistoryPresenter::getHistoryByLatest(Integer page, Integer length, const std::string& order) {
    send(*this, HistoryApi::getHistoryByLatest{page, length, order}, pageReport(false));
}

void HistoryPresenter::addBookmarkPage(Integer id, const std::string& type) {
    HistoryReport report{[](HistoryView& v, const HistoryModel& m) { v.bookmarkAdded(m); }};
    report.loginOnCode13 = true;
    report.loading = false;
    send(*this, HistoryApi::addBookmarkPage{id, type}, std::move(report));
}

void HistoryPresenter::removeBookmarkPage(Integer id, const std::string& type) {
    send(*this, HistoryApi::removeBookmarkPage{id, type},
         HistoryReport{[](HistoryView& v, const HistoryModel& m) { v.bookmarkRemoved(m); }});
}

void HistoryPresenter::removeHistory() {
    HistoryReport report{[](HistoryView& v, const HistoryModel& m) { v.historyCleared(m); }};
    report.reportsFailed = false;
    send(*this, HistoryApi::removeHistory{}, std::move(report));
}

} // namespace orvo
