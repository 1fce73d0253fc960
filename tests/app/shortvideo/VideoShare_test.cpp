// Sharing a short video: the text it is shared with, the share sheet, and its event.
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UGC/TalentVideo/VideoCellActions.hpp"
#include "Classes/UGC/TalentVideo/VideoCellPlayback.hpp"
#include "Classes/UGC/TalentVideo/VideoCollectionViewCell.hpp"
#include "Classes/UGC/TalentVideo/VideoShare.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentViewController.hpp"

#include "support/AppServiceFixture.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/UIActivityViewController.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace orvo {
namespace {

// The entry's id (1901) and its videoID (901) differ on purpose, so a test can tell which of the
// two was sent.
VideoTalentEntityModel video(std::string title, std::string author, std::string link) {
    VideoTalentEntityModel model;
    model.title = std::move(title);
    model.author.displayName = std::move(author);
    model.author.userID = 501;
    model.shareLink = std::move(link);
    model.id = 1901;
    model.videoID = 901;
    model.competition.competitionID = 7;
    model.competition.title = "Dance Off";
    return model;
}

// The parts go in without escaping, so "&", "<" and quotes come out unchanged. An empty link
// leaves its place empty, which is why the second text has two spaces after "di".
TEST(VideoShareText, JoinsTitleAuthorAndLinkAsTheyAre) {
    struct Case {
        VideoTalentEntityModel video;
        std::string text;
    };
    const Case cases[] = {
        {video("Rainy day moves", "Bayu", "https://shortvideo-web.orvo.example/v/901"),
         "Ayo tonton dan dukung Rainy day moves dari Bayu di https://shortvideo-web.orvo.example/v/901 "
         "#orvoplus #zap"},
        {video("Rainy day moves", "Bayu", ""),
         "Ayo tonton dan dukung Rainy day moves dari Bayu di  #orvoplus #zap"},
        {video("A & B <3", "Dita \"D\"", "https://x.example/v?a=1&b=2"),
         "Ayo tonton dan dukung A & B <3 dari Dita \"D\" di https://x.example/v?a=1&b=2 #orvoplus #zap"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(videoShareText(c.video), c.text);
    }
}

// Against the demo service: the feed counts a view of the video it shows.
class VideoShareTest : public support::AppServiceFixture {
protected:
    // The fixture holds the window, and the window holds the screen, so both outlive this call and
    // the screen can present the share sheet.
    void show(std::shared_ptr<platform::UIViewController> root) {
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(std::move(root));
        window->makeKeyAndVisible();
    }
    std::shared_ptr<platform::UIWindow> window;
};

TEST_F(VideoShareTest, TheFeedSharesTheVideoInViewThroughTheShareSheet) {
    VideoTalentInput input;
    input.videoMetadata = {video("First", "Dita", "https://s.example/1"),
                           video("Rainy day moves", "Bayu", "https://s.example/2")};
    // Opening on the second video shows that the sheet follows the video in view and not the first
    // of the list.
    input.videoIndex = 1;
    input.videoType = "home";
    auto feed = ModuleBuilder::createVideoTalentModule(std::move(input));
    show(feed);
    // The loop has to run a little before the feed's row is read.
    platform::RunLoop::main().advance(0.1);
    ASSERT_EQ(feed->currentRow(), 1);
    // The list was handed over with the input, so the one request awaited is the view count.
    // Draining afterwards settles its answer before the button is used.
    ASSERT_TRUE(runUntilRequests(1));
    ASSERT_TRUE(drain());

    auto* cell = feed->visibleCell();
    ASSERT_NE(cell, nullptr);
    // Calls the cell's share action directly, without a touch on the button.
    cell->actions().shareTapped();
    auto sheet =
        std::dynamic_pointer_cast<platform::UIActivityViewController>(feed->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->activityItems().size(), 1u);
    EXPECT_EQ(sheet->activityItems()[0],
              "Ayo tonton dan dukung Rainy day moves dari Bayu di https://s.example/2 "
              "#orvoplus #zap");
    // One tap has to log exactly one event, whatever the person then does with the sheet.
    const auto calls = platform::AnalyticsService::shared().calls("logEvent");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "zap_shared_clicked");
    // The event carries the entry's id as a string, "1901", and not the videoID 901.
    EXPECT_EQ(calls[0].parameters.at("content_id"), platform::ServiceValue{std::string("1901")});
    EXPECT_EQ(calls[0].parameters.at("other_user_name"), platform::ServiceValue{std::string("Bayu")});
}

TEST_F(VideoShareTest, NoVideoSharesNothing) {
    auto screen = std::make_shared<platform::UIViewController>();
    show(screen);
    // A null video stops the share before both steps: no sheet and no event, even though there is
    // a screen to present from.
    shareVideo(nullptr, screen.get());
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    EXPECT_TRUE(platform::AnalyticsService::shared().calls("logEvent").empty());

    // Without a screen to show it from, only the event goes out.
    const auto shown = video("T", "N", "L");
    // The total of one belongs to this call, since the null share above was just shown to log
    // nothing.
    shareVideo(&shown, nullptr);
    EXPECT_EQ(platform::AnalyticsService::shared().calls("logEvent").size(), 1u);
}

} // namespace
} // namespace orvo
