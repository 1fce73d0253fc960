// A competition's detail page: what it asks for when built from a list's record or from an id, what
// each answer shows, paging, and the join and upload road from the page.
#include "../shortvideo/ShortVideoFixtures.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/CustomView/DarkAlertViewController.hpp"
#include "Classes/CustomView/DialogNibs.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailPresenter.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailViewController.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComVideoTableViewCell.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentLeaderCollectionViewCell.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentViewController.hpp"
#include "CompetitionPaths.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "ScreenKit/Cells/EmptyTalentSearchNewCollectionViewCell.hpp"
#include "ScreenKit/Cells/VideoTalentSearchNewCollectionViewCell.hpp"

#include "support/AppServiceFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "demo_service/Response.hpp"
#include "kits/json/Json.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/CAGradientLayer.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {
namespace {

using demo_service::RecordedRequest;
using demo_service::Response;
using testing::shortVideoBody;

// The 7 in these paths is the id that danceOff() carries and that the tests pass when they build a
// page from an id. The constants begin with /ugc-vote/, the prefix pageRequests() filters on.
constexpr const char* kDetail = "/ugc-vote/api/v1/competition/detail/7";
constexpr const char* kPinned = "/ugc-vote/api/v1/competition/7/videos-pin";
constexpr const char* kVideos = "/ugc-vote/api/v1/competition/7/videos";
constexpr const char* kLeaderboard = "/ugc-vote/api/v1/competition/leaderboard";

// The shipped page of videos with its paging set.
std::string videosPage(int page, int totalPage) {
    // Only the two paging fields are replaced, so each page served carries the same four videos.
    // That is why the tests count 4 videos after one page and 8 after two.
    auto body = boost::json::parse(shortVideoBody("videos-page.json")).as_object();
    auto& pagination = body["meta"].as_object()["pagination"].as_object();
    pagination["current_page"] = page;
    pagination["total_page"] = totalPage;
    return boost::json::serialize(body);
}

// Stands for the record a list hands over. Its id has to stay 7 to match the routes, and its title
// is the text the first test expects in the title label.
CompetitionTalentEntityModel danceOff() {
    CompetitionTalentEntityModel competition;
    competition.id = 7;
    competition.title = "Dance Off";
    competition.type = "video";
    competition.leaderboard = true;
    competition.join = true;
    return competition;
}

// Serves a complete, healthy competition by default. A test that needs another answer adds its own
// route for the same path before calling show(), because the page sends its requests once it is on
// screen.
class TalentComDetailTest : public support::AppServiceFixture {
protected:
    void SetUp() override {
        support::AppServiceFixture::SetUp();
        registerDialogNibs();
        demo().addRoute("GET", kDetail, Response::jsonText(shortVideoBody("competition-detail.json")));
        // No pinned videos by default, so the videos a test counts come from the videos route
        // alone.
        demo().addRoute("GET", kPinned, Response::statusBlock(200, 404, "Not found", ""));
        // The answer repeats the page number that was asked for, taking 1 when the query has none.
        // With three pages in total, a page showing page 1 still has more to load.
        demo().addRoute("GET", kVideos, [](const RecordedRequest& request) {
            return Response::jsonText(videosPage(std::stoi(request.queryValue("page").value_or("1")), 3));
        });
        demo().addRoute("GET", kLeaderboard,
                        Response::jsonText(shortVideoBody("competition-leaderboard.json")));
    }

    void signIn() { testing::signInShortVideoUser(); }

    std::vector<std::string> pageRequests() {
        std::vector<std::string> sent;
        for (auto& request : demo().requests()) {
            // rfind() with position 0 tests for a prefix: it looks for a match at the start of the
            // path and nowhere else. Requests to other services are left out, so the counts below
            // concern the competition API only.
            if (request.path.rfind("/ugc-vote/", 0) == 0)
                sent.push_back(request.path + (request.query.empty() ? "" : "?" + request.query));
        }
        // The list runs from the start of the test or the last clearRequests(), in the order the
        // service recorded it. A request without a query appears as its bare path, with no
        // question mark.
        return sent;
    }

    // The page, its navigation controller and the window are kept in members, so they outlive this
    // call while answers are still arriving. Calling it again, as the tests with several cases do,
    // replaces all three.
    void show(std::shared_ptr<TalentComDetailViewController> detail) {
        page = std::move(detail);
        navigation = std::make_shared<platform::UINavigationController>(page);
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        // Commits the pending layout now, so a test doesn't depend on a later turn of the loop for
        // it.
        platform::CATransaction::flush();
    }
    // The page's requests number `count`, then support::drainAcross() its timers.
    void drainAfterPageRequests(std::size_t count) {
        // The count is a running total, not the number of new requests: after 4 for the first
        // load, one more page is waited for with 5. A timeout fails the test but returns from this
        // helper only, so the caller goes on.
        ASSERT_TRUE(support::drainAfter([&] { return pageRequests().size() >= count; }))
            << pageRequests().size();
        // The wait above ends at `count` or more. This further 0.6 seconds gives surplus requests
        // time to arrive, so that an exact count checked afterwards means something.
        support::drainAcross(0.6);
    }

    std::shared_ptr<TalentComDetailViewController> page;
    std::shared_ptr<platform::UINavigationController> navigation;
    std::shared_ptr<platform::UIWindow> window;
};

TEST_F(TalentComDetailTest, ARecordAsksForDetailPinnedAndLeaderboardThenThePageBehindThePins) {
    show(ModuleBuilder::createTalentComDetailModuleWithCompetition(danceOff()));
    // Four requests: the detail, the pins, the leaderboard and, once the pins have answered, page
    // 1 of the videos.
    drainAfterPageRequests(4);
    const auto sent = pageRequests();
    ASSERT_EQ(sent.size(), 4u);
    // The first three go out together and the page follows the pins: they may reach the service
    // in any order.
    std::vector<std::string> all = sent;
    // Sorting removes the arrival order. In byte order "7" comes before "detail" and "detail"
    // before "leaderboard", and "videos-pin" comes before "videos?length" because '-' is lower
    // than '?'. The expected list has to be written in that order.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<std::string>{kPinned, std::string(kVideos) + "?length=100&page=1", kDetail,
                                             std::string(kLeaderboard) + "?competition_id=7"}));
    EXPECT_EQ(requestsTo(kVideos).at(0).queryValue("page"), "1");
    EXPECT_EQ(requestsTo(kVideos).at(0).queryValue("length"), "100");
    EXPECT_EQ(page->titleLabel->text(), "Dance Off");
    EXPECT_EQ(page->timeLabel->text(), "01 Nov 2026 - 31 Jan 2027");
    EXPECT_EQ(page->presenter->state().shownCompetitionId(), 7);
    EXPECT_EQ(page->presenter->state().contestants.size(), 3u);
    // The pins were answered with not found, which counts as having no pins and not as an error.
    EXPECT_FALSE(page->presenter->state().gridError);
    EXPECT_EQ(page->presenter->state().videos.size(), 4u);
    EXPECT_FALSE(page->scrollView->isHidden());
    EXPECT_FALSE(page->activityView->isAnimating());
    EXPECT_EQ(page->presenter->state().selectedTab, 0);
}

// What the page looks like around its content: the white back arrow that pops the page, the
// banner's foot fading into the page's grey, the selected tab on its white-26 band, and the terms'
// arrow turning half a turn each time the terms fold or open.
TEST_F(TalentComDetailTest, TheBackArrowTheBannersFadeTheSelectedTabAndTheTurningTermsArrow) {
    platform::UIImage::registerNamed("ic_back_white", {24, 24}); // as the app's image catalogue has it
    // A controller beneath the page gives the back arrow somewhere to go. show() makes the page
    // the root of the stack, so the stack is set again with this one under it.
    auto root = std::make_shared<platform::UIViewController>();
    show(ModuleBuilder::createTalentComDetailModuleWithCompetition(danceOff()));
    navigation->setViewControllers({root, page}, false);
    drainAfterPageRequests(4);

    const auto back = page->navigationItem().leftBarButtonItem();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(page->navigationItem().leftBarButtonItems().size(), 1u);
    ASSERT_NE(back->image(), nullptr) << "an image, not the bar's \"Back\"";
    EXPECT_EQ(back->image()->name(), "ic_back_white");
    // A template image is drawn in the tint colour and not in its own colours, so the white arrow
    // depends on this mode and the tint together.
    EXPECT_EQ(back->image()->renderingMode(), platform::UIImage::RenderingMode::alwaysTemplate);
    EXPECT_EQ(back->tintColor(), platform::UIColor::white());

    ASSERT_NE(page->gradView, nullptr);
    ASSERT_FALSE(page->gradView->layer()->sublayers().empty());
    // The first sublayer is the one drawn at the back. The cast gives null when a layer of another
    // kind lies there, which the next check reports.
    auto gradient =
        std::dynamic_pointer_cast<platform::CAGradientLayer>(page->gradView->layer()->sublayers().front());
    ASSERT_NE(gradient, nullptr) << "beneath the view's other layers";
    // The lower colour is read from the page's view and not written as a number, so the fade has
    // to end in whatever background the page really has.
    EXPECT_EQ(gradient->colors,
              (std::vector<platform::UIColor>{platform::UIColor::clear(), *page->view()->backgroundColor()}));
    EXPECT_EQ(gradient->locations, (std::vector<double>{0, 1}));
    // Gradient points are fractions of the layer: x stays at 0.5 while y goes from 0 to 1, which
    // makes the fade run straight down.
    EXPECT_EQ(gradient->startPoint, (platform::CGPoint{0.5, 0}));
    EXPECT_EQ(gradient->endPoint, (platform::CGPoint{0.5, 1}));
    EXPECT_EQ(gradient->frame(), page->gradView->bounds());
    EXPECT_EQ(page->gradView->frame().origin.y + page->gradView->frame().size.height,
              page->imageView->frame().size.height)
        << "over the banner's foot";

    const platform::UIColor band(26.0 / 255, 26.0 / 255, 26.0 / 255, 1);
    // Each tab is selected in turn and all three buttons are looked at each time, nine checks in
    // all. This shows that selecting a tab also takes the band away from the one selected before.
    for (int tag = 0; tag < 3; ++tag) {
        SCOPED_TRACE(tag);
        page->tabTapped(tag);
        for (int other = 0; other < 3; ++other) {
            const auto& button = *page->tabButtons[other];
            const auto image = button.currentBackgroundImage();
            if (other != tag) {
                EXPECT_EQ(image, nullptr) << "a tab not selected has no band";
                continue;
            }
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->fillColor(), band);
            EXPECT_EQ(image->size(), button.frame().size);
        }
    }
    // Goes back to the first tab before the terms are looked at.
    page->tabTapped(0);

    ASSERT_NE(page->tcHeadImageView, nullptr);
    EXPECT_TRUE(page->tcHeadImageView->transform().isIdentity());
    EXPECT_EQ(page->tcHeadLabel->text(), "Terms & Conditions");
    // The terms start open with the arrow unturned, so the first tap folds them and the second
    // opens them again.
    page->tcButton->sendActions(platform::touchUpInside);
    loop().advance(0.3);
    const auto turned = page->tcHeadImageView->transform();
    // A rotation by 180 degrees has a cosine of -1 in both a and d. The tolerance allows for the
    // rounding of an angle held as a floating-point number.
    EXPECT_NEAR(turned.a, -1, 1e-9);
    EXPECT_NEAR(turned.d, -1, 1e-9);
    EXPECT_FALSE(page->termsOpen());
    EXPECT_TRUE(page->tcTextView->isHidden());
    page->tcButton->sendActions(platform::touchUpInside);
    loop().advance(0.3);
    EXPECT_NEAR(page->tcHeadImageView->transform().a, 1, 1e-9) << "a further half turn";
    EXPECT_TRUE(page->termsOpen());

    // The pop may be animated, so the layout is flushed and a second passes before the top of the
    // stack is read.
    back->performAction();
    platform::CATransaction::flush();
    loop().advance(1);
    EXPECT_EQ(navigation->topViewController(), root.get());
}

TEST_F(TalentComDetailTest, AnIdAsksForPageZeroAndTheLeaderboardAgainWhenTheDetailHasOne) {
    auto detail = ModuleBuilder::createTalentComDetailModuleWithCompetitionId(7);
    // Set before show(), because the page starts loading there. A page opened with this source
    // ends on tab 2, while the one built from a record above stays on tab 0.
    detail->sourcePage = TalentComDetailPageSource::listCompetition;
    show(detail);
    drainAfterPageRequests(4);
    const auto sent = pageRequests();
    // One detail, one page of videos and two leaderboards make the four. Pins are not asked for
    // when the page is built from an id.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(requestsTo(kDetail).size(), 1u);
    EXPECT_EQ(requestsTo(kVideos).at(0).queryValue("page"), "0");
    EXPECT_EQ(requestsTo(kLeaderboard).size(), 2u);
    EXPECT_TRUE(requestsTo(kPinned).empty());
    EXPECT_EQ(page->presenter->state().selectedTab, 2);

    // A refresh of a page built from an id replaces its list rather than doubling it.
    page->refreshData();
    // A running total again: the refresh sends the same four requests, so 4 becomes 8.
    drainAfterPageRequests(8);
    EXPECT_EQ(page->presenter->state().videos.size(), 4u);
}

TEST_F(TalentComDetailTest, WhatTheListAnswersShow) {
    struct Case {
        std::string name;
        Response pinned;
        Response videos;
        // The two texts of the message shown in the grid, the headline first and the line below it
        // second.
        std::vector<std::string> grid;
    };
    // Shared by the first and last cases. In the first it leads to "No Videos"; in the last, the
    // error from the pins is shown instead.
    const auto page404 = Response::jsonText(shortVideoBody("videos-not-found.json"), 404);
    // Not found means an empty list and has no second line. Another failure shows the service's
    // own message when the answer can be decoded, as with "Server busy", and "Internal Error" when
    // it can't, as with the HTML body.
    const std::vector<Case> cases = {
        {"pinned 404, page 404",
         Response::statusBlock(404, 404, "Not found", ""),
         page404,
         {"No Videos", ""}},
        {"a 500 page",
         Response::statusBlock(200, 404, "", ""),
         Response::statusBlock(500, 500, "Server busy", ""),
         {"Ooops, something went wrong", "Server busy"}},
        {"an undecodable page",
         Response::statusBlock(200, 404, "", ""),
         Response::text("<html/>", 502, "text/html"),
         {"Ooops, something went wrong", "Internal Error"}},
        {"an undecodable pinned answer",
         Response::text("<html/>", 502, "text/html"),
         page404,
         {"Ooops, something went wrong", "Internal Error"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the running total at zero again for this case. Otherwise the requests of the case
        // before would already satisfy the wait below.
        demo().clearRequests();
        demo().addRoute("GET", kPinned, c.pinned);
        demo().addRoute("GET", kVideos, c.videos);
        show(ModuleBuilder::createTalentComDetailModuleWithCompetition(danceOff()));
        // Three covers the detail, the pins and the leaderboard, which go out together. A videos
        // page that follows the pins arrives during the wait after the count.
        drainAfterPageRequests(3);
        EXPECT_EQ(page->gridTexts(), c.grid);
        EXPECT_FALSE(page->activityView->isAnimating());
        EXPECT_FALSE(page->scrollView->isHidden());
    }
}

TEST_F(TalentComDetailTest, ADetailWithoutTermsStillEndsTheLoading) {
    auto body = boost::json::parse(shortVideoBody("competition-detail.json")).as_object();
    // The detail is dropped as a whole when this one field is missing: the title stays empty and
    // no competition id is shown. The loading must end all the same, or the page would stay
    // hidden.
    body["data"].as_object().erase("terms_condition");
    demo().addRoute("GET", kDetail, Response::jsonText(boost::json::serialize(body)));
    // A row with a rank and nothing else can't be decoded, so the list of contestants stays empty.
    demo().addRoute("GET", kLeaderboard, Response::jsonText(R"({"data":[{"rank":1}]})"));
    show(ModuleBuilder::createTalentComDetailModuleWithCompetitionId(7));
    // One request fewer than for a page with a good detail, because the second leaderboard request
    // follows only a detail that says there is one.
    drainAfterPageRequests(3);
    EXPECT_FALSE(page->scrollView->isHidden());
    EXPECT_EQ(page->titleLabel->text(), "");
    EXPECT_FALSE(page->presenter->state().shownCompetitionId());
    EXPECT_TRUE(page->presenter->state().contestants.empty()) << "an undecodable leaderboard is dropped";
}

TEST_F(TalentComDetailTest, FurtherPagesFollowAPullOfThirtyTwoPoints) {
    show(ModuleBuilder::createTalentComDetailModuleWithCompetition(danceOff()));
    drainAfterPageRequests(4);
    // The starting point the rest relies on: page 1 of 3 is loaded, so there is a next page to ask
    // for.
    ASSERT_EQ(page->presenter->state().currentPage, 1);
    ASSERT_EQ(page->presenter->state().totalPage, 3);
    // 31 lies just under the threshold and asks for nothing, and 32 reaches it and asks for page
    // 2. The pull of 40 comes while that request is still under way and is ignored.
    page->didPullPastEnd(31);
    page->didPullPastEnd(32);
    page->didPullPastEnd(40); // one page at a time
    drainAfterPageRequests(5);
    const auto pages = requestsTo(kVideos);
    // Exactly two: page 1 from the first load and page 2 from the pulls. A third would mean that
    // one of the other pulls had asked as well.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1].queryValue("page"), "2");
    EXPECT_EQ(pages[1].queryValue("length"), "100");
    // The new page is added after the first: 4 + 4 = 8. The route serves the same videos twice, so
    // this also shows that repeated ids are not merged.
    EXPECT_EQ(page->presenter->state().videos.size(), 8u);
    EXPECT_EQ(page->presenter->state().currentPage, 2);
    EXPECT_FALSE(page->presenter->state().isLoadingMore);
}

TEST_F(TalentComDetailTest, JoiningAndUploadingFromThePage) {
    struct Case {
        std::string name;
        Response join;
        Response uploadData;
        // The id the upload is announced with, or nothing when the registration is refused and no
        // upload may start.
        std::optional<std::int64_t> videoId;
    };
    const std::vector<Case> cases = {
        {"accepted and registered", Response::jsonText(shortVideoBody("competition-join-accepted.json")),
         Response::jsonText(shortVideoBody("upload-data.json")), 4321},
        {"registration refused with null data",
         Response::jsonText(shortVideoBody("competition-join-accepted.json")),
         Response::jsonText(shortVideoBody("upload-data-failed.json"), 500), std::nullopt},
    };
    // Joining needs a signed-in user; without one the page shows a prompt and sends no join, as
    // the next test checks.
    signIn();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        demo().clearRequests();
        demo().addRoute("POST", testing::kJoinPath, c.join);
        demo().addRoute("POST", testing::kUploadDataPath, c.uploadData);
        show(ModuleBuilder::createTalentComDetailModuleWithCompetitionId(7));
        drainAfterPageRequests(4);
        std::vector<platform::UserInfo> announced;
        // Added before the join is tapped, so that no announcement is missed. The callback writes
        // to a vector that lives for one turn of the loop, so the observer has to be removed
        // before that turn ends.
        auto observer = platform::NotificationCenter::defaultCenter().addObserver(
            "uploadServer", [&](const platform::Notification& note) { announced.push_back(*note.userInfo); });
        page->joinButton->sendActions(platform::touchUpInside);
        // The join is the fifth request and the registration below the sixth, after the four of
        // the first load.
        drainAfterPageRequests(5);
        ASSERT_EQ(requestsTo(testing::kJoinPath).size(), 1u);
        // Both sides are parsed before they are compared, so spacing and the order of the keys
        // don't matter.
        EXPECT_EQ(boost::json::parse(requestsTo(testing::kJoinPath)[0].body),
                  boost::json::parse(R"({"competition_id":7})"));
        // The accepted join is what creates the popup. Without it the steps below have nothing to
        // act on, so the test stops here.
        ASSERT_TRUE(page->popupUpload);
        const auto file = *platform::URL::parse("file:///tmp/clip.mov");
        // Called directly with a file and a title, which skips choosing and previewing a video.
        // Only the registration and its result matter here.
        page->didConfirmUpload(file, "My dance");
        drainAfterPageRequests(6);
        EXPECT_EQ(boost::json::parse(requestsTo(testing::kUploadDataPath).at(0).body),
                  boost::json::parse(R"({"competition_id":7,"video_title":"My dance"})"));
        if (c.videoId) {
            ASSERT_EQ(announced.size(), 1u);
            // The id comes from the answer to the registration. The file goes along in the same
            // notification, so a listener gets both the video and its id from one place.
            EXPECT_EQ(announced[0].integer("video_id"), *c.videoId);
            EXPECT_EQ(announced[0].get<platform::URL>("content")->absoluteString(), "file:///tmp/clip.mov");
        } else {
            EXPECT_TRUE(announced.empty());
            // A refused registration ends up in the grid's error message, with the service's own
            // text on the second line.
            EXPECT_EQ(page->gridTexts(), (std::vector<std::string>{"Ooops, something went wrong",
                                                                   "Upload is closed for this competition"}));
        }
        observer.remove();
        page->popupUpload->closeUploadingTapped();
    }
}

TEST_F(TalentComDetailTest, ARefusedJoinShowsTheDarkAlertAndSignedOutUsersThePrompt) {
    show(ModuleBuilder::createTalentComDetailModuleWithCompetitionId(7));
    drainAfterPageRequests(4);
    page->joinTapped();
    drain();
    EXPECT_TRUE(requestsTo(testing::kJoinPath).empty());
    bool prompt = false;
    // The sign-in prompt is a child of the page and not a presented controller, so it is looked
    // for among the children by its nib name.
    for (const auto& child : page->children())
        prompt = prompt || child->nibName() == "CustomDialogViewController";
    EXPECT_TRUE(prompt);

    signIn();
    // The same page is used after signing in, so this join is the fifth request; the signed-out
    // tap before it sent none.
    demo().addRoute("POST", testing::kJoinPath,
                    Response::jsonText(shortVideoBody("competition-join-refused.json"), 403));
    page->joinTapped();
    drainAfterPageRequests(5);
    auto alert = std::dynamic_pointer_cast<DarkAlertViewController>(navigation->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->titleText, "Sorry, Only selected user \nthat we have announced can join");
}

// The rank: "ke" at 16 points, the "-N" from the third character at 10 points raised by 5.
TEST(TalentLeaderCollectionViewCell, TheRankIsSetSmallAndRaisedAfterKe) {
    struct Case {
        std::int64_t rank;
        const char* raised;
    };
    // Rank 0 gets no special treatment, and 12 shows that all characters after "ke" are raised,
    // not just the first two.
    for (const Case& c : {Case{1, "-1"}, Case{12, "-12"}, Case{0, "-0"}}) {
        SCOPED_TRACE(c.rank);
        const auto text = TalentLeaderCollectionViewCell::rankText(c.rank);
        ASSERT_EQ(text.runs().size(), 2u);
        EXPECT_EQ(text.runs()[0].text, "ke");
        EXPECT_EQ(text.runs()[0].attributes.font->pointSize(), 16);
        // The first run has no offset set at all, which is different from an offset of 0.
        EXPECT_FALSE(text.runs()[0].attributes.baselineOffset);
        EXPECT_EQ(text.runs()[1].text, c.raised);
        EXPECT_EQ(text.runs()[1].attributes.font->pointSize(), 10);
        EXPECT_EQ(text.runs()[1].attributes.baselineOffset, 5);
    }
}

TEST(TalentLeaderCollectionViewCell, ARowShowsNameVotesAndRankOnTheGreyPanel) {
    TalentLeaderCollectionViewCell cell({0, 0, 390, 62});
    const double grey = 143.0 / 255;
    EXPECT_EQ(cell.containerView->backgroundColor(), platform::UIColor(grey, grey, grey, 1));
    EXPECT_EQ(cell.rankLabel->font().pointSize(), 18);
    EXPECT_EQ(cell.nameLabel->font().pointSize(), 12);
    EXPECT_EQ(cell.scoreLabel->font().pointSize(), 16);
    // A row without a contestant must show an empty name, not fail.
    cell.setContestant(std::nullopt);
    EXPECT_EQ(cell.nameLabel->text(), "");
    TalentLeaderEntityModel row;
    row.contestant.id = 502;
    row.rank = 3;
    row.vote = 1000000;
    cell.setContestant(row);
    EXPECT_EQ(cell.nameLabel->text(), "") << "no display name";
    // The votes are written as plain digits, without separators.
    EXPECT_EQ(cell.scoreLabel->text(), "1000000");
    ASSERT_TRUE(cell.rankLabel->attributedText());
    EXPECT_EQ(cell.rankLabel->attributedText()->string(), "ke-3");
}

// All Videos: thumbnail tiles; a tap opens the feed there; the page pulled past its end asks for
// the next page, pulled down from its top it loads again.
TEST_F(TalentComDetailTest, AllVideosTilesOpenTheFeedAndThePageScrollsPagesAndRefreshes) {
    show(ModuleBuilder::createTalentComDetailModuleWithCompetition(danceOff()));
    drainAfterPageRequests(4);
    page->tabButtons[1]->sendActions(platform::touchUpInside);
    platform::CATransaction::flush();
    auto& grid = *page->videoColView;
    ASSERT_EQ(grid.numberOfItems(0), 4);
    // The grid never needs to scroll by itself, so a drag moves the page as a whole, and the
    // page's own scroll view is the one that notices a pull past the end.
    EXPECT_EQ(grid.frame().size.height, grid.contentSize().height) << "the grid is as tall as its tiles";
    for (const auto& cell : grid.visibleCells()) {
        auto* tile = dynamic_cast<VideoTalentSearchNewCollectionViewCell*>(cell.get());
        ASSERT_TRUE(tile);
        EXPECT_TRUE(tile->videoImage->image());
        EXPECT_FALSE(tile->titleNameLabel->text().empty());
    }

    // Pulled 31 points past the end (the finger's 62), then 32.
    auto& scroll = *page->scrollView;
    // What is left to scroll from the present position. Only the part of a drag beyond this counts
    // as a pull past the end.
    const double toEnd = scroll.maximumContentOffset().y - scroll.contentOffset().y;
    // Past the end the content follows the finger at half its distance: 62 gives a pull of 31, one
    // short of the threshold, and the 64 below gives 32.
    scroll.simulateDrag({0, toEnd + 62});
    drain();
    EXPECT_EQ(requestsTo(kVideos).size(), 1u);
    scroll.simulateDrag({0, 64});
    drainAfterPageRequests(5);
    ASSERT_EQ(requestsTo(kVideos).size(), 2u);
    EXPECT_EQ(requestsTo(kVideos)[1].queryValue("page"), "2");
    EXPECT_EQ(grid.numberOfItems(0), 8);

    // Drags back by the whole offset and 200 further, which takes the page above its top and
    // starts the refresh.
    scroll.simulateDrag({0, -(scroll.contentOffset().y + 200)});
    // Five requests so far, and the reload sends four: the detail, the pins, the leaderboard and
    // page 1.
    drainAfterPageRequests(9);
    EXPECT_EQ(requestsTo(kDetail).size(), 2u) << "the pull reloads the page";
    EXPECT_FALSE(page->refreshControl()->isRefreshing());

    // Clears what was logged while the page loaded, so the single call expected below can only
    // come from the tap.
    platform::AnalyticsService::shared().reset();
    grid.userSelectItem(platform::IndexPath::forItem(1, 0));
    auto* feed = dynamic_cast<VideoTalentViewController*>(navigation->topViewController());
    ASSERT_TRUE(feed);
    EXPECT_EQ(feed->state().videoIndex, 1);
    EXPECT_EQ(feed->state().videoType, "home");
    const auto calls = platform::AnalyticsService::shared().calls("logEvent");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "zap_content_clicked");
    EXPECT_EQ(std::get<std::string>(calls[0].parameters.at("page_source")), "competition-allvideos");
}

// A table row's grid of competition videos: the message tile in place of the videos, and a tapped
// video reported to the row's delegate.
TEST(TalentComVideoTableViewCell, MessageTilesAndTappedVideos) {
    // One recorder serves the rows of both cases and the last row. It has to be empty when the
    // last row is tapped, which the checks in the loop make sure of.
    struct Selections : TalentComVideoTableViewCellDelegate {
        std::vector<std::pair<std::int64_t, std::int64_t>> picked;
        void didSelectCompetitionVideo(std::int64_t videoID, std::int64_t index) override {
            picked.emplace_back(videoID, index);
        }
    } owner;
    const auto videos = kits::json::decode<VideoTalentEntity>(videosPage(1, 1)).value().data.value();
    struct Case {
        const char* name;
        bool withVideos;
        std::optional<std::string> error;
        std::string top;
    };
    const double screen = platform::UIScreen::main().bounds().size.width;
    // The first case has videos and an error together, and the error wins: the row shows one
    // message tile and none of the videos.
    for (const Case& c : {Case{"an error over videos", true, "Server busy", "Ooops, something went wrong"},
                          Case{"no videos", false, std::nullopt, "No Videos"}}) {
        SCOPED_TRACE(c.name);
        TalentComVideoTableViewCell row;
        row.delegate = &owner;
        if (c.withVideos)
            row.listVideo = videos;
        row.errorMessage = c.error;
        // The row's fields are filled in first; the grid is then rebuilt from them by this call.
        row.reloadGrid();
        auto& grid = *row.collectionView;
        ASSERT_EQ(grid.numberOfItems(0), 1);
        auto* tile = dynamic_cast<EmptyTalentSearchNewCollectionViewCell*>(grid.cellForItem({0, 0}));
        ASSERT_TRUE(tile);
        EXPECT_EQ(tile->topLabel->text(), c.top);
        EXPECT_EQ(tile->frame().size, (platform::CGSize{screen, 160}));
        // A tap on the message tile must report nothing, even in the case where the row does hold
        // a video at index 0.
        grid.userSelectItem({0, 0});
        EXPECT_TRUE(owner.picked.empty());
    }
    TalentComVideoTableViewCell row;
    row.delegate = &owner;
    row.listVideo = videos;
    row.reloadGrid();
    // Two tiles share the width and keep a ratio of 161 to 310. On a screen 390 points wide that
    // gives 172.5 by about 332.1.
    const double width = (screen - 45) / 2;
    EXPECT_EQ(row.collectionView->cellForItem({0, 1})->frame().size,
              (platform::CGSize{width, width / 161 * 310}));
    EXPECT_EQ(row.collectionViewHeight(), row.collectionView->contentSize().height);
    // The delegate gets the id of the video and its place in the list, so item 2 has to arrive as
    // the third video's id together with 2.
    row.collectionView->userSelectItem({0, 2});
    EXPECT_EQ(owner.picked, (std::vector<std::pair<std::int64_t, std::int64_t>>{{videos[2].videoID, 2}}));
}

} // namespace
} // namespace orvo
