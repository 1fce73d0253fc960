/*
 * Checks how a season request becomes calls on a view, and what the presenter remembers of the
 * answer. The first test scripts a service answer, asks for a program's seasons and drains the
 * pending work before comparing the recorded lines. The second passes answers straight to
 * seasonAnswered, which is why it needs no fixture, and destroys the view between two of them. The
 * last loads the section header from its nib and reads the constraints that give the spinner its
 * room.
 */
#include "Classes/CustomView/Season/SeasonPresenter.hpp"
#include "Classes/CustomView/SeasonSectionView.hpp"
#include "platform/uikit/UINib.hpp"

#include "support/ScriptedAppFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

using support::ScriptedAnswer;

// A season view that records each report as one line.
struct RecordingSeasonView : SeasonView {
    // Tests compare the whole vector, so an extra, missing or swapped call fails them.
    std::vector<std::string> calls;
    void startLoading() override { calls.push_back("loading"); }
    void finishLoading() override { calls.push_back("done"); }
    void showFailure(const std::string& message) override { calls.push_back("failed " + message); }
    void showSignInRequired() override { calls.push_back("sign in"); }
    void showSeason(const ProgramSeasonModel& model) override {
        // The list is optional. An answer without one is recorded as "seasons none", which stays
        // distinct from "seasons 0" for an empty list.
        calls.push_back("seasons " + (model.data ? std::to_string(model.data->size()) : std::string("none")));
    }
};

using SeasonPresenterTest = support::ScriptedAppFixture;

// Loading, then the seasons or the failure's text, then the end of loading.
TEST_F(SeasonPresenterTest, SeasonsOrTheFailuresText) {
    const std::string ok = R"("status":{"code":0,"message_client":"","message_server":""})";
    struct Case {
        const char* name;
        ScriptedAnswer response;
        std::string shown;
    };
    // The last case leaves out total_episode: the view then gets a failure text instead of a
    // season with a gap in it.
    const std::vector<Case> cases = {
        {"two seasons",
         ScriptedAnswer::jsonText(R"({"data":[{"program_id":7,"season":1,"total_episode":8},)"
                                  R"({"program_id":7,"season":2,"total_episode":10}],)" +
                                  ok + "}"),
         "seasons 2"},
        {"no list", ScriptedAnswer::jsonText("{" + ok + "}"), "seasons none"},
        {"a refusal with seasons", ScriptedAnswer::statusBlock(200, 3, "Not now", ""), "failed Not now"},
        {"a season without its episode count",
         ScriptedAnswer::jsonText(R"({"data":[{"program_id":7,"season":1}],)" + ok + "}"),
         "failed Internal Error"},
    };
    RecordingSeasonView view;
    SeasonPresenter presenter(&view);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // View and presenter live through all the cases, so the calls of the previous round have
        // to go before the next request.
        view.calls.clear();
        service().clear();
        service().get("/api/v1/program/7/season", c.response);
        presenter.getSeason(7);
        // The comparison makes sense only once the answer has been handled, so a failed drain ends
        // the test here.
        ASSERT_TRUE(drain());
        EXPECT_EQ(view.calls, (std::vector<std::string>{"loading", c.shown, "done"}));
    }
}

// The presenter keeps what it was answered, also once its view has gone (no network, no window).
TEST(SeasonPresenterStateTest, TheAnswerIsKeptWhetherOrNotTheViewIsThere) {
    // Held by a unique_ptr so that the test can end the view's life before the presenter's.
    auto view = std::make_unique<RecordingSeasonView>();
    SeasonPresenter presenter(view.get());
    // The state counts as loading before getSeason has been called at all.
    EXPECT_TRUE(presenter.state().seasons.isLoading());

    presenter.seasonAnswered(ApiFailure{ApiFailure::Kind::network, "offline"});
    // There is no "loading" line because that belongs to getSeason, which this test never calls.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"failed offline", "done"}));
    ASSERT_NE(presenter.state().seasons.failure(), nullptr);
    EXPECT_EQ(*presenter.state().seasons.failure(), "offline");

    // The presenter was given a plain pointer; view() turning null below shows that it notices the
    // view's end.
    view.reset();
    ProgramSeasonModel seasons;
    seasons.data = std::vector<ItemProgramSeasonModel>(2);
    presenter.seasonAnswered(seasons);
    EXPECT_EQ(presenter.view(), nullptr);
    ASSERT_NE(presenter.state().seasons.value(), nullptr);
    EXPECT_EQ(presenter.state().seasons.value()->data->size(), 2u);
}

// The header starts empty; loading shows the text with the spinner after it, and stopping closes
// the spinner's space again.
TEST(SeasonSectionViewTest, TheSpinnerOpensAndClosesItsSpace) {
    registerSeasonSectionViewNib();
    auto loaded = std::dynamic_pointer_cast<SeasonSectionView>(
        platform::UINib("SeasonSectionView").instantiate(nullptr).at(0));
    ASSERT_NE(loaded, nullptr);
    SeasonSectionView& header = *loaded;
    EXPECT_EQ(header.titleButton->currentTitle(), std::nullopt);
    EXPECT_FALSE(header.loadingIndicatorView->isAnimating());
    EXPECT_EQ(header.loadingWidthConstraint->constant(), 0);
    header.startLoading(std::string("Searching..."));
    EXPECT_EQ(header.titleButton->currentTitle(), "Searching...");
    EXPECT_TRUE(header.loadingIndicatorView->isAnimating());
    // Loading takes 15 points of gap and 20 of width, 35 together, and both constants must return
    // to 0 or the title stays off its place.
    EXPECT_EQ(header.loadingLeadingConstraint->constant(), 15);
    EXPECT_EQ(header.loadingWidthConstraint->constant(), 20);
    header.stopLoading(std::nullopt);
    EXPECT_EQ(header.titleButton->currentTitle(), std::nullopt);
    EXPECT_FALSE(header.loadingIndicatorView->isAnimating());
    EXPECT_EQ(header.loadingLeadingConstraint->constant(), 0);
    EXPECT_EQ(header.loadingWidthConstraint->constant(), 0);
}

} // namespace
} // namespace orvo
