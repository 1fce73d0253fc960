// The in-app browser: its first load (and the partner token), its bars, the seven script messages,
// the picked photo handed to the page, the recording blocker, the navigation policy and the
// "js-bridge:" commands with the signed identity record.
#include "WebPageFixture.hpp"

#include "Classes/UI/Account/Login/LoginViewController.hpp"
#include "Classes/UI/WebView/IdentityReply.hpp"
#include "Classes/UI/WebView/SmartWKWebViewController.hpp"
#include "Core/Network/Models/LoginNewEntity.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "platform/device/PhotoPicking.hpp"
#include "platform/foundation/Base64.hpp"
#include "platform/uikit/UIActivityViewController.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

namespace orvo::test {
namespace {

using platform::WKNavigationActionPolicy;

// The origin passed with the posted messages further down is the scheme and host of this address,
// which is why the browser accepts them as coming from its own page.
const std::string kGames = "https://altura-web.orvo.example/games";

// Stands in for the screen that opened the browser. Sign-in requests are kept as addresses and not
// just counted, so a test can check both how often one came and which page it named.
struct OpenerDouble : SmartWKWebViewControllerDelegate {
    std::vector<std::string> logins;
    int registrations = 0;
    int dismissals = 0;
    void doLoginWithFirstUrl(const std::string& url) override { logins.push_back(url); }
    void doRegister() override { ++registrations; }
    void didDismissWithViewController(SmartWKWebViewController&) override { ++dismissals; }
};

// The partner's and the service's pages, answered by the demo service's web page bodies.
class SmartWKWebViewControllerTest : public ScriptedWebPageFixture {
protected:
    // The base fixture is set up first, because the answers below are added to the service it
    // provides.
    void SetUp() override {
        ScriptedWebPageFixture::SetUp();
        const auto games = support::ScriptedAnswer::fixtureBody("web/partner-games.html", "text/html");
        // The answers are keyed by path and query without a host, so the same three serve both
        // game hosts used in the tests. The last query is the form a signed-in user's token
        // "a+b=c&d" takes once it is encoded.
        for (const char* address :
             {"/games", "/games?platform=ios", "/games?platform=ios&token=a%2Bb%3Dc%26d"}) {
            service().get(address, games);
        }
        // A page under the service's own address, needed by the bridge test as the counterpart to
        // a partner page.
        service().get("/faq?platform=ios&header=0",
                      support::ScriptedAnswer::fixtureBody("web/page.html", "text/html"));
    }
    // Opens a browser without animation and returns it once its first page has loaded. The
    // returned pointer keeps the browser alive after it is dismissed, so a test can still read its
    // web view then.
    std::shared_ptr<SmartWKWebViewController> present(const std::string& address, bool hideURL = false) {
        auto browser =
            std::make_shared<SmartWKWebViewController>(SmartWKWebViewOpening{address, hideURL, &opener});
        navigation->present(browser, false);
        // With an empty address there is no load to wait for. Otherwise a load that does not
        // finish fails the test with the address in the message, but the browser is still
        // returned, since EXPECT does not stop the test.
        if (!address.empty()) {
            EXPECT_TRUE(waitForLoad(*browser->webView())) << address;
        }
        return browser;
    }

    OpenerDouble opener;
};

TEST_F(SmartWKWebViewControllerTest, OpensTheAddressBetweenItsBars) {
    auto browser = present(kGames);
    EXPECT_EQ(browser->firstURL(), kGames);
    EXPECT_EQ(browser->toolbar()->addressLabel->text(), kGames);
    EXPECT_EQ(browser->toolbar()->titleLabel->text(), "Orvo Games");
    EXPECT_EQ(browser->toolbar()->titleLabel->font().pointSize(), 14);
    EXPECT_FALSE(browser->bottomToolbar()->shareButton->isHidden());
    // The first page has nothing behind it to go back to.
    EXPECT_FALSE(browser->bottomToolbar()->backButton->isEnabled());
    EXPECT_TRUE(browser->toolbar()->progressView->isHidden()) << "hidden once the load reached 100 %";

    // This browser is not put on the screen: its view is loaded and viewWillAppear called by hand,
    // which is enough to set up the bars without waiting for a page. Hiding the address also takes
    // away sharing and gives the title the larger font, 18 points instead of 14.
    auto hidden = std::make_shared<SmartWKWebViewController>(SmartWKWebViewOpening{kGames, true, {}});
    hidden->loadViewIfNeeded();
    hidden->viewWillAppear(false);
    EXPECT_EQ(hidden->toolbar()->addressLabel->text(), "");
    EXPECT_EQ(hidden->toolbar()->titleLabel->font().pointSize(), 18);
    EXPECT_TRUE(hidden->bottomToolbar()->shareButton->isHidden());
}

TEST_F(SmartWKWebViewControllerTest, ThePartnerGameHostGetsTheTokenOnlyWhenSignedInAndEncoded) {
    const std::string dev = "https://altura-web.dev.orvo.example/games?platform=ios";
    struct Case {
        const char* name;
        std::string address;
        bool signedIn;
        std::string requested;
    };
    // Each of the two conditions is missing once: the second row has the right host but no
    // sign-in, the third a sign-in but another host. Unencoded, the "&" in "a+b=c&d" would end the
    // token at "a+b=c" and start a new parameter named "d".
    const Case cases[] = {
        {"signed in", dev, true, dev + "&token=a%2Bb%3Dc%26d"},
        {"signed out", dev, false, dev},
        {"another host", kGames + "?platform=ios", true, kGames + "?platform=ios"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The login of the row before is removed first. The token is then stored in each row, even
        // the signed-out one, so that row shows that the login record decides and not the mere
        // presence of a token.
        Defaults::remove(DefaultsKeys::login);
        Defaults::set(DefaultsKeys::token, std::string("a+b=c&d"));
        if (c.signedIn) {
            Defaults::set(DefaultsKeys::login, LoginNewEntity{});
        }
        auto browser = present(c.address);
        // The address the browser remembers as its first one already includes the token, so it
        // equals what the web view loaded.
        EXPECT_EQ(browser->firstURL(), c.requested);
        EXPECT_EQ(browser->webView()->url(), c.requested);
        // The next row presents a new browser on the same navigation controller, so this one has
        // to go first.
        browser->dismiss(false);
    }
}

TEST_F(SmartWKWebViewControllerTest, TheNavigationPolicyDecidesEachRow) {
    auto browser = present(kGames);
    // The older sign-in screen asks for a visitor token as it opens.
    service().get("/api/v1/visitor?platform=ios&device_id=" + currentDeviceId(),
                  support::ScriptedAnswer::fixtureRoute("visitor.routes.json", "GET", "/api/v1/visitor"), 1);
    auto& application = platform::UIApplication::shared();
    struct Row {
        const char* name;
        std::string url;
        WKNavigationActionPolicy decision;
        std::optional<std::string> shared;
        std::optional<std::string> openedOutside;
        std::optional<std::string> loadedInPlace;
        int signInRequests;
    };
    const std::vector<Row> rows = {
        {"partner sign-in site",
         "https://members.partnerclub.example/a",
         WKNavigationActionPolicy::cancel,
         {},
         {},
         {},
         1},
        {"news site over https",
         "https://newsportal.dev.orvo.example/a?text=x",
         WKNavigationActionPolicy::allow,
         {},
         {},
         {},
         0},
        {"chat share link",
         "whatsapp://send?text=Hello",
         WKNavigationActionPolicy::allow,
         "Hello",
         {},
         {},
         0},
        {"two text items", "whatsapp://send?text=a&text=b", WKNavigationActionPolicy::allow, "b", {}, {}, 0},
        {"no text item", "facebook://send?u=1", WKNavigationActionPolicy::allow, "", {}, {}, 0},
        {"no query", "line://send", WKNavigationActionPolicy::allow, {}, {}, {}, 0},
        {"app link",
         "https://partnerpay.applink.example/x",
         WKNavigationActionPolicy::cancel,
         {},
         {},
         "https://play.store.example/store/apps/details?id=example.partnerpay.app&hl=en&gl=US",
         0},
        {"partner pay site: www. leaves the host only",
         "https://www.partnerpay.example/www.pay?next=https://www.bank.example/#www.x",
         WKNavigationActionPolicy::cancel,
         {},
         {},
         "https://partnerpay.example/www.pay?next=https://www.bank.example/#www.x",
         0},
        {"partner pay site in capitals, with a user",
         "HTTPS://pay@WWW.partnerpay.example?next=www.x",
         WKNavigationActionPolicy::cancel,
         {},
         {},
         "HTTPS://pay@partnerpay.example?next=www.x",
         0},
        {"store",
         "https://apps.store.example/app/1",
         WKNavigationActionPolicy::cancel,
         {},
         "https://apps.store.example/app/1",
         {},
         0},
        {"ad click",
         "https://adclick.adnetwork.example/c",
         WKNavigationActionPolicy::cancel,
         {},
         "https://adclick.adnetwork.example/c",
         {},
         0},
        {"mail",
         "mailto:help@orvo.example",
         WKNavigationActionPolicy::cancel,
         {},
         "mailto:help@orvo.example",
         {},
         0},
        {"unknown bridge command",
         "js-bridge:Back:NativeBridge",
         WKNavigationActionPolicy::cancel,
         {},
         {},
         {},
         0},
        {"ordinary page", kGames + "/next", WKNavigationActionPolicy::allow, {}, {}, {}, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // One browser and one application serve all the rows, so their counters keep growing. The
        // values from before the row are kept and the checks below look at the difference.
        const auto opened = application.openedURLs().size();
        const auto scripts = browser->webView()->evaluatedScripts().size();
        const int signIns = browser->legacySignInRequests();
        std::vector<std::string> asked;
        // Takes the browser's place as navigation delegate for one row, to catch a load that the
        // browser itself starts while it decides. The row's own address does not show up here,
        // because decide() hands it to the browser directly.
        struct Recorder : platform::WKNavigationDelegate {
            SmartWKWebViewController* browser;
            std::vector<std::string>* asked;
            void decidePolicyForNavigationAction(platform::WKWebView& view,
                                                 const platform::WKNavigationAction& action,
                                                 DecisionHandler handler) override {
                asked->push_back(action.url);
                // The browser still sees the action, but its answer is thrown away. Cancelling
                // instead keeps the web view on the games page, so the replacement address is not
                // fetched and the next row starts from the same page.
                browser->decidePolicyForNavigationAction(view, action, [](auto) {});
                handler(WKNavigationActionPolicy::cancel);
            }
        } recorder;
        recorder.browser = browser.get();
        recorder.asked = &asked;
        browser->webView()->setNavigationDelegate(&recorder);
        EXPECT_EQ(decide(*browser, *browser->webView(), row.url), row.decision);
        // The recorder is a local of this row, so the browser must be the delegate again before
        // the row ends; otherwise the web view would be left pointing at an object that is gone.
        browser->webView()->setNavigationDelegate(browser.get());

        // The cast gives null when nothing is presented and also when something else is, so the
        // sign-in row correctly counts as having no share sheet.
        auto* sheet =
            dynamic_cast<platform::UIActivityViewController*>(browser->presentedViewController().get());
        EXPECT_EQ(sheet != nullptr, row.shared.has_value());
        if (sheet && row.shared) {
            EXPECT_EQ(sheet->activityItems(), std::vector<std::string>{*row.shared});
            // The sheet is closed so that it is not mistaken for the result of the next row.
            browser->dismiss(false);
        }
        if (row.signInRequests > 0) {
            auto* stack =
                dynamic_cast<platform::UINavigationController*>(browser->presentedViewController().get());
            ASSERT_NE(stack, nullptr) << "the older sign-in screen in a stack of its own";
            auto* login = dynamic_cast<LoginViewController*>(stack->viewControllers().front().get());
            ASSERT_NE(login, nullptr);
            EXPECT_TRUE(login->isNeedDelegate());
            // The browser makes itself the delegate of the sign-in screen. The cast picks its
            // LoginSuccessDelegate part, so that two pointers of the same type are compared.
            EXPECT_EQ(login->delegate(), static_cast<LoginSuccessDelegate*>(browser.get()));
            browser->dismiss(false);
        }
        if (row.openedOutside) {
            // This stops the test if nothing was opened, so the line after it does not read the
            // last element of a list that may be empty.
            ASSERT_EQ(application.openedURLs().size(), opened + 1);
            EXPECT_EQ(application.openedURLs().back().url, *row.openedOutside);
        } else {
            EXPECT_EQ(application.openedURLs().size(), opened);
        }
        if (row.loadedInPlace) {
            // Comparing the whole list also rules out a second load in the same row.
            EXPECT_EQ(asked, std::vector<std::string>{*row.loadedInPlace});
        } else {
            EXPECT_TRUE(asked.empty());
        }
        EXPECT_EQ(browser->legacySignInRequests() - signIns, row.signInRequests);
        EXPECT_EQ(browser->webView()->evaluatedScripts().size(), scripts) << "no answer to the page";
    }
}

TEST_F(SmartWKWebViewControllerTest, TheBridgeAnswersTestConnectionAndIdentifyOnlyForPartnerPages) {
    auto browser = present(kGames);
    // Bridge commands arrive as navigations. They are cancelled because they are no pages to load,
    // and the answer goes back as a script run in the page.
    EXPECT_EQ(decide(*browser, *browser->webView(), SmartWKWebViewController::kTestConnectionCommand),
              WKNavigationActionPolicy::cancel);
    EXPECT_EQ(decide(*browser, *browser->webView(), SmartWKWebViewController::kIdentifyUserCommand),
              WKNavigationActionPolicy::cancel);
    const auto& scripts = browser->webView()->evaluatedScripts();
    // The size is asserted before the two entries are read. The order matters too: the answers
    // come in the order of the commands.
    ASSERT_EQ(scripts.size(), 2u);
    EXPECT_EQ(scripts[0].script, "NativeBridge.resultForCallback(NativeBridge.testConnectionCallback)");
    // Just the beginning is compared, since the record after it holds this device's identifier and
    // the current time. The whole text is checked with fixed values in the next test.
    EXPECT_TRUE(scripts[1].script.starts_with(
        "NativeBridge.resultForCallback(NativeBridge.requestMakoDataCallback,     encodeURIComponent(\n"));
    EXPECT_EQ(scripts[1].script.find("Orv0-Br1dge-K3y-18"), std::string::npos) << "the constant stays secret";

    // The first browser is closed so that the second can be presented. On the service's own page
    // the command is still cancelled, so it is not loaded as an address, but no script follows.
    navigation->dismiss(false);
    auto other = present(kSite + "/faq?platform=ios&header=0");
    EXPECT_EQ(decide(*other, *other->webView(), SmartWKWebViewController::kIdentifyUserCommand),
              WKNavigationActionPolicy::cancel);
    EXPECT_TRUE(other->webView()->evaluatedScripts().empty()) << "the service's own page is no partner";
}

TEST_F(SmartWKWebViewControllerTest, TheIdentitySignatureAndReplyAreKnownAnswers) {
    // SHA-256 of "device-1" + "Orv0-Br1dge-K3y-18" + "9" + "5".
    EXPECT_EQ(identitySignature("device-1", "Orv0-Br1dge-K3y-18", 9, 5),
              "9f1513384bd1abcad310c221ac13a2158b380c3a02d7c40ba8c7f271666d6c06");
    // Equal input gives an equal signature, and changing just the last number from 5 to 6 gives a
    // different one.
    EXPECT_EQ(identitySignature("device-1", "Orv0-Br1dge-K3y-18", 9, 5),
              identitySignature("device-1", "Orv0-Br1dge-K3y-18", 9, 5));
    EXPECT_NE(identitySignature("device-1", "Orv0-Br1dge-K3y-18", 9, 5),
              identitySignature("device-1", "Orv0-Br1dge-K3y-18", 9, 6));

    // The two records differ in their time alone. The signature is made from the 9 and 5 passed in
    // and not from that time, so it stays the same while the timestamp moves on. The timestamp is
    // in whole milliseconds: 1700000000.1234 seconds becomes "1700000000123".
    const auto first = makeIdentityRecord("dev\"ice", "c", 1700000000.1234, 9, 5, "17.0");
    const auto second = makeIdentityRecord("dev\"ice", "c", 1700000030.5, 9, 5, "17.0");
    EXPECT_EQ(first.signature, second.signature) << "the same minute";
    EXPECT_EQ(first.timestamp, "1700000000123");
    EXPECT_NE(first.timestamp, second.timestamp);
    // The text is compared to the last space. The quote in the identifier dev"ice must come out as
    // \" in the script, because a bare one would end the string early and break the JSON around
    // it.
    EXPECT_EQ(identityReplyScript(first),
              "NativeBridge.resultForCallback(NativeBridge.requestMakoDataCallback,     encodeURIComponent(\n"
              "        JSON.stringify({\n"
              "            \"device_id\": \"dev\\\"ice\",\n"
              "            \"signature\": \"" +
                  first.signature +
                  "\",\n"
                  "            \"timestamp\": \"1700000000123\",\n"
                  "            \"os_type\": \"ios\",\n"
                  "            \"os_version\": \"17.0\"\n"
                  "        })\n"
                  "    ))");
}

TEST_F(SmartWKWebViewControllerTest, TheBackCommandClosesTheBrowserAndTellsTheOpenerAfterwards) {
    auto browser = present(kGames);
    EXPECT_EQ(decide(*browser, *browser->webView(), SmartWKWebViewController::kBackCommand),
              WKNavigationActionPolicy::cancel);
    EXPECT_EQ(opener.dismissals, 0) << "the closing waits for the decision";
    // The browser closes in a later turn of the loop, after the page has had its decision. The
    // wait gives up after a time limit, so the count below is what fails the test if the opener
    // was not told, or was told twice by then.
    loop().runUntil([&] { return opener.dismissals > 0; }, support::kWaitTimeoutSeconds);
    EXPECT_EQ(opener.dismissals, 1);
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    EXPECT_TRUE(browser->webView()->evaluatedScripts().empty()) << "simpleCallback is not called";
}

TEST_F(SmartWKWebViewControllerTest, MessagesFromOtherOriginsAreDroppedAndThePickedPhotoReachesThePage) {
    // The device is given a photo album but no camera, so the camera request below has nothing to
    // open while the gallery request does.
    platform::UIImagePickerController::setAvailableSourceTypes(
        {platform::UIImagePickerSourceType::savedPhotosAlbum});
    auto browser = present(kGames);
    auto& controller = *browser->webView()->configuration().userContentController;
    // The names are compared in order, so adding, removing or moving a handler means changing this
    // list as well.
    EXPECT_EQ(
        controller.handlerNames(),
        (std::vector<std::string>{"OpenCameraHandler", "OpenGalleryHandler", "openGallery",
                                  "RequestPermission", "doLogin", "doShowHeader", "enableScreenRecord"}));
    // A message from a foreign origin gives a true result and opens nothing. From the page's own
    // origin the result is false, even for the camera request, which has no visible effect here.
    EXPECT_TRUE(controller.postMessage("openGallery", "\"\"", "https://elsewhere.example"));
    EXPECT_EQ(browser->presentedViewController(), nullptr);
    EXPECT_FALSE(controller.postMessage("OpenCameraHandler", "\"\"", "https://altura-web.orvo.example"));
    EXPECT_EQ(browser->presentedViewController(), nullptr) << "no camera on this device";

    EXPECT_FALSE(controller.postMessage("openGallery", "\"\"", "https://altura-web.orvo.example"));
    ASSERT_EQ(browser->presentedViewController(), browser->imagePicker());
    ASSERT_EQ(platform::pickPhoto(*browser->imagePicker(), "sunset.png"), std::nullopt);
    // The photo reaches the page in a later turn of the loop, not within the pick itself.
    loop().runUntil([&] { return !browser->webView()->evaluatedScripts().empty(); },
                    support::kWaitTimeoutSeconds);
    ASSERT_EQ(browser->webView()->evaluatedScripts().size(), 1u);
    const std::string& script = browser->webView()->evaluatedScripts()[0].script;
    ASSERT_TRUE(script.starts_with("imageData(`") && script.ends_with("`)"));
    // The opening "imageData(`" is 11 characters long and the closing "`)" 2, so 13 are taken off
    // in all. The check above makes sure that both are there before the text is cut.
    const std::string base64 = script.substr(11, script.size() - 13);
    EXPECT_EQ(base64.find("\r\n"), 64u) << "lines of 64 characters";
    // The line breaks just checked are not part of the Base64 alphabet, so the decoder is told to
    // skip them.
    const auto png = platform::base64Decode(base64, platform::Base64LineBreaks::skipped);
    ASSERT_TRUE(png);
    EXPECT_TRUE(png->starts_with("\x89PNG"));
}

// The page asked for a photo, then went on to another site while the picker was open: the photo
// is not handed to that site.
TEST_F(SmartWKWebViewControllerTest, APhotoPickedAfterThePageLeftForAnotherSiteIsNotSent) {
    platform::UIImagePickerController::setAvailableSourceTypes(
        {platform::UIImagePickerSourceType::savedPhotosAlbum});
    auto browser = present(kGames);
    auto& controller = *browser->webView()->configuration().userContentController;
    EXPECT_FALSE(controller.postMessage("openGallery", "\"\"", "https://altura-web.orvo.example"));
    ASSERT_EQ(browser->presentedViewController(), browser->imagePicker());
    // Replaces the page while the picker is still open. The second argument gives the new page its
    // address, so its origin no longer matches the one that asked.
    browser->webView()->loadHTMLString("<p>elsewhere</p>", "https://elsewhere.example/page");
    ASSERT_EQ(platform::pickPhoto(*browser->imagePicker(), "sunset.png"), std::nullopt);
    loop().runUntil([&] { return browser->presentedViewController() == nullptr; },
                    support::kWaitTimeoutSeconds);
    // The loop runs on for a while after the picker has closed, so that a script sent late would
    // still be noticed by the last check.
    loop().advance(1);
    EXPECT_EQ(browser->presentedViewController(), nullptr) << "the picker closed";
    EXPECT_TRUE(browser->webView()->evaluatedScripts().empty());
}

TEST_F(SmartWKWebViewControllerTest, TheRecordingBlockerFollowsThePageAndTheScreen) {
    auto browser = present(kGames);
    auto& controller = *browser->webView()->configuration().userContentController;
    // Recording starts before the page has said anything, which shows the default.
    platform::UIScreen::main().setCaptured(true);
    EXPECT_TRUE(browser->blockerScreenRecordView()->isHidden()) << "recording is allowed by default";
    // The page forbids recording while one is already running, so the blocker has to appear at
    // once and not wait for the next change of the screen.
    EXPECT_FALSE(controller.postMessage("enableScreenRecord", R"({"enable":false})",
                                        "https://altura-web.orvo.example"));
    EXPECT_FALSE(browser->blockerScreenRecordView()->isHidden());
    // The blocker needs both a running recording and a page that forbids it. Here the recording
    // ends, so it goes away although the ban still stands.
    platform::UIScreen::main().setCaptured(false);
    EXPECT_TRUE(browser->blockerScreenRecordView()->isHidden());
    // A string instead of a boolean, an array instead of an object, and an object without the key.
    // Recording is already forbidden at this point, and none of these bodies may switch it back
    // on.
    for (const char* body : {R"({"enable":"yes"})", R"([true])", R"({})"}) {
        EXPECT_FALSE(controller.postMessage("enableScreenRecord", body, "https://altura-web.orvo.example"));
        EXPECT_FALSE(browser->isScreenRecordEnable()) << body;
    }
    EXPECT_FALSE(controller.postMessage("enableScreenRecord", R"({"enable":true})",
                                        "https://altura-web.orvo.example"));
    // With recording allowed again, a new recording leaves the blocker hidden.
    platform::UIScreen::main().setCaptured(true);
    EXPECT_TRUE(browser->blockerScreenRecordView()->isHidden());
}

TEST_F(SmartWKWebViewControllerTest, TheSignInPromptHandsTheChoiceToTheOpener) {
    auto browser = present(kGames);
    auto& controller = *browser->webView()->configuration().userContentController;
    EXPECT_FALSE(controller.postMessage("doLogin", "\"\"", "https://altura-web.orvo.example"));
    // The prompt is added as a child of the browser, so it is looked for among the children and
    // not as a presented screen.
    ASSERT_FALSE(browser->children().empty());
    // Calls the handler of the prompt's sign-in button directly.
    browser->didClickSignIn();
    loop().runUntil([&] { return !opener.logins.empty(); }, support::kWaitTimeoutSeconds);
    EXPECT_EQ(opener.logins, std::vector<std::string>{kGames});
    // Signing in is reported through the login call alone; the opener does not get a dismissal for
    // it as well.
    EXPECT_EQ(opener.dismissals, 0);
}

} // namespace
} // namespace orvo::test
