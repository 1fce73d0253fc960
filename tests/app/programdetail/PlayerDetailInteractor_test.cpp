#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailInteractor.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailPresenter.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailViewController.hpp"
#include "PlayerDetailFakes.hpp"

#include "support/AppServiceFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "demo_service/Response.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

using demo_service::Fault;
using demo_service::Response;
using testing::RecordingPlayerDetailOutput;

class PlayerDetailInteractorTest : public support::AppServiceFixture {
protected:
    // Asks for episode `id` and runs the loop until the answer has reached the output.
    void getEpisode(std::int64_t id) {
        interactor.output = output;
        interactor.getEpisode(id);
        ASSERT_TRUE(loop().runUntil([&] { return output->answered(); }, support::kWaitTimeoutSeconds));
    }

    PlayerDetailInteractor interactor;
    std::shared_ptr<RecordingPlayerDetailOutput> output = std::make_shared<RecordingPlayerDetailOutput>();
};

TEST_F(PlayerDetailInteractorTest, SendsTheDetailRequestAndDecodesTheAnswer) {
    demo().addRoute("GET", "/api/v1/episode/42", Response::jsonText(testing::kEpisodeDetailBody));

    getEpisode(42);

    ASSERT_TRUE(output->episode && output->episode->model());
    EXPECT_EQ(*output->episode->model(), testing::episodeDetail());
    const auto requests = demo().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/api/v1/episode/42");
    EXPECT_TRUE(requests[0].queryValue("appierid"));
    // Nothing stored: no credential travels.
    EXPECT_EQ(requests[0].header("Authorization"), std::nullopt);
}

TEST_F(PlayerDetailInteractorTest, WhatReachesThePresenterForEachAnswer) {
    const std::string errorStatus =
        R"("status":{"code":13,"message_client":"Session ended","message_server":""})";
    std::string withErrorStatus = testing::kEpisodeDetailBody;
    withErrorStatus.replace(withErrorStatus.find("\"status\""), std::string::npos, errorStatus + "}");
    std::string programIdAsText = testing::kEpisodeDetailBody;
    programIdAsText.replace(programIdAsText.find("\"program_id\":7"), 14, "\"program_id\":\"7\"");

    struct Case {
        std::string name;
        Response answer;
        bool loaded;
        ApiFailure::Kind failure;
    };
    const std::vector<Case> cases = {
        {"an error status still decodes", Response::jsonText(withErrorStatus), true, {}},
        {"an HTTP error with a decodable body",
         Response::jsonText(testing::kEpisodeDetailBody, 500),
         true,
         {}},
        {"the status block alone", Response::statusBlock(200, 0, "", ""), false, ApiFailure::Kind::decode},
        {"a number sent as text", Response::jsonText(programIdAsText), false, ApiFailure::Kind::decode},
        {"an HTML error page", Response::text("<html>busy</html>", 503, "text/html"), false,
         ApiFailure::Kind::decode},
        {"a reset connection", Response::jsonText(testing::kEpisodeDetailBody).withFault(Fault::reset), false,
         ApiFailure::Kind::network},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        demo().clearRoutes();
        demo().addRoute("GET", "/api/v1/episode/9", c.answer);
        output = std::make_shared<RecordingPlayerDetailOutput>();

        getEpisode(9);

        ASSERT_TRUE(output->episode);
        EXPECT_EQ(output->episode->isSuccess(), c.loaded);
        if (!c.loaded) {
            const ApiFailure* failure = output->episode->failure();
            ASSERT_TRUE(failure);
            EXPECT_EQ(failure->kind, c.failure);
            if (c.failure == ApiFailure::Kind::decode) {
                EXPECT_EQ(failure->message, "Internal Error");
            }
        }
    }
}

// The whole module: the page opened on an episode asks for its detail once its view loads and
// shows the answer.
TEST_F(PlayerDetailInteractorTest, ThePageOpenedOnAnEpisodeShowsItsDetail) {
    demo().addRoute("GET", "/api/v1/episode/42", Response::jsonText(testing::kEpisodeDetailBody));
    PlayerDetailInput input;
    input.id = 42;
    input.contentType = "episode";
    auto page = ModuleBuilder::createPlayerDetailModule(input);

    page->loadViewIfNeeded();
    EXPECT_TRUE(page->outlets().loadingIndicator->isAnimating());
    ASSERT_TRUE(loop().runUntil([&] { return !page->outlets().loadingIndicator->isAnimating(); },
                                support::kWaitTimeoutSeconds));

    EXPECT_EQ(page->outlets().titlePlayer->text(), "Episode 3");
    EXPECT_EQ(page->outlets().descriptionLabel->text(), "The third one.");
    EXPECT_EQ(page->presenter->state().shareText, "https://orvo.example/e/42");
    EXPECT_EQ(page->FPlayerVC->controls().outlets().titlePlayer->text(), "Episode 3");
    // The detail and the link, beside the programme's, the rating's and the my-list requests.
    const auto detailRequests = [&] {
        std::size_t count = 0;
        for (const auto& request : demo().requests()) {
            count += request.path.rfind("/api/v1/episode/42", 0) == 0 ? 1 : 0;
        }
        return count;
    };
    EXPECT_TRUE(loop().runUntil([&] { return detailRequests() == 2; }, support::kWaitTimeoutSeconds));
}

} // namespace
} // namespace orvo
