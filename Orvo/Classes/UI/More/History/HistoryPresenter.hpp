#pragma once

#include "Classes/UI/More/History/HistoryView.hpp"
#include "Classes/UI/More/History/Model/HistoryModel.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/HistoryApi.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// Loads the watch history (whole, by page, sorted), puts an item on or off the user's list and
// clears the history; every outcome reaches the view. Keeps no paging state: the caller decides.
// A successful whole or unsorted page load replaces the stored copy under "history".
class HistoryPresenter : public BasePresenter<HistoryView> {
public:
    using BasePresenter::BasePresenter;
    using Integer = std::int64_t;

    NetworkManager<HistoryApi> provider;

    virtual void getHistory();
    virtual void getHistoryPage(Integer page, Integer length);
    virtual void getHistoryByOrder(Integer page, Integer length, const std::string& dir);
    virtual void getHistoryByLatest(Integer page, Integer length, const std::string& order);
    // Touches no loading step; status code 13 asks the user to sign in.
    virtual void addBookmarkPage(Integer id, const std::string& type);
    virtual void removeBookmarkPage(Integer id, const std::string& type);
    // Failures are only shown; historyFailed is not called.
    virtual void removeHistory();

    // Which operation an answer belongs to: each has its own steps.
    enum class Call { history, storedPage, page, bookmarkAdd, bookmarkRemove, clear };
    // An operation's answer; dropped once the view is gone.
    void answered(Call call, ApiOutcome<HistoryModel> outcome);

private:
    void send(HistoryApi target, Call call);
};

} // namespace orvo
