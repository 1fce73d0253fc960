/*
 * Tests the story presenter through a view that logs each call as text. A request goes to the
 * scripted service, drain() lets its answer arrive, and the log must read start, then the result
 * or error, then stop. The last test destroys the view while its request is still open.
 */
#include "Classes/UI/ProgramStory/StoryPresenter.hpp"

#include "support/ScriptedAppFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

using support::ScriptedAnswer;

// A programme-story page that writes down what it is told and keeps its presenter.
struct RecordingStoryView : StoryView {
    std::vector<std::string> calls;
    // The view owns its presenter and the presenter is given the view, so both end together.
    // Destroying the view is thus enough to test a late answer.
    StoryPresenter presenter{this};
    void startLoading() override { calls.push_back("start"); }
    void finishLoading() override { calls.push_back("stop"); }
    void showFailure(const std::string& message) override { calls.push_back("error " + message); }
    void showSignInRequired() override { calls.push_back("login"); }
    void showStoryProgram(const StoryProgramModel& model) override {
        // An answer without data and one with an empty list are both logged as "stories 0".
        calls.push_back("stories " + std::to_string(model.data ? model.data->size() : 0));
    }
};

class StoryPresenterTest : public support::ScriptedAppFixture {};

TEST_F(StoryPresenterTest, TheAnswerOrItsFailureComesBeforeTheLoadingEnds) {
    const std::string ok = R"("status":{"code":0,"message_client":"","message_server":""})";
    const struct {
        const char* name;
        ScriptedAnswer answer;
        std::string shown;
    } cases[] = {
        {"no stories", ScriptedAnswer::jsonText(R"({"data":[],)" + ok + "}"), "stories 0"},
        {"refused", ScriptedAnswer::statusBlock(200, 6, "No stories yet", ""), "error No stories yet"},
        {"not JSON", ScriptedAnswer::text("<html>busy</html>", 502, "text/html"), "error Internal Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous row's script, so that this row's answer is the one served for the
        // same address.
        service().clear();
        service().get("/api/v1/story/41", c.answer);
        RecordingStoryView view;
        view.presenter.getStoryProgram(41);
        ASSERT_TRUE(drain());
        EXPECT_EQ(view.calls, (std::vector<std::string>{"start", c.shown, "stop"}));
    }
    service().clear();
    service().get("/api/v1/story/41", ScriptedAnswer::failed(kits::http::ErrorKind::networkConnectionLost));
    RecordingStoryView dropped;
    dropped.presenter.getStoryProgram(41);
    ASSERT_TRUE(drain());
    ASSERT_EQ(dropped.calls.size(), 3u);
    // Only the prefix is compared, because the wording for a lost connection is not fixed by this
    // test. rfind with position 0 matches at the start of the text or not at all.
    EXPECT_EQ(dropped.calls[1].rfind("error ", 0), 0u);
    EXPECT_EQ(dropped.calls[2], "stop");
}

TEST_F(StoryPresenterTest, AnAnswerAfterThePageHasGoneIsDropped) {
    service().get("/api/v1/story/41", ScriptedAnswer::jsonText("{}"));
    auto view = std::make_unique<RecordingStoryView>();
    view->presenter.getStoryProgram(41);
    view.reset();
    // The request had already gone out before the view was destroyed, so its answer really does
    // arrive with no page left.
    ASSERT_EQ(service().requests().size(), 1u);
    // Nothing is left to tell (the sanitizers would catch a call into the old page).
    EXPECT_TRUE(drain());
}

} // namespace
} // namespace orvo
