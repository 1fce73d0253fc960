/*
 * Checks how a news page's token request ends: what the presenter tells the page, in which order,
 * and what it keeps in its own state. The first test sends the request through the scripted
 * service, so the answer is decoded on the way; the others hand a finished outcome straight to the
 * presenter. A page double writes each call into one list, so a token or an error arriving after
 * the end of loading would fail as well as a wrong text.
 */
#include "Classes/UI/Trending/TrendingWebViewPresenter.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"

#include "support/ScriptedAppFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {
namespace {

using support::ScriptedAnswer;

// A news page that writes down what the token request tells it and keeps its presenter.
struct RecordingNewsPage : BaseWebView {
    // Declared before the presenter, so the list exists before the presenter is given the page and
    // outlasts it on destruction.
    std::vector<std::string> calls;
    TrendingWebViewPresenter presenter{this};
    // No expected list below contains "start", so a presenter that began the loading display
    // itself would fail the comparison.
    void startLoading() override { calls.push_back("start"); }
    void finishLoading() override { calls.push_back("stop"); }
    void showFailure(const std::string& message) override { calls.push_back("error " + message); }
    void showSignInRequired() override { calls.push_back("login"); }
    void didReceiveNewsToken(const std::string& newsToken) override { calls.push_back("token " + newsToken); }
};

class TrendingWebViewPresenterTest : public support::ScriptedAppFixture {};

// A decoded answer gives its token whatever its status says, an undecodable one "Internal
// Error", a dropped connection only ends the loading.
TEST_F(TrendingWebViewPresenterTest, EachAnswerEndsTheLoading) {
    const struct {
        const char* name;
        ScriptedAnswer answer;
        std::vector<std::string> calls;
    } cases[] = {
        {"token",
         ScriptedAnswer::jsonText(
             R"({"data":{"news_token":"nt-1"},"status":{"code":0,"message_client":"","message_server":""}})"),
         {"token nt-1", "stop"}},
        {"refused with a token",
         ScriptedAnswer::jsonText(
             R"({"data":{"news_token":"nt-2"},"status":{"code":3,"message_client":"No","message_server":""}})"),
         {"token nt-2", "stop"}},
        {"no token",
         ScriptedAnswer::jsonText(
             R"({"data":{},"status":{"code":0,"message_client":"","message_server":""}})"),
         {"token ", "stop"}},
        {"not JSON",
         ScriptedAnswer::text("<html>busy</html>", 500, "text/html"),
         {"error Internal Error", "stop"}},
        {"dropped", ScriptedAnswer::failed(kits::http::ErrorKind::networkConnectionLost), {"stop"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the row before, so that the count of one request below belongs to this row alone.
        service().clear();
        // The request is scripted with its full body, including the host token "host-1" that is
        // passed to the presenter below.
        service().post("/news/api/v1/token",
                       R"({"device_id":")" + deviceIdentifier() +
                           R"(","hostToken":"host-1","merchantName":"Orvo+","platform":"ios"})",
                       c.answer);
        RecordingNewsPage page;
        page.presenter.postTokenNews("host-1");
        // The answer has to be worked off before the page's calls are read.
        ASSERT_TRUE(drain());
        EXPECT_EQ(service().requests().size(), 1u);
        EXPECT_EQ(page.calls, c.calls);
    }
}

// Builds a decoded answer with its other fields left at their defaults; std::nullopt stands for an
// answer without a token.
TrendingModel answerWithToken(std::optional<std::string> token) {
    TrendingModel model;
    model.data.newsToken = std::move(token);
    return model;
}

// The presenter keeps the token it was answered or the failure's text (no network, no window).
TEST(TrendingWebViewPresenterStateTest, KeepsTheTokenOrTheFailure) {
    // An answer without a token is kept as loaded with an empty text, not as a failure. When
    // offline, the failure's text is kept in the state although the page is told nothing but the
    // end of loading.
    const struct {
        const char* name;
        ApiOutcome<TrendingModel> answer;
        LoadState<std::string> kept;
        std::vector<std::string> calls;
    } cases[] = {
        {"token", answerWithToken("nt-1"), LoadState<std::string>::loaded("nt-1"), {"token nt-1", "stop"}},
        {"no token", answerWithToken(std::nullopt), LoadState<std::string>::loaded(""), {"token ", "stop"}},
        {"undecodable",
         ApiFailure{ApiFailure::Kind::decode, "Internal Error"},
         LoadState<std::string>::failed("Internal Error"),
         {"error Internal Error", "stop"}},
        {"offline",
         ApiFailure{ApiFailure::Kind::network, "offline"},
         LoadState<std::string>::failed("offline"),
         {"stop"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingNewsPage page;
        // A new presenter counts as loading even before a request is made.
        EXPECT_TRUE(page.presenter.state().newsToken.isLoading());
        page.presenter.tokenNewsAnswered(c.answer);
        EXPECT_EQ(page.presenter.state().newsToken, c.kept);
        EXPECT_EQ(page.calls, c.calls);
    }
}

TEST(TrendingWebViewPresenterStateTest, ATokenAfterThePageHasGoneIsKept) {
    auto page = std::make_unique<RecordingNewsPage>();
    // This presenter is separate from the page's own one, which goes with the page. It was given a
    // plain pointer, so it must know that the page has gone before it tries to call it.
    TrendingWebViewPresenter presenter(page.get());
    page.reset();
    presenter.tokenNewsAnswered(answerWithToken("nt-3"));
    EXPECT_EQ(presenter.state().newsToken, LoadState<std::string>::loaded("nt-3"));
}

} // namespace
} // namespace orvo
