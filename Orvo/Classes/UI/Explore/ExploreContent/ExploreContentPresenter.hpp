#pragma once

#include "Classes/UI/Explore/ExploreContent/ExploreContentState.hpp"
#include "Classes/UI/Explore/ExploreContent/ExploreContentView.hpp"
#include "Classes/UI/Explore/ExplorePresenter/ExplorePresenter.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// Decides what a genre page asks for and what each answer means: the genre's programmes (or, for
// the "For You" genre, the recommendations) 21 at a time, the next page only after a full one,
// everything again on a pull to refresh. The explore presenter sends the requests and reports to
// this presenter; this one keeps the page's state and tells the page what to draw.
class ExploreContentPresenter : public BasePresenter<ExploreContentView>, public ExploreView {
public:
    // `source` sends the requests (a fake in the tests); without one the presenter makes its own.
    explicit ExploreContentPresenter(ExploreContentView* view,
                                     std::unique_ptr<ExplorePresenter> source = nullptr);

    const ExploreContentState& state() const { return state_; }
    void open(ExploreContentInput input) { state_.input = std::move(input); }

    // The page's view has loaded: the first page.
    void viewDidLoad();
    // The pull to refresh: the first page again, whatever is in flight.
    void refresh();
    // The grid is scrolled within 10 points of its end: the next page, after a full one.
    void nearEnd();
    // The programme at `row`, when there is one.
    const HeadlineModel* item(std::size_t row) const;

    // ExploreView: the explore presenter's reports.
    void startLoading() override;
    void finishLoading() override;
    void showFailure(const std::string& message) override;
    void showSignInRequired() override {}
    void showRecommendation(const RecommendationModel& model) override;
    void showGenreCategory(const GenreCategoryModel& model) override;

private:
    void ask(std::int64_t page);
    void pageAnswered(std::vector<HeadlineModel> page);
    // A page or a failure ended the request: the pull to refresh ends and the grid is drawn.
    void pageEnded();

    std::unique_ptr<ExplorePresenter> source_;
    ExploreContentState state_;
};

} // namespace orvo
