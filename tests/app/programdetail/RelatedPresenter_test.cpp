/*
 * Feeds answers straight to the presenter of related programmes and checks both what the view is
 * told and what the state keeps. The state is loading from construction. An answer then turns it
 * into loaded or failed, and the view gets the result followed by the end of loading. If the view
 * has gone, the state still changes.
 */
#include "Classes/UI/ProgramDetail/Related/RelatedPresenter.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

// A view that records the steps it is told, one line each.
struct RecordingRelatedView : RelatedView {
    std::vector<std::string> steps;
    void startLoading() override { steps.push_back("start"); }
    void finishLoading() override { steps.push_back("finish"); }
    void showFailure(const std::string& message) override { steps.push_back("failure " + message); }
    void showSignInRequired() override { steps.push_back("sign in"); }
    void showRelated(const RecommendationModel& model) override {
        // A model without a list is recorded as 0, the same as an empty one.
        steps.push_back("related " + std::to_string(model.data ? model.data->size() : 0));
    }
};

RecommendationModel twoProgrammes() {
    RecommendationModel model;
    // Two default items are enough, as the view records only their number.
    model.data = std::vector<ItemRecommendationModel>(2);
    return model;
}

// The presenter's answers over a recording view: no network, no window.
TEST(RelatedPresenterTest, EachAnswerIsKeptShownAndEndsTheLoading) {
    struct Case {
        const char* name;
        ApiOutcome<RecommendationModel> answer;
        std::vector<std::string> steps;
        // The failure text is the same in the view and in the state.
        LoadState<RecommendationModel> state;
    };
    const std::vector<Case> cases = {
        {"programmes",
         twoProgrammes(),
         {"related 2", "finish"},
         LoadState<RecommendationModel>::loaded(twoProgrammes())},
        {"a refusal",
         ApiFailure{ApiFailure::Kind::status, "Not found", 4},
         {"failure Not found", "finish"},
         LoadState<RecommendationModel>::failed("Not found")},
        {"no connection",
         ApiFailure{ApiFailure::Kind::network, "offline"},
         {"failure offline", "finish"},
         LoadState<RecommendationModel>::failed("offline")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new view and presenter for each row, since an answered presenter no longer starts as
        // loading.
        RecordingRelatedView view;
        RelatedPresenter presenter(&view);
        EXPECT_TRUE(presenter.state().related.isLoading());

        presenter.relatedAnswered(c.answer);

        EXPECT_EQ(view.steps, c.steps);
        EXPECT_EQ(presenter.state().related, c.state);
    }
}

TEST(RelatedPresenterTest, AnAnswerAfterTheViewHasGoneIsKeptAndShownNowhere) {
    auto view = std::make_unique<RecordingRelatedView>();
    RelatedPresenter presenter(view.get());
    // The presenter was given a plain pointer, and must report no view once its target is
    // destroyed.
    view.reset();

    presenter.relatedAnswered(twoProgrammes());

    EXPECT_EQ(presenter.view(), nullptr);
    EXPECT_NE(presenter.state().related.value(), nullptr);
}

} // namespace
} // namespace orvo
