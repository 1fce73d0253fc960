#include "Classes/UI/Home/Lineup/CellSliderStoryLineUpInteractor.hpp"

#include "demo_service/Response.hpp"
#include "support/AppServiceFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace orvo {
namespace {

class LineUpRecorder : public CellSliderStoryLineUpInteractorOutputProtocol {
public:
    std::optional<AllStoryModel> loaded;
    int unavailable = 0;
    void storiesAnswered(ApiOutcome<AllStoryModel> outcome) override {
        if (auto* model = outcome.model()) {
            loaded = std::move(*model);
        } else {
            ++unavailable;
        }
    }
};

class StoryLineUpRequestTest : public support::AppServiceFixture {};

TEST_F(StoryLineUpRequestTest, RequestsTheHomePagesStoriesAndJudgesTheAnswer) {
    Defaults::set(DefaultsKeys::token, std::string("visitor-token"));
    const std::string ok =
        R"({"status":{"code":0,"message_client":"","message_server":""},"data":[{"program_id":7}]})";
    const struct {
        const char* name;
        demo_service::Response response;
        bool loaded;
    } cases[] = {
        {"success", demo_service::Response::jsonText(ok), true},
        {"status 1", demo_service::Response::statusBlock(200, 1, "no", "no"), false},
        {"not a story answer", demo_service::Response::jsonText(R"({"status":{"code":0}})"), false},
        {"html page", demo_service::Response::text("<html/>", 502, "text/html"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        demo().clearRoutes();
        demo().clearRequests();
        demo().addRoute("GET", "/api/v1/homepage/7/stories", c.response);
        auto recorder = std::make_shared<LineUpRecorder>();
        CellSliderStoryLineUpInteractor interactor;
        interactor.output = recorder;
        interactor.fetchStories(7);
        ASSERT_TRUE(loop().runUntil([&] { return recorder->loaded || recorder->unavailable > 0; },
                                    support::kWaitTimeoutSeconds));
        EXPECT_EQ(recorder->loaded.has_value(), c.loaded);
        ASSERT_EQ(demo().requestCount(), 1u);
        const auto request = demo().requests()[0];
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.path, "/api/v1/homepage/7/stories");
        EXPECT_EQ(request.header("authorization"), "visitor-token");
    }
}

} // namespace
} // namespace orvo
