#pragma once

#include "Classes/UI/Explore/ExplorePresenter/ExploreState.hpp"
#include "Classes/UI/Explore/ExplorePresenter/ExploreView.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/ExploreApi.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"
#include "ScreenKit/Base/LoadStateOf.hpp"
#include "ScreenKit/Base/ShowAnswer.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// The recommendations, genre lists and programme search of the explore screens. It keeps the last
// answer of each request; the screens pass page, length and order in every call. Several requests may run at
// once; each answer reaches the view (while it is there) on the main queue.
class ExplorePresenter : public BasePresenter<ExploreView> {
public:
    using BasePresenter::BasePresenter;

    NetworkManager<ExploreApi> provider;

    const ExploreState& state() const { return state_; }

    // By order when `order` is not empty, else by sort when `sort` is not, else the page.
    virtual void getRecommendation(const std::string& order, const std::string& sort, std::int64_t page,
                                   std::int64_t length);
    // By order when `order` is not empty (no paging), else the page.
    virtual void getGenreCategory(std::int64_t genreId, const std::string& category, const std::string& order,
                                  std::int64_t page, std::int64_t length);
    // The loading step ends as soon as the answer arrives and once more after it is reported.
    virtual void searchProgram(const std::string& keyword, std::int64_t page, std::int64_t length);

    // A list answer, kept in `kept`: the failure's text or the model, then the end of the loading
    // step.
    template <class Model>
    void listAnswered(LoadState<Model> ExploreState::*kept, void (ExploreView::*show)(const Model&),
                      ApiOutcome<Model> outcome) {
        state_.*kept = loadStateOf(outcome);
        showAnswer(*this, outcome, show);
    }
    // A client failure is reported and ends the loading step; any other answer ends it first, is
    // reported, and ends it again unless its body did not decode.
    void searchAnswered(ApiOutcome<ExploreSearchResultModel> outcome);

private:
    ExploreState state_;
};

} // namespace orvo
