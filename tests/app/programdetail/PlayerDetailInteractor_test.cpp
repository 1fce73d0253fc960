/*
 * Drives the real interactor against a scripted service and checks what arrives at its output. The
 * first tests use the interactor alone with a recording output: a request is scripted, sent, and
 * the loop drained before the answer is read. The last test builds the whole module and follows an
 * answer through to the labels on the page. Scripts have to be in place before the request is
 * made, and the loop has to run before results are looked at.
 */
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailInteractor.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailPresenter.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailViewController.hpp"
#include "PlayerDetailFakes.hpp"

#include "Core/Storage/DeviceIdentifier.hpp"
#include "support/ScriptedAppFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

using support::ScriptedAnswer;
using testing::RecordingPlayerDetailOutput;

class PlayerDetailInteractorTest : public support::ScriptedAppFixture {
protected:
    // Episode `id`'s detail request, answered `answer`.
    void scriptEpisode(std::int64_t id, ScriptedAnswer answer) {
        // The device identifier is part of the query, so it is computed here and not written as a
        // fixed text.
        service().get("/api/v1/episode/" + std::to_string(id) + "?appierid=" + deviceIdentifier(),
                      std::move(answer));
    }
    // Asks for episode `id` and runs the loop until the answer has reached the output.
    void getEpisode(std::int64_t id) {
        // Set on every call, because a test may have swapped `output` for a new recorder since the
        // last one. A failed ASSERT below leaves just this helper and not the test, which is why
        // the callers check the episode again before dereferencing it.
        interactor.output = output;
        interactor.getEpisode(id);
        ASSERT_TRUE(drain());
        ASSERT_TRUE(output->answered());
    }

    PlayerDetailInteractor interactor;
    std::shared_ptr<RecordingPlayerDetailOutput> output = std::make_shared<RecordingPlayerDetailOutput>();
};

TEST_F(PlayerDetailInteractorTest, SendsTheDetailRequestAndDecodesTheAnswer) {
    scriptEpisode(42, ScriptedAnswer::jsonText(testing::kEpisodeDetailBody));

    getEpisode(42);

    ASSERT_TRUE(output->episode && output->episode->model());
    EXPECT_EQ(*output->episode->model(), testing::episodeDetail());
    const auto& requests = service().requests();
    // Exactly one request: asking for the detail sends nothing else along with it.
    ASSERT_EQ(requests.size(), 1u);
    // Nothing stored: no credential travels.
    EXPECT_EQ(support::headerOf(requests[0], "Authorization"), std::nullopt);
}

TEST_F(PlayerDetailInteractorTest, WhatReachesThePresenterForEachAnswer) {
    const std::string errorStatus =
        R"("status":{"code":13,"message_client":"Session ended","message_server":""})";
    std::string withErrorStatus = testing::kEpisodeDetailBody;
    // Cuts everything from the status key to the end of the body, including the brace that closes
    // the whole object, so one is added back.
    withErrorStatus.replace(withErrorStatus.find("\"status\""), std::string::npos, errorStatus + "}");
    std::string programIdAsText = testing::kEpisodeDetailBody;
    // 14 is the length of "program_id":7 with its quotes: 12 for the quoted key, one for the colon
    // and one for the digit. A different number of digits in the sample body would need another
    // length.
    programIdAsText.replace(programIdAsText.find("\"program_id\":7"), 14, "\"program_id\":\"7\"");

    // `failure` is compared only when `loaded` is false; rows that load leave it at its default.
    struct Case {
        std::string name;
        ScriptedAnswer answer;
        bool loaded;
        ApiFailure::Kind failure;
    };
    // What decides between success and failure is whether the body decodes, not the HTTP code: a
    // 500 with a full detail loads, and an HTML page sent with 503 is a decode failure. The
    // network kind appears when the connection itself fails.
    const std::vector<Case> cases = {
        {"an error status still decodes", ScriptedAnswer::jsonText(withErrorStatus), true, {}},
        {"an HTTP error with a decodable body",
         ScriptedAnswer::jsonText(testing::kEpisodeDetailBody, 500),
         true,
         {}},
        {"the status block alone", ScriptedAnswer::statusBlock(200, 0, "", ""), false,
         ApiFailure::Kind::decode},
        {"a number sent as text", ScriptedAnswer::jsonText(programIdAsText), false, ApiFailure::Kind::decode},
        {"an HTML error page", ScriptedAnswer::text("<html>busy</html>", 503, "text/html"), false,
         ApiFailure::Kind::decode},
        {"a reset connection", ScriptedAnswer::failed(kits::http::ErrorKind::networkConnectionLost), false,
         ApiFailure::Kind::network},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service().clear();
        scriptEpisode(9, c.answer);
        // A used recorder would already count as answered, and getEpisode()'s check would pass on
        // the previous case's result.
        output = std::make_shared<RecordingPlayerDetailOutput>();

        getEpisode(9);

        ASSERT_TRUE(output->episode);
        EXPECT_EQ(output->episode->isSuccess(), c.loaded);
        if (!c.loaded) {
            const ApiFailure* failure = output->episode->failure();
            ASSERT_TRUE(failure);
            EXPECT_EQ(failure->kind, c.failure);
            // Three different causes, a missing data block, a mistyped number and a body that
            // isn't JSON, reach the presenter with the same text.
            if (c.failure == ApiFailure::Kind::decode) {
                EXPECT_EQ(failure->message, "Internal Error");
            }
        }
    }
}

// The whole module: the page opened on an episode asks for its detail once its view loads and
// shows the answer.
TEST_F(PlayerDetailInteractorTest, ThePageOpenedOnAnEpisodeShowsItsDetail) {
    scriptEpisode(42, ScriptedAnswer::jsonText(testing::kEpisodeDetailBody));
    // The page's other requests, answered as the demo service does.
    const std::string ok = R"({"status":{"code":0,"message_client":"","message_server":""}})";
    service().get("/api/v1/episode/42/url?appierid=" + deviceIdentifier(),
                  ScriptedAnswer::fixtureBody("player/episode-link.json"));
    service().get("/api/v1/get-ads-duration", ScriptedAnswer::fixtureBody("player/ads-duration.json"));
    // The input below names no programme, so these paths carry the id 0.
    service().get("/api/v1/program/0/detail",
                  ScriptedAnswer::fixtureBody("programdetail/program-detail.json"));
    service().get("/api/v1/related?by=program&id=0",
                  ScriptedAnswer::fixtureBody("programdetail/related.json"));
    service().get("/api/v1/program/0/episode?length=1&page=1&season=1",
                  ScriptedAnswer::fixtureBody("player/episode-list.json"));
    service().get("/api/v1/program/0/extra?length=1&page=1",
                  ScriptedAnswer::fixtureBody("player/extra-list.json"));
    service().get("/api/v1/program/0/clip?length=1&page=1",
                  ScriptedAnswer::fixtureBody("player/clip-list.json"));
    // Season 1 is listed under two addresses: the one above with a length of 1, and this one with
    // a length of 5 and its query in another order. Each needs its own script.
    service().get("/api/v1/program/0/episode?season=1&page=1&length=5",
                  ScriptedAnswer::fixtureBody("player/episode-list.json"));
    service().get("/api/v1/bookmark/0", ScriptedAnswer::fixtureBody("bookmark/program-bookmarks.json"));
    service().get("/api/v1/like?id=42&type=episode", ScriptedAnswer::jsonText(ok));
    service().get("/api/v1/bookmark/42/episode", ScriptedAnswer::statusBlock(200, 1, "Not in your list", ""));
    PlayerDetailInput input;
    input.id = 42;
    input.contentType = "episode";
    auto page = ModuleBuilder::createPlayerDetailModule(input);

    page->loadViewIfNeeded();
    // Checked before the loop is drained, while the answers are still outstanding; afterwards the
    // indicator must have stopped.
    EXPECT_TRUE(page->outlets().loadingIndicator->isAnimating());
    ASSERT_TRUE(drain());
    EXPECT_FALSE(page->outlets().loadingIndicator->isAnimating());

    EXPECT_EQ(page->outlets().titlePlayer->text(), "Episode 3");
    EXPECT_EQ(page->outlets().descriptionLabel->text(), "The third one.");
    EXPECT_EQ(page->presenter->state().shareText, "https://orvo.example/e/42");
    // The title also reaches the player embedded in the page, which has a label of its own.
    EXPECT_EQ(page->FPlayerVC->controls().outlets().titlePlayer->text(), "Episode 3");
    // The detail and the link, beside the programme's, the rating's and the my-list requests.
    EXPECT_EQ(service().requestsTo("/api/v1/episode/42").size() +
                  service().requestsTo("/api/v1/episode/42/url").size(),
              2u);
}

} // namespace
} // namespace orvo
