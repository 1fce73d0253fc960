#pragma once

#include "Classes/UI/More/ContinueWatch/ContinueWatchState.hpp"
#include "Classes/UI/More/ContinueWatch/ContinueWatchView.hpp"
#include "Classes/UI/More/ContinueWatch/Model/ContinueWatchModel.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/ContinueWatchApi.hpp"
#include "Core/Network/MoreWatchApi.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

namespace orvo {

// The user's continue-watching list, ten more at a time, and the removal of its items: the
// presenter keeps the rows and where their paging stands (ContinueWatchState). An accepted page
// replaces the copy stored under "watch"; a row goes only when the service confirms its removal.
// Two removals may be in flight at once.
class ContinueWatchPresenter : public BasePresenter<ContinueWatchView> {
public:
    using BasePresenter::BasePresenter;

    NetworkManager<MoreWatchApi> providerWatch;
    NetworkManager<ContinueWatchApi> provider;

    const ContinueWatchState& state() const { return state_; }

    // The page has loaded: the first page.
    void viewLoaded();
    // A scroll left `remaining` points to the end: the next page while there is more and no
    // request runs.
    void scrolled(double remaining);
    // The trash button of row `row`.
    void removeTapped(std::size_t row);

    // One page of the list. Code 0 adds its rows (page 1 replaces them); code 1 ends the list.
    void getListWatch(std::int64_t page, std::int64_t length);
    void listWatchAnswered(ApiOutcome<ContinueWatchModel> outcome);
    void deleteListWatch(std::int64_t id, const std::string& type, std::size_t index);
    // The answer to the removal of row `index`: on code 0 the row goes, found by content id and
    // type (`index` is the row it had when tapped, a hint only).
    void deleteAnswered(std::int64_t id, const std::string& type, std::size_t index,
                        ApiOutcome<ContinueWatchModel> outcome);

protected:
    // Send the page and the removal; the answers come back to listWatchAnswered and deleteAnswered.
    virtual void requestPage(MoreWatchApi target);
    virtual void requestRemoval(std::int64_t id, const std::string& type, std::size_t index);

private:
    void began();
    void ended();
    void removeRow(std::int64_t id, const std::string& type, std::size_t index);

    ContinueWatchState state_;
};

} // namespace orvo
