/*
 * Checks how share sheets and web pages are opened from a screen and what is reported afterwards.
 * The tests hand a helper the root screen of a navigation stack, then look at the stack for the
 * result: a presented sheet or browser, or a pushed page. For shares they go on to simulate the
 * user's choice and read the recorded analytics calls. The name reported as the target comes from
 * the same mapping that the first test checks by itself.
 */
#include "ShellFixture.hpp"

#include "App/Routing/WebPageHelpers.hpp"
#include "Classes/UI/WebView/SmartWKWebViewController.hpp"
#include "Classes/UI/WebView/WebViewController.hpp"
#include "ScreenKit/Helpers/ShareHelpers.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/UIActivityViewController.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <gtest/gtest.h>

namespace orvo {
namespace {

// Keeps a root screen inside a shown navigation controller. The helpers are given the root, while
// results are read from the navigation controller.
class ShareHelpersTest : public test::ShellFixture {
protected:
    void SetUp() override {
        test::ShellFixture::SetUp();
        root = std::make_shared<platform::UIViewController>();
        navigation = std::make_shared<platform::UINavigationController>(root);
        show(navigation);
    }
    // Null when nothing is presented or when something other than a share sheet is, so tests
    // assert on it before use.
    platform::UIActivityViewController* sheet() const {
        return dynamic_cast<platform::UIActivityViewController*>(navigation->presentedViewController().get());
    }
    std::shared_ptr<platform::UIViewController> root;
    std::shared_ptr<platform::UINavigationController> navigation;
};

TEST(ActivityTypeName, KnownTargetsAndTheLastPartOfOthers) {
    // The first five identifiers map to fixed short names. The others keep the text after their
    // last dot with its case unchanged, so "net.example.share.extension" gives "extension", and
    // "whatsapp", which has no dot, is returned whole.
    const std::pair<const char*, const char*> cases[] = {
        {kActivityPostToTwitter, "twitter"},
        {kActivityMail, "mail"},
        {kActivityPostToFacebook, "facebook"},
        {kActivityAirDrop, "airdrop"},
        {kActivityMessage, "message"},
        {"com.apple.UIKit.activity.CopyToPasteboard", "CopyToPasteboard"},
        {"net.example.share.extension", "extension"},
        {"whatsapp", "whatsapp"},
    };
    for (auto [identifier, name] : cases) {
        EXPECT_EQ(activityTypeName(identifier), name) << identifier;
    }
}

TEST_F(ShareHelpersTest, ContentShareSendsItsEventWithTheTarget) {
    shareContent(*root, "42", "episode", "Pilot", "Drama", "Watch Pilot https://example.test/42");
    ASSERT_NE(sheet(), nullptr);
    EXPECT_EQ(sheet()->activityItems(), std::vector<std::string>{"Watch Pilot https://example.test/42"});
    // The event depends on the user's choice, so it is looked for after a target is picked, not
    // after the sheet opens.
    sheet()->simulateShare(kActivityMail);

    auto calls = platform::AnalyticsService::shared().calls("logEvent");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "share_content");
    const std::pair<const char*, const char*> expected[] = {
        {"content_id", "42"}, {"content_type", "episode"}, {"content_name", "Pilot"}, {"genre", "Drama"},
        {"to", "mail"},
    };
    for (auto [key, value] : expected) {
        // Asserted first because at() throws on a missing key, which would hide which key was
        // absent.
        ASSERT_TRUE(calls[0].parameters.count(key)) << key;
        EXPECT_EQ(calls[0].parameters.at(key), platform::ServiceValue(std::string(value))) << key;
    }
}

TEST_F(ShareHelpersTest, ProgramShareSendsItsEventAndACancelSendsNothing) {
    shareProgram(*root, "7", "News at Nine", "Watch News at Nine");
    ASSERT_NE(sheet(), nullptr);
    // Capturing has to start before the cancel, since the cancel reports itself on standard
    // output. Reading the captured text also ends the capture.
    testing::internal::CaptureStdout();
    sheet()->simulateCancel();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("cancelled"), std::string::npos);
    EXPECT_TRUE(platform::AnalyticsService::shared().calls("logEvent").empty());

    // The analytics service is not reset after the cancel, so the count of 1 below covers both
    // sheets: 0 from the cancelled one and 1 from this one.
    shareProgram(*root, "7", "News at Nine", "Watch News at Nine");
    ASSERT_NE(sheet(), nullptr);
    sheet()->simulateShare("com.example.social.Post");
    auto calls = platform::AnalyticsService::shared().calls("logEvent");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "share_program");
    EXPECT_EQ(calls[0].parameters.at("program_id"), platform::ServiceValue(std::string("7")));
    EXPECT_EQ(calls[0].parameters.at("program_name"), platform::ServiceValue(std::string("News at Nine")));
    // This target is not one of the known ones, so "com.example.social.Post" is cut to "Post" and
    // keeps its capital.
    EXPECT_EQ(calls[0].parameters.at("to"), platform::ServiceValue(std::string("Post")));
}

TEST_F(ShareHelpersTest, InAppBrowserOpensOnlyAnAddress) {
    // Text that does not form an address must present nothing at all, not an empty browser.
    presentSmartWebView(*root, "not an address", true, nullptr);
    EXPECT_EQ(navigation->presentedViewController(), nullptr);

    presentSmartWebView(*root, "https://example.test/vote?id=3", true, nullptr);
    auto* browser = dynamic_cast<SmartWKWebViewController*>(navigation->presentedViewController().get());
    ASSERT_NE(browser, nullptr);
    // The address already has a query, so the platform parameter is joined with "&" and the
    // existing id=3 stays in front of it.
    EXPECT_EQ(browser->opening().url, "https://example.test/vote?id=3&platform=ios");
    EXPECT_TRUE(browser->opening().isHideURL);
}

TEST_F(ShareHelpersTest, ScannedAddressOpensTheGeneralWebPage) {
    openScanQRWebPage(*root, "https://example.test/qr/9");
    // This page is pushed on the stack, unlike the in-app browser above, which is presented, so it
    // is read from topViewController().
    auto* page = dynamic_cast<WebViewController*>(navigation->topViewController());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->opening().urlLink, "https://example.test/qr/9");
    // The caller passes just the address; the title and both navigation flags come from the
    // helper.
    EXPECT_EQ(page->opening().titleNav, "Scan QR Code");
    EXPECT_TRUE(page->opening().isHiddenNav);
    EXPECT_TRUE(page->opening().defaultNav);
}

} // namespace
} // namespace orvo
