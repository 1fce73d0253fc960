#include "Classes/UI/Trending/TrendingWebViewPresenter.hpp"

#include "support/AppServiceFixture.hpp"

#include "demo_service/Response.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo {
namespace {

using demo_service::Fault;
using demo_service::Response;

// A news page that writes down what the token request tells it and keeps its presenter.
struct RecordingNewsPage : BaseWebView {
    std::vector<std::string> calls;
    TrendingWebViewPresenter presenter{this};
    void startLoading() override { calls.push_back("start"); }
    void finishLoading() override { calls.push_back("stop"); }
    void showFailure(const std::string& message) override { calls.push_back("error " + message); }
    void showSignInRequired() override { calls.push_back("login"); }
    void didReceiveNewsToken(const std::string& newsToken) override { calls.push_back("token " + newsToken); }
};

class TrendingWebViewPresenterTest : public support::AppServiceFixture {};

// A decoded answer gives its token whatever its status says, an undecodable one "Internal
// Error", a dropped connection only ends the loading.
TEST_F(TrendingWebViewPresenterTest, EachAnswerEndsTheLoading) {
    const struct {
        const char* name;
        Response answer;
        std::vector<std::string> calls;
    } cases[] = {
        {"token",
         Response::jsonText(
             R"({"data":{"news_token":"nt-1"},"status":{"code":0,"message_client":"","message_server":""}})"),
         {"token nt-1", "stop"}},
        {"refused with a token",
         Response::jsonText(
             R"({"data":{"news_token":"nt-2"},"status":{"code":3,"message_client":"No","message_server":""}})"),
         {"token nt-2", "stop"}},
        {"no token",
         Response::jsonText(R"({"data":{},"status":{"code":0,"message_client":"","message_server":""}})"),
         {"token ", "stop"}},
        {"not JSON", Response::text("<html>busy</html>", 500, "text/html"), {"error Internal Error", "stop"}},
        {"dropped", Response::jsonText("{}").withFault(Fault::reset), {"stop"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        demo().clearRoutes();
        demo().addRoute("POST", "/news/api/v1/token", c.answer);
        RecordingNewsPage page;
        page.presenter.postTokenNews("host-1");
        ASSERT_TRUE(loop().runUntil([&] { return page.calls.size() >= c.calls.size(); }, 10));
        EXPECT_TRUE(drain());
        EXPECT_EQ(page.calls, c.calls);
    }
}

} // namespace
} // namespace orvo
