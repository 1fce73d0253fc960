// The upload tab's category sheet: its list, the join and upload hand-off to the section's tab bar,
// failures shown over the section, and the drag rules.
#include "../shortvideo/ShortVideoFixtures.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Upload/PopupUpload.hpp"
#include "Classes/CustomView/DarkAlertViewController.hpp"
#include "Classes/CustomView/DialogNibs.hpp"
#include "Classes/UGC/TalentCategory/CategoryTalentPresenter.hpp"
#include "Classes/UGC/TalentCategory/CategoryTalentViewController.hpp"
#include "Classes/UGC/Upload/UploadTalent/UploadTalentViewController.hpp"
#include "CompetitionPaths.hpp"

#include "support/AppServiceFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "demo_service/Response.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UIPanGestureRecognizer.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UIWindow.hpp"
#include "platform/uikit/ViewQuery.hpp"

#include <boost/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {
namespace {

using demo_service::RecordedRequest;
using demo_service::Response;
using testing::shortVideoBody;

constexpr const char* kCategories = "/ugc-vote/api/v1/competition/competition_upload";

// The section's tab bar as the sheet reaches it.
class RecordingUploadTabs : public UploadTalentProtocol {
public:
    // The three arguments become one line of text, so a single comparison checks the tab index,
    // the file and the video id together.
    void uploadVideo(int tabIndex, const platform::URL& fileURL, std::int64_t videoId) override {
        uploads.push_back(std::to_string(tabIndex) + " " + fileURL.absoluteString() + " " +
                          std::to_string(videoId));
    }
    void showHomeAlert(const std::string& message) override { alerts.push_back(message); }
    std::vector<std::string> uploads;
    std::vector<std::string> alerts;
};

// The tabs are declared before the sheet and so are destroyed after it, which keeps the sheet's
// delegate alive for as long as the fixture holds the sheet.
class CategoryTalentTest : public support::AppServiceFixture {
protected:
    void SetUp() override {
        support::AppServiceFixture::SetUp();
        registerDialogNibs();
        // The list route has to exist before a sheet opens, since opening requests it. The join
        // and upload-data routes are left to the tests that need them, because their answers
        // differ.
        demo().addRoute("GET", kCategories,
                        Response::jsonText(shortVideoBody("competition-categories.json")));
    }

    // Matches the path alone, whatever the method, and counts everything recorded since the
    // requests were last cleared.
    std::size_t requestsTo(const std::string& path) {
        std::size_t count = 0;
        for (auto& request : demo().requests())
            count += request.path == path ? 1 : 0;
        return count;
    }
    // The count is a running total, not the number of new requests, so a second wait on the same
    // path needs a higher count or cleared requests. A recorded request does not yet mean a
    // handled answer; draining and the extra 0.2 seconds give the answer time to reach the sheet.
    // A failed assertion here leaves this helper but does not stop the calling test.
    void waitFor(const std::string& path, std::size_t count) {
        ASSERT_TRUE(loop().runUntil([&] { return requestsTo(path) >= count; }, support::kWaitTimeoutSeconds));
        drain();
        loop().advance(0.2);
    }

    // The delegate is set before the sheet enters a window, so it is in place for whatever the
    // sheet does on appearing. On return the list request has been made and its answer given time
    // to arrive. Calling it again replaces the previous sheet and window.
    void openSheet() {
        sheet = ModuleBuilder::createCategoryTalentModule();
        sheet->delegate = &tabs;
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(sheet);
        window->makeKeyAndVisible();
        platform::CATransaction::flush();
        waitFor(kCategories, 1);
    }

    RecordingUploadTabs tabs;
    std::shared_ptr<CategoryTalentViewController> sheet;
    std::shared_ptr<platform::UIWindow> window;
};

TEST_F(CategoryTalentTest, ListsTheCategoriesAndHandsAnAcceptedUploadToTheTabs) {
    demo().addRoute("POST", testing::kJoinPath,
                    Response::jsonText(shortVideoBody("competition-join-accepted.json")));
    demo().addRoute("POST", testing::kUploadDataPath, Response::jsonText(shortVideoBody("upload-data.json")));
    openSheet();
    ASSERT_TRUE(sheet->presenter->state().categories.value());
    ASSERT_EQ(sheet->categoryTableView->subviews().size(), 2u);
    // The heading tops the sheet, clear of the rows under it.
    auto* heading = platform::ViewQuery::find("#categorySheet.title");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->displayedText(), "Upload your video");
    EXPECT_LE(heading->frame().maxY(), sheet->categoryTableView->frame().minY());
    // Row 0 is competition 7, which the request body below confirms.
    sheet->didSelectRow(0);
    waitFor(testing::kJoinPath, 1);
    // The popup must exist once the join is accepted; the test then confirms the file on the sheet
    // directly instead of tapping through the popup.
    ASSERT_TRUE(sheet->popupUpload);
    const auto file = *platform::URL::parse("file:///tmp/clip.mov");
    sheet->didConfirmUpload(file, "Solo");
    waitFor(testing::kUploadDataPath, 1);
    for (const auto& request : demo().requests()) {
        if (request.path == testing::kUploadDataPath) {
            // Both sides are parsed first, so key order and spacing in the body do not matter.
            EXPECT_EQ(boost::json::parse(request.body),
                      boost::json::parse(R"({"competition_id":7,"video_title":"Solo"})"));
        }
    }
    // The 4321 is the video id from the upload-data answer, not the competition id 7 that was
    // sent.
    EXPECT_EQ(tabs.uploads, (std::vector<std::string>{"0 file:///tmp/clip.mov 4321"}));
    EXPECT_TRUE(tabs.alerts.empty());
}

// The two refusals surface in different places: a refused join puts a dark alert over the sheet
// and leaves the tabs alone, while a refused registration sends the server's text to the tabs'
// alert.
TEST_F(CategoryTalentTest, RefusalsAndFailuresUploadNothing) {
    struct Case {
        std::string name;
        Response join;
        Response uploadData;
        bool darkAlert;
        std::vector<std::string> alerts;
    };
    const std::vector<Case> cases = {
        {"join refused",
         Response::jsonText(shortVideoBody("competition-join-refused.json"), 403),
         Response::jsonText(shortVideoBody("upload-data.json")),
         true,
         {}},
        {"registration refused",
         Response::jsonText(shortVideoBody("competition-join-accepted.json")),
         Response::jsonText(shortVideoBody("upload-data-failed.json"), 500),
         false,
         {"Upload is closed for this competition"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the first round's requests would satisfy the second round's waits at once
        // and add to its upload count.
        demo().clearRequests();
        tabs = {};
        // Both paths are registered again in each round, so the newer answer has to replace the
        // older one.
        demo().addRoute("POST", testing::kJoinPath, c.join);
        demo().addRoute("POST", testing::kUploadDataPath, c.uploadData);
        openSheet();
        sheet->didSelectRow(1);
        waitFor(testing::kJoinPath, 1);
        EXPECT_EQ(static_cast<bool>(
                      std::dynamic_pointer_cast<DarkAlertViewController>(sheet->presentedViewController())),
                  c.darkAlert);
        // Confirmed even after a refused join, to show that the sheet itself holds the request
        // back and does not rely on the popup being absent.
        sheet->didConfirmUpload(*platform::URL::parse("file:///tmp/clip.mov"), "Duet");
        // After a refused join no request is expected, so waiting for one would just run into the
        // timeout and fail.
        if (!c.darkAlert)
            waitFor(testing::kUploadDataPath, 1);
        EXPECT_EQ(requestsTo(testing::kUploadDataPath), c.darkAlert ? 0u : 1u)
            << "no upload without an accepted join";
        EXPECT_TRUE(tabs.uploads.empty());
        EXPECT_EQ(tabs.alerts, c.alerts);
        // A popup from an accepted join is still up here; it is closed before the next round
        // replaces the sheet.
        if (sheet->popupUpload)
            sheet->popupUpload->closeUploadingTapped();
    }
}

// Calls the drag methods directly, with no recogniser. The top edge may lie between 47 and the
// partial position, and a step that would leave that range returns false and moves nothing. The
// notification counter tells leaving the tab apart from an ordinary refusal, as both return false.
TEST_F(CategoryTalentTest, DraggingDownFromRestLeavesTheTabAndDragsStayInTheirRange) {
    openSheet();
    int leaving = 0;
    auto observer = platform::NotificationCenter::defaultCenter().addObserver(
        "lastIndexZAPSelected", [&](const platform::Notification&) { ++leaving; });
    sheet->moveView(CategoryTalentViewController::State::full);
    EXPECT_FALSE(sheet->panChanged(20)); // fresh sheet: leaves, does not move
    EXPECT_EQ(leaving, 1);
    EXPECT_EQ(sheet->view()->frame().origin.y, 47);
    // The same distance now moves the sheet, 47 + 20 = 67, because the first downward drag has
    // used up the resting state.
    EXPECT_TRUE(sheet->panChanged(20));
    EXPECT_EQ(sheet->view()->frame().origin.y, 67);
    // 67 - 30 = 37 lies above the limit of 47, so the sheet stays at 67.
    EXPECT_FALSE(sheet->panChanged(-30)); // above 47
    // The partial position is 300 points above the bottom of the screen: on a screen 800 high it
    // would be 500. Adding that distance to the present 67 overshoots it by 67, so the step is
    // refused.
    const double partial = platform::UIScreen::main().bounds().size.height - 300;
    EXPECT_FALSE(sheet->panChanged(partial)); // below the partial top
    // An end value of 0 settles the sheet at the partial position and marks it as at rest; the -5
    // below sends it up to 47 and clears the mark. Neither settling posts the notification, so the
    // counter stays at 1.
    sheet->panEnded(0);
    EXPECT_EQ(sheet->view()->frame().origin.y, partial);
    EXPECT_TRUE(sheet->isGestureStopped);
    sheet->panEnded(-5);
    EXPECT_EQ(sheet->view()->frame().origin.y, 47);
    EXPECT_FALSE(sheet->isGestureStopped);
    EXPECT_EQ(leaving, 1);
}

TEST_F(CategoryTalentTest, TheSheetsPanRecogniserDragsAndSettlesIt) {
    openSheet();
    std::shared_ptr<platform::UIPanGestureRecognizer> pan;
    // The recogniser is found by its type among those on the view, so the test depends on no
    // accessor of the sheet. If there were several, the last would be used.
    for (const auto& recogniser : sheet->view()->gestureRecognizers())
        if (auto found = std::dynamic_pointer_cast<platform::UIPanGestureRecognizer>(recogniser))
            pan = found;
    ASSERT_TRUE(pan);
    int leaving = 0;
    auto observer = platform::NotificationCenter::defaultCenter().addObserver(
        "lastIndexZAPSelected", [&](const platform::Notification&) { ++leaving; });
    sheet->moveView(CategoryTalentViewController::State::full);
    pan->simulate(platform::UIGestureRecognizer::State::began, {0, 10});
    EXPECT_EQ(leaving, 1); // a fresh sheet dragged down leaves the tab
    // The 10 from the first event left the tab and moved nothing, so the sheet goes from 47 to 77.
    // Each translation must be reset once applied, or the next event would add the same distance
    // again.
    pan->simulate(platform::UIGestureRecognizer::State::changed, {0, 30});
    EXPECT_EQ(sheet->view()->frame().origin.y, 77);
    EXPECT_EQ(pan->translation(sheet->view().get()).y, 0); // used: starts afresh
    // The second pair is the velocity; downward at 200, it settles the sheet at the partial
    // position. The clock then runs 1.1 seconds so that a settling which takes time is over before
    // the frame is read.
    pan->simulate(platform::UIGestureRecognizer::State::ended, {0, 10}, {0, 200});
    loop().advance(1.1);
    EXPECT_EQ(sheet->view()->frame().origin.y, platform::UIScreen::main().bounds().size.height - 300);
    EXPECT_TRUE(sheet->isGestureStopped);
    pan->simulate(platform::UIGestureRecognizer::State::began, {0, 5});
    EXPECT_EQ(leaving, 2); // from rest, down leaves again
}

TEST_F(CategoryTalentTest, TheUploadTabHoldsOneSheetBelowItsViewAndPassesItsUploadsOn) {
    auto tab = ModuleBuilder::createUploadTalentModule();
    tab->delegate = &tabs;
    window = std::make_shared<platform::UIWindow>();
    window->setRootViewController(tab);
    window->makeKeyAndVisible();
    platform::CATransaction::flush();
    waitFor(kCategories, 1);
    ASSERT_EQ(tab->children().size(), 1u);
    auto embedded = std::dynamic_pointer_cast<CategoryTalentViewController>(tab->children()[0]);
    ASSERT_TRUE(embedded);
    // The sheet reports to the tab, not straight to the section. The cast compares the same base
    // pointer on both sides.
    EXPECT_EQ(embedded->delegate.get(), static_cast<UploadTalentProtocol*>(tab.get()));
    // Takes the tab off screen and back on, which must neither embed a second sheet nor skip the
    // event for this second appearance.
    tab->beginAppearanceTransition(false, false);
    tab->endAppearanceTransition();
    tab->beginAppearanceTransition(true, false);
    tab->endAppearanceTransition();
    EXPECT_EQ(tab->children().size(), 1u) << "embedded once";
    // Each time the tab comes on screen: one event, for no competition in particular.
    std::vector<platform::ServiceCall> listed;
    for (const auto& call : platform::AnalyticsService::shared().calls("logEvent")) {
        if (call.name == "zap_upload_competition_list_clicked")
            listed.push_back(call);
    }
    // One event from the window first showing the tab and one from the return; going off screen
    // adds none.
    ASSERT_EQ(listed.size(), 2u);
    for (const auto& call : listed) {
        EXPECT_EQ(std::get<std::string>(call.parameters.at("competition_id")), "0");
        EXPECT_EQ(std::get<std::string>(call.parameters.at("competition_title")), "N/A");
    }
    // Called on the sheet's delegate, which is the tab, yet the results must turn up in the outer
    // recorder unchanged.
    embedded->delegate->uploadVideo(0, *platform::URL::parse("file:///tmp/clip.mov"), 9);
    embedded->delegate->showHomeAlert("Down");
    EXPECT_EQ(tabs.uploads, (std::vector<std::string>{"0 file:///tmp/clip.mov 9"}));
    EXPECT_EQ(tabs.alerts, (std::vector<std::string>{"Down"}));
}

} // namespace
} // namespace orvo
