/*
 * Sends the story line-up request through the real interactor against a scripted service and
 * checks both the request and the verdict on the answer. The interactor reports through its
 * output, here a recorder that separates a delivered model from a failure. Each case scripts one
 * answer, fetches page 7, waits for the report and then inspects the single request sent.
 */
#include "Classes/UI/Home/Lineup/CellSliderStoryLineUpInteractor.hpp"

#include "support/ScriptedAppFixture.hpp"

#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace orvo {
namespace {

using support::ScriptedAnswer;

class LineUpRecorder : public CellSliderStoryLineUpInteractorOutputProtocol {
public:
    std::optional<AllStoryModel> loaded;
    int unavailable = 0;
    // A failed outcome has no model, so each kind of failure lands in the same counter.
    void storiesAnswered(ApiOutcome<AllStoryModel> outcome) override {
        if (auto* model = outcome.model()) {
            loaded = std::move(*model);
        } else {
            ++unavailable;
        }
    }
};

class StoryLineUpRequestTest : public support::ScriptedAppFixture {};

TEST_F(StoryLineUpRequestTest, RequestsTheHomePagesStoriesAndJudgesTheAnswer) {
    // The stored token must arrive unchanged as the authorization header, with no scheme word
    // before it.
    Defaults::set(DefaultsKeys::token, std::string("visitor-token"));
    // There is no meta block here, and the answer must still load.
    const std::string ok =
        R"({"status":{"code":0,"message_client":"","message_server":""},"data":[{"program_id":7}]})";
    const struct {
        const char* name;
        ScriptedAnswer response;
        bool loaded;
    } cases[] = {
        {"success", ScriptedAnswer::jsonText(ok), true},
        {"status 1", ScriptedAnswer::statusBlock(200, 1, "no", "no"), false},
        {"not a story answer", ScriptedAnswer::jsonText(R"({"status":{"code":0}})"), false},
        {"html page", ScriptedAnswer::text("<html/>", 502, "text/html"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto from = service().requests().size();
        service().get("/api/v1/homepage/7/stories", c.response, 1);
        auto recorder = std::make_shared<LineUpRecorder>();
        CellSliderStoryLineUpInteractor interactor;
        interactor.output = recorder;
        interactor.fetchStories(7);
        // Waiting for either result lets a wrong verdict fail at the comparison below instead of
        // running into the timeout.
        ASSERT_TRUE(support::drainAfter([&] { return recorder->loaded || recorder->unavailable > 0; }));
        EXPECT_EQ(recorder->loaded.has_value(), c.loaded);
        ASSERT_EQ(service().requests().size(), from + 1);
        const auto& request = service().requests()[from];
        EXPECT_EQ(support::ScriptedRequest::of(request),
                  (support::ScriptedRequest{"GET", "/api/v1/homepage/7/stories", "", ""}));
        EXPECT_EQ(support::headerOf(request, "authorization"), "visitor-token");
    }
}

} // namespace
} // namespace orvo
