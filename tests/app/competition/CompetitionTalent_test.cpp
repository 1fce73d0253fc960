// The Competition tab: its three list requests, the folding groups and card looks, and the join and
// upload path up to the hand-off to the section's tab bar.
#include "../shortvideo/ShortVideoFixtures.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Upload/PopupUpload.hpp"
#include "Classes/CustomView/CustomDialogViewController.hpp"
#include "Classes/CustomView/DarkAlertViewController.hpp"
#include "Classes/CustomView/DialogNibs.hpp"
#include "Classes/UGC/TalentCompetition/CompetitionTalentPresenter.hpp"
#include "Classes/UGC/TalentCompetition/CompetitionTalentViewController.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailPresenter.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailViewController.hpp"
#include "Classes/UGC/Upload/UploadGalery/UploadGaleryViewController.hpp"
#include "Classes/UGC/Upload/UploadPreview/UploadPreviewPresenter.hpp"
#include "Classes/UGC/Upload/UploadPreview/UploadPreviewViewController.hpp"
#include "CompetitionPaths.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"

#include "support/AppServiceFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "demo_service/Response.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace orvo {
namespace {

using demo_service::Fault;
using demo_service::RecordedRequest;
using demo_service::Response;
using testing::shortVideoBody;

// One path per group, so that a test can replace the answer of a single list and leave the other
// two as they are.
constexpr const char* kNow = "/ugc-vote/api/v1/competition/now-competition";
constexpr const char* kSoon = "/ugc-vote/api/v1/competition/soon-competition";
constexpr const char* kExpired = "/ugc-vote/api/v1/competition/expired-competition";

// The section's tab bar as the lists see it: records the uploads handed over.
class RecordingTabs : public CompetitionTalentProtocol {
public:
    // The file is held as text, which lets a test compare it with a plain literal.
    struct Upload {
        int tab;
        std::string file;
        std::int64_t videoId;
    };
    void uploadVideo(int tabIndex, const platform::URL& fileURL, std::int64_t videoId) override {
        uploads.push_back({tabIndex, fileURL.absoluteString(), videoId});
    }
    std::vector<Upload> uploads;
};

// Runs the real screen, presenter and interactor against the demo service. A test opens the lists,
// drives the screen through its own methods or its buttons, and then reads both the recorded
// requests and the visible views.
class CompetitionTalentTest : public support::AppServiceFixture {
protected:
    void SetUp() override {
        support::AppServiceFixture::SetUp();
        registerDialogNibs();
        routeLists();
    }

    // The stored bodies give two cards for now, one for soon and one for expired, and the counts
    // in the tests rest on that. Kept apart from SetUp because a test that clears the routes has
    // to lay them again.
    void routeLists() {
        demo().addRoute("GET", kNow, Response::jsonText(shortVideoBody("competitions-now.json")));
        demo().addRoute("GET", kSoon, Response::jsonText(shortVideoBody("competitions-soon.json")));
        demo().addRoute("GET", kExpired, Response::jsonText(shortVideoBody("competitions-expired.json")));
    }

    // Not part of SetUp, since the sign-in prompt and the lists sent without a token are tested
    // with no profile stored.
    void signIn() { testing::signInShortVideoUser(); }

    // Counts what has been recorded since the last clearRequests. A test that opens the lists
    // again must clear first, or the old requests would already satisfy the wait in openLists.
    std::size_t listRequests() {
        return requestsTo(kNow).size() + requestsTo(kSoon).size() + requestsTo(kExpired).size();
    }

    // The lists in a visible window inside their navigation controller, all three answered.
    void openLists() {
        // Every call builds a new screen, navigation controller and window, so a test that loops
        // over cases starts each one without the folds, pop-ups or alerts of the case before.
        screen = ModuleBuilder::createCompetitionTalentModule();
        screen->delegate = &tabs;
        navigation = std::make_shared<platform::UINavigationController>(screen);
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        // Commits the pending view work now instead of leaving it to a later turn of the loop.
        platform::CATransaction::flush();
        // At least three and not exactly three, because the client may repeat a request after a
        // reset connection. A failed ASSERT here ends this helper and not the test that called it.
        ASSERT_TRUE(loop().runUntil([&] { return listRequests() >= 3; }, support::kWaitTimeoutSeconds));
        // A request seen by the service has not yet been answered on the screen, hence the second
        // wait. A failed list also lowers the pending count, so this works for the error cases
        // too.
        ASSERT_TRUE(loop().runUntil([&] { return screen->presenter->state().pendingLists() == 0; },
                                    support::kWaitTimeoutSeconds));
        drain();
    }

    // Finds the cards by identifier in the order of the list's subviews. The dot that closes the
    // prefix keeps section 1 from also matching a section 10. The pointers belong to the list, so
    // the tests ask again after a fold or a new answer instead of holding on to them.
    std::vector<ComItemCollectionViewCell*> cards(int section) {
        std::vector<ComItemCollectionViewCell*> found;
        const std::string prefix = "competition.card." + std::to_string(section) + ".";
        for (const auto& view : screen->colView->subviews()) {
            if (view->accessibilityIdentifier().rfind(prefix, 0) == 0)
                found.push_back(dynamic_cast<ComItemCollectionViewCell*>(view.get()));
        }
        return found;
    }

    // Matches the whole identifier and gives null when the section has no header. As with the
    // cards, the tests fetch it anew after each change.
    ComItemCollectionReusableView* header(int section) {
        for (const auto& view : screen->colView->subviews()) {
            if (view->accessibilityIdentifier() == "competition.header." + std::to_string(section))
                return dynamic_cast<ComItemCollectionReusableView*>(view.get());
        }
        return nullptr;
    }

    // What the lists present (their navigation controller presents for them).
    std::shared_ptr<platform::UIViewController> presented() { return navigation->presentedViewController(); }

    // Searches the window and not the screen's view, because the pop-up is laid over the window.
    bool popupShown() {
        for (const auto& view : window->subviews()) {
            if (view->accessibilityIdentifier() == PopupUpload::kIdentifier)
                return true;
        }
        return false;
    }

    // The sign-in prompt is a child controller of the screen, so presented() would not find it.
    bool promptShown() {
        for (const auto& child : screen->children()) {
            if (std::dynamic_pointer_cast<CustomDialogViewController>(child))
                return true;
        }
        return false;
    }

    // Joins `competitionId` and waits for the answer to land.
    void join(std::int64_t competitionId) {
        // Waits for one request more than before instead of for any request. In the upload test
        // the join of 8 starts with 1 recorded and waits for 2. It needs a signed-in user: without
        // a profile no request goes out and the wait would run to its timeout.
        const auto before = requestsTo(testing::kJoinPath).size();
        screen->joinTapped(competitionId);
        ASSERT_TRUE(loop().runUntil([&] { return requestsTo(testing::kJoinPath).size() > before; },
                                    support::kWaitTimeoutSeconds));
        drain();
        loop().advance(0.1); // the pop-up lays itself over the window on the next turn
    }

    // Declared before the screen that points to it, so it is destroyed after the screen.
    RecordingTabs tabs;
    std::shared_ptr<CompetitionTalentViewController> screen;
    std::shared_ptr<platform::UINavigationController> navigation;
    std::shared_ptr<platform::UIWindow> window;
};

TEST_F(CompetitionTalentTest, TheThreeListsGoOutAtOnceAndFillTheirGroups) {
    openLists();
    for (const char* path : {kNow, kSoon, kExpired}) {
        ASSERT_EQ(requestsTo(path).size(), 1u) << path;
        EXPECT_EQ(requestsTo(path)[0].method, "GET");
        // Nobody is signed in here, and the lists are asked for without a token.
        EXPECT_EQ(requestsTo(path)[0].header("Authorization"), std::nullopt);
    }
    EXPECT_FALSE(screen->colView->isHidden());
    EXPECT_FALSE(screen->activityView->isAnimating());
    EXPECT_EQ(cards(0).size(), 2u);
    EXPECT_EQ(cards(1).size(), 1u);
    EXPECT_EQ(cards(2).size(), 1u);
    // The sections follow the order now, soon, expired, so section 2 is the expired group under
    // the title "Past".
    EXPECT_EQ(header(0)->label->text(), "Now");
    EXPECT_EQ(header(1)->label->text(), "Soon");
    EXPECT_EQ(header(2)->label->text(), "Past");
}

TEST_F(CompetitionTalentTest, TheListCannotBeZoomed) {
    screen = ModuleBuilder::createCompetitionTalentModule();
    screen->loadViewIfNeeded();
    auto& list = *screen->colView;
    // The two checks below depend on the list asking this screen about zooming, so the delegate is
    // verified first.
    ASSERT_EQ(list.delegate(), static_cast<platform::UIScrollViewDelegate*>(screen.get()));
    // With the limit raised to 3, a pinch of 2 would fit the allowed range. A scale that stays at
    // 1 therefore does not come from the limit.
    list.setMaximumZoomScale(3);
    list.pinch(2);
    EXPECT_EQ(list.zoomScale(), 1);
    // Called directly, since the pinch above may end without a zoom that would reach it. It has to
    // cope with a null view and switch the recogniser off.
    screen->scrollViewWillBeginZooming(list, nullptr);
    EXPECT_FALSE(list.pinchGestureRecognizer().isEnabled());
    drain();
}

TEST_F(CompetitionTalentTest, TheSpinnerRunsUntilTheLastListAnswers) {
    screen = ModuleBuilder::createCompetitionTalentModule();
    screen->loadViewIfNeeded();
    auto& presenter = *screen->presenter;
    // three requests in flight, answered in the order expired, now, soon
    ASSERT_EQ(presenter.state().pendingLists(), 3);
    // An answer with neither data nor status still counts as answered. The pending count goes 3,
    // 2, 1, 0, and the list must stay hidden until it reaches 0.
    CompetitionTalentEntity empty;
    presenter.listAnswered(ComListType::expired, empty);
    EXPECT_TRUE(screen->colView->isHidden());
    EXPECT_TRUE(screen->activityView->isAnimating());
    // A failure in the middle neither ends the wait early nor holds it up.
    presenter.listAnswered(ComListType::now, ApiFailure{ApiFailure::Kind::network, "offline", 0});
    EXPECT_TRUE(screen->colView->isHidden());
    presenter.listAnswered(ComListType::soon, empty);
    EXPECT_FALSE(screen->colView->isHidden());
    EXPECT_FALSE(screen->activityView->isAnimating());
    drain();
}

TEST_F(CompetitionTalentTest, AGroupWhoseAnswerFailsShowsItsHeaderOnly) {
    struct Case {
        std::string name;
        Response answer;
    };
    // The answers differ in where they go wrong: in the connection, in the decoding, or in a
    // readable body that brings no usable data. All of them must end in the same picture, with the
    // soon group empty and the other two filled.
    const std::vector<Case> cases = {
        {"no status block", Response::jsonText(R"({"data":[]})")},
        {"a competition without thumbnail",
         Response::jsonText(
             R"({"data":[{"competition_id":1}],"status":{"code":200,"message_client":"","message_server":""}})")},
        {"an HTML error page", Response::text("<html>busy</html>", 503, "text/html")},
        {"a reset connection", Response::jsonText("{}").withFault(Fault::reset)},
        {"no data", Response::statusBlock(200, 200, "", "")},
        {"an error status with a readable body", Response::statusBlock(500, 500, "Down", "down")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        demo().clearRoutes();
        // Without this the three requests of the case before would let openLists pass its first
        // wait at once.
        demo().clearRequests();
        routeLists();
        // Added after routeLists has set the good answer for the same path, so the route added
        // last has to be the one that answers.
        demo().addRoute("GET", kSoon, c.answer);
        openLists();
        EXPECT_FALSE(screen->activityView->isAnimating());
        EXPECT_FALSE(screen->colView->isHidden());
        EXPECT_EQ(cards(0).size(), 2u);
        EXPECT_TRUE(cards(1).empty());
        // The header must survive the failure, because it is what remains of the group on the
        // screen.
        ASSERT_NE(header(1), nullptr);
        EXPECT_EQ(cards(2).size(), 1u);
    }
}

TEST_F(CompetitionTalentTest, FoldedGroupsStayFoldedAcrossLaterAnswers) {
    openLists();
    // Folds the group through its header as a tap would, so the header, the presenter and the
    // redraw are all involved.
    header(0)->typeHeaderTapped();
    EXPECT_FALSE(screen->presenter->state().isExpanded(ComListType::now));
    EXPECT_TRUE(cards(0).empty());
    EXPECT_EQ(header(0)->arrowImageView->accessibilityIdentifier(), "arrowDown");
    // The same body that filled the group at the start, decoded here and handed in a second time
    // as a late answer. It holds two cards, so an empty group afterwards is due to the fold.
    auto answer = kits::json::decode<CompetitionTalentEntity>(shortVideoBody("competitions-now.json"));
    ASSERT_TRUE(answer);
    screen->presenter->listAnswered(ComListType::now, *answer);
    EXPECT_TRUE(cards(0).empty());
    header(0)->typeHeaderTapped();
    // The cards return from the stored answer. The arrow points up while the group is open and
    // down while it is folded.
    EXPECT_EQ(cards(0).size(), 2u);
    EXPECT_EQ(header(0)->arrowImageView->accessibilityIdentifier(), "arrowUp");
}

TEST_F(CompetitionTalentTest, CardsLookLikeTheirGroup) {
    openLists();
    // The first competition has a leaderboard and the second has none, so one group covers both
    // looks of a running card.
    const auto now = cards(0);
    ASSERT_EQ(now.size(), 2u);
    EXPECT_TRUE(now[0]->infoLabel->isHidden());
    EXPECT_FALSE(now[0]->leaderboardView->isHidden());
    EXPECT_FALSE(now[0]->joinView->isHidden());
    EXPECT_TRUE(now[1]->leaderboardView->isHidden()) << "no leaderboard on this competition";
    // A running competition and a past one show the full day, unlike the coming one below.
    EXPECT_EQ(now[0]->timeLabel->text(), "31 Jan 2027");
    EXPECT_EQ(now[0]->titleLabel->text(), "Dance Off");

    const auto soon = cards(1);
    ASSERT_EQ(soon.size(), 1u);
    EXPECT_EQ(soon[0]->infoLabel->text(), "COMING SOON");
    EXPECT_FALSE(soon[0]->infoLabel->isHidden());
    // Coming and past cards offer no join. Their info label takes over, and it is hidden on a
    // running card.
    EXPECT_TRUE(soon[0]->joinView->isHidden());
    EXPECT_TRUE(soon[0]->leaderboardView->isHidden());
    EXPECT_EQ(soon[0]->timeLabel->text(), "Mar 2027"); // not this month: month and year

    const auto past = cards(2);
    ASSERT_EQ(past.size(), 1u);
    EXPECT_EQ(past[0]->infoLabel->text(), "EXPIRED");
    EXPECT_EQ(past[0]->timeLabel->textColor(), platform::UIColor::rgb255(250, 38, 47));
    EXPECT_EQ(past[0]->timeLabel->text(), "05 Dec 2021");
    EXPECT_TRUE(past[0]->joinView->isHidden());
}

TEST_F(CompetitionTalentTest, CardsAndLeaderboardsOpenTheDetailWithAFade) {
    openLists();
    // Section 0, item 1: the second running card, whose competition has the id 8.
    screen->didSelectItem(0, 1);
    ASSERT_EQ(navigation->viewControllers().size(), 2u);
    auto detail =
        std::dynamic_pointer_cast<TalentComDetailViewController>(navigation->viewControllers().back());
    ASSERT_TRUE(detail);
    // A card hands over its whole record, so the detail page knows the competition before it has
    // loaded anything.
    EXPECT_EQ(detail->presenter->competition->id, 8);
    EXPECT_EQ(detail->comType, "video");
    EXPECT_TRUE(detail->hidesBottomBarWhenPushed());
    // Hiding the bar is meant for the pushed page. If the flag stayed set on the lists as well,
    // their own bar would be affected.
    EXPECT_FALSE(screen->hidesBottomBarWhenPushed());
    const auto events = platform::AnalyticsService::shared().calls("logEvent");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "zap_competition_banner_clicked");

    // Popped without animation, so the lists are back on top before the next push.
    navigation->popViewController(false);
    cards(0)[0]->leaderboardView->sendActions(platform::touchUpInside);
    detail = std::dynamic_pointer_cast<TalentComDetailViewController>(navigation->viewControllers().back());
    ASSERT_TRUE(detail);
    // The leaderboard button passes no record, unlike the card itself. The page is told where it
    // was opened from through sourcePage.
    EXPECT_FALSE(detail->presenter->competition);
    EXPECT_EQ(detail->sourcePage, TalentComDetailPageSource::listCompetition);
    drain();
}

TEST_F(CompetitionTalentTest, JoiningWithoutAProfileAsksToSignIn) {
    openLists();
    // The button is pressed directly instead of through join(), which would wait for a request
    // that must not be sent here.
    cards(0)[0]->joinView->sendActions(platform::touchUpInside);
    drain();
    EXPECT_TRUE(promptShown());
    EXPECT_TRUE(requestsTo(testing::kJoinPath).empty());
    const auto events = platform::AnalyticsService::shared().calls("logEvent");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "zap_upload_video_competition_clicked");
    // The id is logged as text. With a number in the parameter std::get would throw instead of
    // comparing.
    EXPECT_EQ(std::get<std::string>(events.back().parameters.at("competition_id")), "7");
    EXPECT_EQ(std::get<std::string>(events.back().parameters.at("competition_title")), "N/A");
    EXPECT_EQ(std::get<std::string>(events.back().parameters.at("page_source")), "upload-competition-list");
}

TEST_F(CompetitionTalentTest, WhatEachJoinAnswerShows) {
    struct Case {
        std::string name;
        Response answer;
        bool popup;
        bool darkAlert;
    };
    // The code inside the status block decides, not the HTTP status: code 0 under HTTP 200 is
    // refused just like a 403. An accepted join raises the pop-up and a refused one the dark
    // alert, while an answer without a readable status raises neither.
    const std::vector<Case> cases = {
        {"accepted", Response::jsonText(shortVideoBody("competition-join-accepted.json")), true, false},
        {"403", Response::jsonText(shortVideoBody("competition-join-refused.json"), 403), false, true},
        {"code 0", Response::statusBlock(200, 0, "", ""), false, true},
        {"no status block", Response::jsonText("{}"), false, false},
        {"undecodable", Response::text("<html/>", 502, "text/html"), false, false},
        {"a reset connection", Response::jsonText("{}").withFault(Fault::reset), false, false},
    };
    signIn();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        demo().clearRequests();
        demo().addRoute("POST", testing::kJoinPath, c.answer);
        openLists();
        join(7);
        const auto sent = requestsTo(testing::kJoinPath);
        ASSERT_FALSE(sent.empty()); // a reset connection is tried again by the client
        EXPECT_EQ(sent[0].method, "POST");
        // Both sides are parsed, so key order and spacing in the body do not matter.
        EXPECT_EQ(boost::json::parse(sent[0].body), boost::json::parse(R"({"competition_id":7})"));
        // The token is sent as it is, with no scheme word in front.
        EXPECT_EQ(sent[0].header("Authorization"), "login-new-token");
        EXPECT_EQ(popupShown(), c.popup);
        auto alert = std::dynamic_pointer_cast<DarkAlertViewController>(presented());
        EXPECT_EQ(static_cast<bool>(alert), c.darkAlert);
        // Runs for the two refused cases. The alert has to close through its own button, after
        // which nothing may be left presented.
        if (alert) {
            EXPECT_EQ(alert->titleText, "Sorry, Only selected user \nthat we have announced can join");
            EXPECT_EQ(alert->textButton, "Close");
            EXPECT_EQ(alert->modalPresentationStyle(), platform::UIModalPresentationStyle::overFullScreen);
            alert->actionTapped();
            drain();
            EXPECT_FALSE(presented());
        }
        // The pop-up exists after the accepted join alone, hence the check. Closing it takes it
        // off before the next case opens another window.
        if (screen->popupUpload)
            screen->popupUpload->closeUploadingTapped();
    }
}

TEST_F(CompetitionTalentTest, TheUploadPathHandsTheVideoToTheTabsOnlyWhenRegistered) {
    struct Case {
        std::string name;
        Response answer;
        // Empty means that the registration failed and the tab bar must receive nothing.
        std::optional<std::int64_t> videoId;
        std::string toast;
    };
    // The second and third cases fail in different ways: one carries an error status with null
    // data, the other reports 200 yet brings no video id to hand over.
    const std::vector<Case> cases = {
        {"registered", Response::jsonText(shortVideoBody("upload-data.json")), 4321, ""},
        {"500 with null data", Response::jsonText(shortVideoBody("upload-data-failed.json"), 500),
         std::nullopt, "Upload is closed for this competition"},
        {"200 without data", Response::statusBlock(200, 200, "", ""), std::nullopt,
         "Something wrong, please try again later"},
    };
    signIn();
    demo().addRoute("POST", testing::kJoinPath, [](const RecordedRequest& request) {
        // Looks for the digit anywhere in the body, which is enough because this test joins 7 and
        // 8. An id such as 17 would be accepted as well.
        const bool seven = request.body.find("7") != std::string::npos;
        return Response::jsonText(
            shortVideoBody(seven ? "competition-join-accepted.json" : "competition-join-refused.json"));
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        demo().clearRequests();
        demo().addRoute("POST", testing::kUploadDataPath, c.answer);
        // The recorder belongs to the fixture and outlives the screen of each case, so the earlier
        // hand-over has to be removed by hand.
        tabs.uploads.clear();
        openLists();
        join(7); // accepted
        ASSERT_TRUE(popupShown());
        // Choosing to upload must take the pop-up away and open the gallery in its place.
        screen->popupUpload->uploadingButton->sendActions(platform::touchUpInside);
        EXPECT_FALSE(popupShown());
        auto gallery = std::dynamic_pointer_cast<UploadGaleryViewController>(presented());
        ASSERT_TRUE(gallery);
        EXPECT_EQ(gallery->modalPresentationStyle(), platform::UIModalPresentationStyle::pageSheet);
        // The screen is cast to the gallery's protocol first, so both sides are addresses of the
        // same base part of the object.
        EXPECT_EQ(gallery->delegate.get(), static_cast<UploadGaleryProtocol*>(screen.get()));
        // Closed without animation, so that presented() finds the preview next and not the
        // gallery.
        navigation->dismiss(false);

        const auto file = *platform::URL::parse("file:///tmp/clip.mov");
        // Stands in for a choice in the gallery, with a clip of 75 seconds. The preview must open
        // with the same file.
        screen->didSelectGaleryVideo(file, platform::CMTime::makeWithSeconds(75));
        auto preview = std::dynamic_pointer_cast<UploadPreviewViewController>(presented());
        ASSERT_TRUE(preview);
        EXPECT_EQ(preview->presenter->state().urlVideo, "file:///tmp/clip.mov");
        EXPECT_EQ(preview->modalPresentationStyle(), platform::UIModalPresentationStyle::overFullScreen);
        navigation->dismiss(false);

        join(8); // refused: the upload still goes to the accepted competition
        if (auto alert = std::dynamic_pointer_cast<DarkAlertViewController>(presented()))
            alert->actionTapped();
        drain();
        // Passes the file and the title but no competition id. The body checked below must
        // therefore take its 7 from the accepted join, even though 8 was tried last.
        screen->didConfirmUpload(file, "My dance");
        ASSERT_TRUE(loop().runUntil([&] { return !requestsTo(testing::kUploadDataPath).empty(); },
                                    support::kWaitTimeoutSeconds));
        drain();
        loop().advance(0.1); // the hand-over runs on the next turn
        const auto sent = requestsTo(testing::kUploadDataPath);
        // Exactly one: confirming once must not register the video twice.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(boost::json::parse(sent[0].body),
                  boost::json::parse(R"({"competition_id":7,"video_title":"My dance"})"));
        EXPECT_EQ(sent[0].header("Authorization"), "login-new-token");
        if (c.videoId) {
            ASSERT_EQ(tabs.uploads.size(), 1u);
            // The upload goes to the first tab, index 0, with the id from the registration answer
            // and not the competition's id.
            EXPECT_EQ(tabs.uploads[0].tab, 0);
            EXPECT_EQ(tabs.uploads[0].file, "file:///tmp/clip.mov");
            EXPECT_EQ(tabs.uploads[0].videoId, *c.videoId);
        } else {
            EXPECT_TRUE(tabs.uploads.empty());
            bool toast = false;
            // On failure the message is shown inside the screen's own view, so it is searched for
            // there and not in the window.
            for (const auto& view : screen->view()->subviews())
                toast = toast || view->accessibilityIdentifier() == kToastIdentifier;
            EXPECT_TRUE(toast) << c.toast;
        }
    }
}

TEST_F(CompetitionTalentTest, AGalleryWithoutAVideoAsksToChooseOne) {
    openLists();
    // Called as the gallery would when it closes without a choice. The alert has a single button
    // and needs no join beforehand.
    screen->didPickNoVideo();
    auto alert = std::dynamic_pointer_cast<platform::UIAlertController>(presented());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "Upload Video");
    EXPECT_EQ(alert->message(), "Choose your video");
    ASSERT_EQ(alert->actions().size(), 1u);
    EXPECT_EQ(alert->actions()[0]->title(), "OK");
}

} // namespace
} // namespace orvo
