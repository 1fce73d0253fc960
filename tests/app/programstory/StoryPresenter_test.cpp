#include "Classes/UI/ProgramStory/StoryPresenter.hpp"

#include "support/AppServiceFixture.hpp"

#include "demo_service/Response.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

using demo_service::Fault;
using demo_service::Response;

// A programme-story page that writes down what it is told and keeps its presenter.
struct RecordingStoryView : StoryView {
    std::vector<std::string> calls;
    StoryPresenter presenter{this};
    void startLoading() override { calls.push_back("start"); }
    void finishLoading() override { calls.push_back("stop"); }
    void showFailure(const std::string& message) override { calls.push_back("error " + message); }
    void showSignInRequired() override { calls.push_back("login"); }
    void showStoryProgram(const StoryProgramModel& model) override {
        calls.push_back("stories " + std::to_string(model.data ? model.data->size() : 0));
    }
};

class StoryPresenterTest : public support::AppServiceFixture {};

TEST_F(StoryPresenterTest, TheAnswerOrItsFailureComesBeforeTheLoadingEnds) {
    const std::string ok = R"("status":{"code":0,"message_client":"","message_server":""})";
    const struct {
        const char* name;
        Response answer;
        std::string shown;
    } cases[] = {
        {"no stories", Response::jsonText(R"({"data":[],)" + ok + "}"), "stories 0"},
        {"refused", Response::statusBlock(200, 6, "No stories yet", ""), "error No stories yet"},
        {"not JSON", Response::text("<html>busy</html>", 502, "text/html"), "error Internal Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        demo().clearRoutes();
        demo().addRoute("GET", "/api/v1/story/41", c.answer);
        RecordingStoryView view;
        view.presenter.getStoryProgram(41);
        ASSERT_TRUE(loop().runUntil([&] { return view.calls.size() >= 3; }, 10));
        EXPECT_EQ(view.calls, (std::vector<std::string>{"start", c.shown, "stop"}));
    }
    demo().clearRoutes();
    demo().addRoute("GET", "/api/v1/story/41", Response::jsonText("{}").withFault(Fault::reset));
    RecordingStoryView dropped;
    dropped.presenter.getStoryProgram(41);
    ASSERT_TRUE(loop().runUntil([&] { return dropped.calls.size() >= 3; }, 10));
    EXPECT_EQ(dropped.calls[1].rfind("error ", 0), 0u);
    EXPECT_EQ(dropped.calls[2], "stop");
}

TEST_F(StoryPresenterTest, AnAnswerAfterThePageHasGoneIsDropped) {
    auto view = std::make_unique<RecordingStoryView>();
    view->presenter.getStoryProgram(41);
    view.reset();
    ASSERT_TRUE(runUntilRequests(1));
    // Nothing is left to tell (the sanitizers would catch a call into the old page).
    EXPECT_TRUE(drain());
}

} // namespace
} // namespace orvo
