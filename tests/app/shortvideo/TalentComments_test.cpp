// The comments screen: its four requests, the judge probe, paging, posting and what it reports
// when it closes.
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UGC/TalentComments/JudgeCommentCell.hpp"
#include "Classes/UGC/TalentComments/TalentCommentsPresenter.hpp"
#include "Classes/UGC/TalentComments/TalentCommentsViewController.hpp"
#include "Classes/UGC/TalentComments/UserCommentCell.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "ShortVideoFixtures.hpp"

#include "support/AppServiceFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "demo_service/Response.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/UIKeyboard.hpp"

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

// The list is read and a comment is posted at this same path, so the tests tell the two apart by
// method, GET or POST.
constexpr const char* kComments = "/ugc-comment/api/v1/comments/all-comments";
constexpr const char* kJudges = "/ugc-comment/api/v1/comments/judge";

// Builds one page of comments from the fixture and rewrites only its pagination. The rows stay the
// same whatever page is asked for, so a test can tell pages apart by counting: three rows after
// page 1, six once page 2 has been added. total is set by hand and is not worked out from the
// rows; a two-page test passes 6.
std::string commentsPage(int page, int totalPage, int total = 3) {
    auto body = boost::json::parse(shortVideoBody("comments-page.json")).as_object();
    // These are references into body, so the three writes below change the object that is
    // serialized at the end. A copy here would leave the fixture's own paging in place.
    auto& pagination = body["meta"].as_object()["pagination"].as_object();
    pagination["current_page"] = page;
    pagination["total_page"] = totalPage;
    pagination["total"] = total;
    return boost::json::serialize(body);
}

// Opens the real screen against the demo service. The pattern in these tests is to add routes,
// open, act on a control, wait for a request count and then drain, because a request that has been
// counted may not have had its answer handled yet.
class TalentCommentsTest : public support::AppServiceFixture {
protected:
    // The ids 901 and 7 come back later as video_id and competition_id. Loading the view sends two
    // requests, the judge probe and page 1 of the comments, which is why the default count is 2.
    // The wait is checked with EXPECT because ASSERT returns without a value and cannot be used in
    // a function that returns the screen.
    std::shared_ptr<TalentCommentsViewController> open(std::size_t requests = 2) {
        auto screen = ModuleBuilder::createTalentCommentsModule(901, 7);
        screen->loadViewIfNeeded();
        EXPECT_TRUE(runUntilRequests(requests, support::kWaitTimeoutSeconds));
        drain();
        return screen;
    }
};

TEST_F(TalentCommentsTest, TheFourRequestsPerTokenState) {
    demo().addRoute("GET", kComments, Response::jsonText(commentsPage(1, 1)));
    demo().addRoute("GET", kJudges, Response::jsonText(shortVideoBody("judge-comments-empty.json")));
    demo().addRoute("POST", kComments, Response::jsonText(commentsPage(1, 1)));
    for (bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn ? "signed in" : "signed out");
        forgetStores();
        // The checks below use positions 0 to 3, so requests left from the signed-out round would
        // shift them.
        demo().clearRequests();
        // The two tokens differ on purpose: the Authorization check can then show which stored
        // value a request took.
        if (signedIn) {
            Defaults::set(DefaultsKeys::token, std::string("session-token"));
            Defaults::set(DefaultsKeys::loginNew, std::string("login-new-token"));
        }
        auto screen = open();
        ASSERT_TRUE(screen->commentTextField->attributedPlaceholder());
        EXPECT_EQ(*screen->commentTextField->attributedPlaceholder(),
                  platform::NSAttributedString("Comment...",
                                               {std::nullopt, platform::UIColor::white(), std::nullopt}))
            << "a white hint on the dark box";
        screen->commentTextField->setText("Nice & clean #1");
        screen->sendCommentBtn->sendActions(platform::touchUpInside);
        // Four is the two requests from opening, the post, and the reload that follows a post that
        // was taken.
        ASSERT_TRUE(runUntilRequests(4, support::kWaitTimeoutSeconds)); // the post, then page 1 again
        drain();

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
        // Both sides are parsed before comparing, so key order and spacing do not matter. The &
        // and # in the message show that the text travels in the JSON body unchanged.
        EXPECT_EQ(boost::json::parse(requests[2].body),
                  boost::json::parse(R"({"video_id":901,"message":"Nice & clean #1","competition_id":7})"));
        EXPECT_EQ(requests[3].queryValue("page"), "1");
        for (std::size_t i = 0; i < requests.size(); ++i) {
            // Position 2 is the post, which carries the loginNew value; the three GET requests
            // carry the token value. Signed out, the header must be missing altogether, not merely
            // empty.
            const char* expected = !signedIn ? nullptr : (i == 2 ? "login-new-token" : "session-token");
            EXPECT_EQ(requests[i].header("Authorization"),
                      expected ? std::optional<std::string>(expected) : std::nullopt);
        }
        EXPECT_EQ(screen->commentTextField->text(), "");
        // The reload of page 1 replaces the rows. Had it added them, there would be six here.
        EXPECT_EQ(screen->presenter->state().userComments.size(), 3u);
    }
}

TEST_F(TalentCommentsTest, TheJudgeProbeKeepsOrRemovesTheJudgesTab) {
    struct Case {
        std::string name;
        Response answer;
        std::size_t tabs;
    };
    // The tab goes when the probe reads as an empty list or when the connection fails. An answer
    // that arrives but cannot be decoded keeps it, so that case expects two tabs.
    const std::vector<Case> cases = {
        {"no judges' comments", Response::jsonText(shortVideoBody("judge-comments-empty.json")), 1},
        {"a judge reply without a title does not read",
         Response::jsonText(shortVideoBody("judge-comments-bad.json")), 2},
        {"a reset connection", Response::jsonText("{}").withFault(Fault::reset), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With the routes and the recorded requests cleared, open() waits for this case's own two
        // requests and the probe gets this case's answer.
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
    // An empty toast means that none may appear, and any other text means that one must. The code
    // 0 row shows that HTTP status 200 is not enough for a post to count as taken, and that such a
    // refusal without a message stays silent.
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
        // Three requests are the two from opening and the post. The drain after this gives a
        // wrongly sent reload the chance to show up before the requests are counted.
        ASSERT_TRUE(runUntilRequests(3, support::kWaitTimeoutSeconds));
        drain();

        int reloads = 0;
        for (const auto& request : demo().requests()) {
            // The method has to be checked as well as the path, or the post itself would count as
            // a reload.
            reloads += request.method == "GET" && request.path == kComments ? 1 : 0;
        }
        EXPECT_EQ(reloads, 1); // only the first page: no reload
        EXPECT_EQ(screen->commentTextField->text(), "Hello");
        EXPECT_FALSE(screen->indicatorComment->isAnimating());
        std::string toast;
        // The toast is found by its identifier among the direct subviews of the screen, and its
        // wording is not read. The comparison below is therefore between shown and not shown, for
        // "Comment too long" just as for "<any>".
        for (const auto& view : screen->view()->subviews()) {
            if (view->accessibilityIdentifier() == kToastIdentifier) {
                toast = "<any>";
            }
        }
        EXPECT_EQ(toast.empty(), c.toast.empty());
    }
}

TEST_F(TalentCommentsTest, PagingStopsAtTheLastPageAndClosingReportsTheTotal) {
    // The answer repeats the page number that was asked for, with 2 pages and 6 comments in total,
    // so the presenter sees its position move from 1 of 2 to 2 of 2.
    demo().addRoute("GET", kComments, [](const RecordedRequest& request) {
        return Response::jsonText(commentsPage(std::stoi(request.queryValue("page").value_or("1")), 2, 6));
    });
    demo().addRoute("GET", kJudges, Response::jsonText(shortVideoBody("judge-comments-empty.json")));
    auto screen = open();

    // A person's drags: three rows are shorter than the list, so every let-go is past its end.
    screen->commentTableView->simulateDrag({0, 40});
    // This second drag comes before page 2 has been answered. It must not ask for page 2 again,
    // which the count of three below confirms.
    screen->commentTableView->simulateDrag({0, 40}); // in flight
    ASSERT_TRUE(runUntilRequests(3, support::kWaitTimeoutSeconds));
    drain();
    // Page 2 of 2 is loaded by now, so a further pull has nothing to ask for and the count stays
    // at three.
    screen->didPullPastEnd(40); // past the last page
    drain();
    EXPECT_EQ(demo().requests().size(), 3u);
    EXPECT_EQ(demo().requests()[2].queryValue("page"), "2");
    // A later page is added to the rows already held: 3 + 3 = 6.
    EXPECT_EQ(screen->presenter->state().userComments.size(), 6u);

    // Both stay empty unless the notification arrives, so a close that reports nothing fails the
    // two checks at the end.
    std::optional<std::int64_t> total, video;
    // The observer has to be in place before the close button is pressed, since the report is
    // posted during the close.
    auto token = platform::NotificationCenter::defaultCenter().addObserver(
        kTotalCommentLoad, [&](const platform::Notification& note) {
            total = *note.userInfo->get<std::int64_t>("totalComment");
            video = *note.userInfo->get<std::int64_t>("video_id");
        });
    auto host = std::make_shared<platform::UIViewController>();
    host->loadViewIfNeeded();
    // The screen is presented by a host first, so that the close button acts on a screen that is
    // really being shown.
    host->present(screen, false);
    screen->closeButton->sendActions(platform::touchUpInside);
    drain();
    EXPECT_EQ(total, 6);
    EXPECT_EQ(video, 901);
}

// Changes the picture address of the first reply only. The other replies keep the fixture's
// addresses, which lets one list hold a row with an unusable address next to a complete one.
std::string judgeReplies(const std::string& thumbnail) {
    auto body = boost::json::parse(shortVideoBody("judge-comments.json")).as_object();
    body["data"].as_object()["comments"].as_array()[0].as_object()["thumbnail"] = thumbnail;
    return boost::json::serialize(body);
}

// The rows: a user's comment fills what it has; a judge's reply shows its pictures and time only
// when both addresses form URLs.
TEST_F(TalentCommentsTest, TheRowsShowAvatarsNamesTextsAndTimes) {
    demo().addRoute("GET", kComments, Response::jsonText(commentsPage(1, 1)));
    demo().addRoute("GET", kJudges, Response::jsonText(judgeReplies("")));
    auto screen = open();
    auto& table = *screen->commentTableView;
    // The table makes its cells during layout, so visibleCells() is read only after this call.
    table.layoutIfNeeded();
    ASSERT_EQ(table.visibleCells().size(), 3u);
    auto* first = dynamic_cast<UserCommentCell*>(table.visibleCells().front().get());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->usernameLbl->text(), "Nia");
    EXPECT_EQ(first->commentLbl->text(), "Keren!");
    EXPECT_FALSE(first->timeLbl->text().empty());
    ASSERT_TRUE(first->imageProfile->image());
    // A radius of half the width makes the square picture a circle.
    EXPECT_EQ(first->UserProfileImg->layer()->cornerRadius(), first->UserProfileImg->bounds().size.width / 2);

    // A comment without a name or time leaves those labels as they were.
    UserCommentCell partial;
    // A cell that has been filled before is imitated by setting the name by hand. The missing name
    // must not clear it, while the time label was never set and so stays empty.
    partial.usernameLbl->setText("before");
    Comment bare;
    bare.message = "only text";
    partial.configure(bare);
    EXPECT_EQ(partial.usernameLbl->text(), "before");
    EXPECT_EQ(partial.commentLbl->text(), "only text");
    EXPECT_EQ(partial.timeLbl->text(), "");

    // The tap sends a third request, for the judges' list itself; the probe's answer from opening
    // is not enough to fill the tab.
    screen->mdcTabBar->itemButton(1)->sendActions(platform::touchUpInside);
    ASSERT_TRUE(runUntilRequests(3, support::kWaitTimeoutSeconds));
    drain();
    table.layoutIfNeeded();
    ASSERT_EQ(table.visibleCells().size(), 3u);
    // Row 0 has the empty address put in by judgeReplies("") and row 1 has the fixture's own. Name
    // and text are expected in the blank row too, since only the pictures and the time depend on
    // the addresses.
    auto* blank = dynamic_cast<JudgeCommentCell*>(table.visibleCells()[0].get());
    auto* full = dynamic_cast<JudgeCommentCell*>(table.visibleCells()[1].get());
    ASSERT_TRUE(blank && full);
    EXPECT_EQ(blank->usernameLbl->text(), "Judge Rina");
    EXPECT_EQ(blank->commentLabel->text(), "Timing is everything");
    EXPECT_EQ(blank->timeStampLabel->text(), "") << "an empty avatar address: no pictures, no time";
    EXPECT_FALSE(blank->videoJudge->image());
    EXPECT_EQ(full->commentLabel->text(), "Work on the second half");
    EXPECT_FALSE(full->timeStampLabel->text().empty());
    EXPECT_TRUE(full->videoJudge->image());
    EXPECT_TRUE(full->imageUserJudge->image());
}

// Switching tabs logs its event and shows the tab's list; pulling the judges' list past its end
// asks for its first page again.
TEST_F(TalentCommentsTest, TabsLogTheirEventsAndTheJudgesListAsksForPageOneAgain) {
    demo().addRoute("GET", kComments, Response::jsonText(commentsPage(1, 1)));
    // The probe needs a reply to find, or the judges' tab would be removed and itemButton(1) below
    // would have no tab to press.
    demo().addRoute("GET", kJudges, Response::jsonText(judgeReplies("https://www.orvo.example/a.png")));
    auto screen = open();
    std::vector<std::string> events;
    // Tab 1 is tapped twice and then tab 0, so three taps give two events: one for the judges and
    // one for the users.
    for (int tab : {1, 1, 0}) {
        screen->mdcTabBar->itemButton(static_cast<std::size_t>(tab))->sendActions(platform::touchUpInside);
        drain();
    }
    for (const auto& call : platform::AnalyticsService::shared().calls("logEvent")) {
        events.push_back(call.name);
    }
    EXPECT_EQ(events,
              (std::vector<std::string>{"zap_tab_comment_judges_clicked", "zap_tab_comment_user_clicked"}))
        << "the selected tab again does nothing";
    EXPECT_FALSE(screen->sendCommentView->isHidden());

    screen->mdcTabBar->itemButton(1)->sendActions(platform::touchUpInside);
    // Five requests are the two from opening plus one for each real change of tab: to the judges,
    // back to the users, and to the judges again. The repeated tap adds none.
    ASSERT_TRUE(runUntilRequests(5, support::kWaitTimeoutSeconds));
    drain();
    EXPECT_TRUE(screen->sendCommentView->isHidden());
    screen->commentTableView->simulateDrag({0, 40});
    ASSERT_TRUE(runUntilRequests(6, support::kWaitTimeoutSeconds));
    drain();
    const auto requests = demo().requests();
    EXPECT_EQ(requests.back().path, kJudges);
    EXPECT_EQ(requests.back().queryValue("page"), "1");
    // Length 30 marks this as the list's own request; the probe goes to the same path with length
    // 10.
    EXPECT_EQ(requests.back().queryValue("length"), "30");
    // Page 1 replaces the judges' rows, so there are three after the pull and not six.
    EXPECT_EQ(screen->presenter->state().judgeComments.size(), 3u);
}

// The keyboard takes the first keyboard's height off the screen and gives it back.
TEST_F(TalentCommentsTest, TheKeyboardShortensTheScreenByTheFirstKeyboardsHeight) {
    demo().addRoute("GET", kComments, Response::jsonText(commentsPage(1, 1)));
    demo().addRoute("GET", kJudges, Response::jsonText(shortVideoBody("judge-comments-empty.json")));
    auto screen = open();
    // Loading the view does not make the screen appear, so the appearance calls are made by hand
    // before a keyboard is announced.
    screen->beginAppearanceTransition(true, false);
    screen->endAppearanceTransition();
    // This is a copy taken before the keyboard comes, so it keeps the full size while the view's
    // own frame changes.
    const platform::CGRect full = screen->view()->frame();
    platform::postKeyboardWillShow(300);
    EXPECT_EQ(screen->view()->frame().size.height, full.size.height - 300);
    // Origin plus height is the lower edge of the box, and it has to meet the lower edge of the
    // shortened view.
    EXPECT_EQ(screen->sendCommentView->frame().origin.y + screen->sendCommentView->frame().size.height,
              full.size.height - 300)
        << "the box sits on the keyboard";
    platform::postKeyboardWillShow(400); // a taller keyboard: the first height stays
    EXPECT_EQ(screen->view()->frame().size.height, full.size.height - 300);
    // The whole frame is compared after hiding. Giving back the second keyboard's 400 where 300
    // was taken would leave the view 100 too tall.
    platform::postKeyboardWillHide();
    EXPECT_EQ(screen->view()->frame(), full);
}

} // namespace
} // namespace orvo
