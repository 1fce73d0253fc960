#pragma once

#include "Classes/UI/More/History/HistoryState.hpp"
#include "Classes/UI/More/History/HistoryView.hpp"
#include "Classes/UI/More/History/Model/HistoryModel.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/HistoryApi.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

namespace orvo {

// The watch history, ten more at a time in the chosen order: the presenter keeps the rows and
// where their paging stands (HistoryState), decides which page to ask for, puts an item on or off
// the user's list (and then reloads the whole history) and clears the history. A successful whole
// or unsorted page load replaces the stored copy under "history".
class HistoryPresenter : public BasePresenter<HistoryView> {
public:
    using BasePresenter::BasePresenter;
    using Integer = std::int64_t;

    NetworkManager<HistoryApi> provider;

    const HistoryState& state() const { return state_; }

    // The page has loaded: the first page in the service's order.
    void viewLoaded();
    // A scroll left `remaining` points to the end: the next page in the chosen order, while there
    // is more and no request runs.
    void scrolled(double remaining);
    // "A-Z" or any other entry (latest first): paging starts again at page 1 in that order.
    void sortChosen(const std::string& item);
    // The bookmark button of row `row`: off the list when it is on it, else on it.
    void bookmarkTapped(std::size_t row);
    // "Clear History".
    void clearTapped();

    virtual void getHistory();
    virtual void getHistoryPage(Integer page, Integer length);
    virtual void getHistoryByOrder(Integer page, Integer length, const std::string& dir);
    virtual void getHistoryByLatest(Integer page, Integer length, const std::string& order);
    // Touches no loading step; status code 13 asks the user to sign in.
    virtual void addBookmarkPage(Integer id, const std::string& type);
    virtual void removeBookmarkPage(Integer id, const std::string& type);
    // Failures are only shown; the placeholder is not.
    virtual void removeHistory();

    // Which operation an answer belongs to: each has its own steps.
    enum class Call { history, storedPage, page, bookmarkAdd, bookmarkRemove, clear };
    // An operation's answer: kept in the state, then told to the page while it is there.
    void answered(Call call, ApiOutcome<HistoryModel> outcome);

protected:
    // Sends `target`; its answer comes back to answered(call, ...).
    virtual void request(HistoryApi target, Call call);

private:
    void loadNextPage();
    void send(HistoryApi target, Call call);
    void began(Call call);
    void accepted(Call call, const HistoryModel& model);
    void refused(Call call, const std::string& message, bool beforeMessage);
    void ended(Call call);

    HistoryState state_;
};

} // namespace orvo
