// The comments screen: its four requests, the judge probe, paging, posting and what it reports
// when it closes.
#include "App/Helpers/AlertHelpers.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UGC/TalentComments/TalentCommentsViewController.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "ShortVideoFixtures.hpp"

#include "support/AppServiceFixture.hpp"

#include "demo_service/Response.hpp"
#include "platform/foundation/NotificationCenter.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

using demo_service::Fault;
using demo_service::RecordedRequest;
using demo_service::Response;
using testing::shortVideoBody;

constexpr const char* kComments = "/ugc-comment/api/v1/comments/all-comments";
constexpr const char* kJudges = "/ugc-comment/api/v1/comments/judge";

std::string commentsPage(int page, int totalPage, int total = 3) {
    auto body = boost::json::parse(shortVideoBody("comments-page.json")).as_object();
    auto& pagination = body["meta"].as_object()["pagination"].as_object();
    pagination["current_page"] = page;
    pagination["total_page"] = totalPage;
    pagination["total"] = total;
    return boost::json::serialize(body);
}

class TalentCommentsTest : public support::AppServiceFixture {
protected:
    std::shared_ptr<TalentCommentsViewController> open(std::size_t requests = 2) {
        auto screen = ModuleBuilder::createTalentCommentsModule(901, 7);
        screen->loadViewIfNeeded();
        EXPECT_TRUE(runUntilRequests(requests, 5));
        settle();
        return screen;
    }
    void settle() { settleAnswers(); }
};

TEST_F(TalentCommentsTest, TheFourRequestsPerTokenState) {
    demo().addRoute("GET", kComments, Response::jsonText(commentsPage(1, 1)));
    demo().addRoute("GET", kJudges, Response::jsonText(shortVideoBody("judge-comments-empty.json")));
    demo().addRoute("POST", kComments, Response::jsonText(commentsPage(1, 1)));
    for (bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn ? "signed in" : "signed out");
        forgetStores();
        demo().clearRequests();
        if (signedIn) {
            Defaults::set(DefaultsKeys::token, std::string("session-token"));
            Defaults::set(DefaultsKeys::loginNew, std::string("login-new-token"));
        }
        auto screen = open();
        screen->commentTextField->setText("Nice & clean #1");
        screen->sendCommentBtn->sendActions(platform::touchUpInside);
        ASSERT_TRUE(runUntilRequests(4, 5)); // the post, then page 1 again
        settle();

        auto requests = demo().requests();
        ASSERT_EQ(requests.size(), 4u);
        if (requests[0].path != kJudges) {
            std::swap(requests[0], requests[1]); // the probe and the first page go out together
        }
        EXPECT_EQ(requests[0].path, kJudges);
        EXPECT_EQ(requests[0].queryValue("length"), "10");
        EXPECT_EQ(requests[1].path, kComments);
        EXPECT_EQ(requests[1].queryValue("video_id"), "901");
        EXPECT_EQ(requests[1].queryValue("page"), "1");
        EXPECT_EQ(requests[1].queryValue("length"), "30");
        EXPECT_EQ(requests[1].queryValue("filter_by"), "all");
        EXPECT_EQ(requests[2].method, "POST");
        EXPECT_EQ(boost::json::parse(requests[2].body),
                  boost::json::parse(R"({"video_id":901,"message":"Nice & clean #1","competition_id":7})"));
        EXPECT_EQ(requests[3].queryValue("page"), "1");
        for (std::size_t i = 0; i < requests.size(); ++i) {
            const char* expected = !signedIn ? nullptr : (i == 2 ? "login-new-token" : "session-token");
            EXPECT_EQ(requests[i].header("Authorization"),
                      expected ? std::optional<std::string>(expected) : std::nullopt);
        }
        EXPECT_EQ(screen->commentTextField->text(), "");
        EXPECT_EQ(screen->commentList.size(), 3u);
    }
}

TEST_F(TalentCommentsTest, TheJudgeProbeKeepsOrRemovesTheJudgesTab) {
    struct Case {
        std::string name;
        Response answer;
        std::size_t tabs;
    };
    const std::vector<Case> cases = {
        {"no judges' comments", Response::jsonText(shortVideoBody("judge-comments-empty.json")), 1},
        {"a judge reply without a title does not read",
         Response::jsonText(shortVideoBody("judge-comments-bad.json")), 2},
        {"a reset connection", Response::jsonText("{}").withFault(Fault::reset), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        demo().clearRoutes();
        demo().clearRequests();
        demo().addRoute("GET", kComments, Response::jsonText(commentsPage(1, 1)));
        demo().addRoute("GET", kJudges, c.answer);
        auto screen = open();
        EXPECT_EQ(screen->mdcTabBar->items().size(), c.tabs);
    }
}

TEST_F(TalentCommentsTest, PostsThatAreNotTakenKeepTheText) {
    struct Case {
        std::string name;
        Response answer;
        std::string toast;
    };
    const std::vector<Case> cases = {
        {"a refusal with a message", Response::statusBlock(422, 422, "Comment too long", ""),
         "Comment too long"},
        {"a status block alone with code 0", Response::statusBlock(200, 0, "", ""), ""},
        {"a body that does not read", Response::text("oops", 500), ""},
        {"a reset connection", Response::jsonText("{}").withFault(Fault::reset), "<any>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        demo().clearRoutes();
        demo().clearRequests();
        demo().addRoute("GET", kComments, Response::jsonText(commentsPage(1, 1)));
        demo().addRoute("GET", kJudges, Response::jsonText(shortVideoBody("judge-comments-empty.json")));
        demo().addRoute("POST", kComments, c.answer);
        auto screen = open();
        screen->commentTextField->setText("Hello");
        screen->sendCommentBtn->sendActions(platform::touchUpInside);
        ASSERT_TRUE(runUntilRequests(3, 5));
        settle();

        int reloads = 0;
        for (const auto& request : demo().requests()) {
            reloads += request.method == "GET" && request.path == kComments ? 1 : 0;
        }
        EXPECT_EQ(reloads, 1); // only the first page: no reload
        EXPECT_EQ(screen->commentTextField->text(), "Hello");
        EXPECT_FALSE(screen->indicatorComment->isAnimating());
        std::string toast;
        for (const auto& view : screen->view()->subviews()) {
            if (view->accessibilityIdentifier() == kToastIdentifier) {
                toast = "<any>";
            }
        }
        EXPECT_EQ(toast.empty(), c.toast.empty());
    }
}

TEST_F(TalentCommentsTest, PagingStopsAtTheLastPageAndClosingReportsTheTotal) {
    demo().addRoute("GET", kComments, [](const RecordedRequest& request) {
        return Response::jsonText(commentsPage(std::stoi(request.queryValue("page").value_or("1")), 2, 6));
    });
    demo().addRoute("GET", kJudges, Response::jsonText(shortVideoBody("judge-comments-empty.json")));
    auto screen = open();

    screen->didPullPastEnd(40);
    screen->didPullPastEnd(40); // in flight
    ASSERT_TRUE(runUntilRequests(3, 5));
    settle();
    screen->didPullPastEnd(40); // past the last page
    settle();
    EXPECT_EQ(demo().requests().size(), 3u);
    EXPECT_EQ(demo().requests()[2].queryValue("page"), "2");
    EXPECT_EQ(screen->commentList.size(), 6u);

    std::optional<std::int64_t> total, video;
    auto token = platform::NotificationCenter::defaultCenter().addObserver(
        kTotalCommentLoad, [&](const platform::Notification& note) {
            total = *note.userInfo->get<std::int64_t>("totalComment");
            video = *note.userInfo->get<std::int64_t>("video_id");
        });
    auto host = std::make_shared<platform::UIViewController>();
    host->loadViewIfNeeded();
    host->present(screen, false);
    screen->closeButton->sendActions(platform::touchUpInside);
    settle();
    EXPECT_EQ(total, 6);
    EXPECT_EQ(video, 901);
}

} // namespace
} // namespace orvo
