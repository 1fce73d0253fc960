// The games page: its address per host and sign-in state, the site's messages (from its HTTPS
// hosts only), the photo sent back, and where each link opens.
#include "../web/WebPageFixture.hpp"

#include "App/AppDelegate.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "Classes/UI/Account/Login/LoginViewController.hpp"
#include "Classes/UI/Games/GamesViewController.hpp"
#include "Classes/UI/WebView/SmartWKWebViewController.hpp"
#include "Core/Network/Models/LoginNewEntity.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "platform/device/PhotoPicking.hpp"
#include "platform/foundation/Base64.hpp"
#include "platform/uikit/UIActivityViewController.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIPanGestureRecognizer.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

namespace orvo::test {
namespace {

using platform::WKNavigationActionPolicy;

// The site is the address the page loads; the origin is its scheme and host without a path, the
// form in which post() names the sender of a message.
const std::string kGamesSite = "https://altura-web.orvo.example/games";
const std::string kGamesOrigin = "https://altura-web.orvo.example";

// Runs the games page over the demo service with an app delegate in place, since the site's header
// messages act on the delegate's bar. The page opened last is kept in `page`, where post() finds
// it.
class GamesPageTest : public WebPageFixture {
protected:
    // The base class resets the UI layer, so it runs first; the delegate and its bar are put in
    // place on the fresh one.
    void SetUp() override {
        WebPageFixture::SetUp();
        app = std::make_shared<AppDelegate>();
        platform::UIApplication::shared().setDelegate(app.get());
        app->pillarVc = std::make_shared<PillarViewController>();
    }
    // The references held here are dropped while the base class's window and service still stand,
    // and only then does the base take those down.
    void TearDown() override {
        page.reset();
        app.reset();
        WebPageFixture::TearDown();
    }
    // The appearance is signalled by hand because the page loads when it appears; pushing it and
    // loading its view are not relied on for that. No address is a valid opening and loads
    // nothing.
    std::shared_ptr<GamesViewController> open(std::optional<std::string> address) {
        page = std::make_shared<GamesViewController>(GamesOpening{.url = std::move(address)});
        navigation->pushViewController(page, false);
        page->loadViewIfNeeded();
        page->viewWillAppear(false);
        return page;
    }
    // The address of the last request the demo service logged, once `count` have arrived.
    std::string requested(std::size_t count) {
        // Reads the request at position `count`, counting from one, even if more have come. When
        // too few arrive the wait fails the test, and the empty result keeps the index below
        // within the log.
        EXPECT_TRUE(runUntilRequests(count));
        const auto requests = demo().requests();
        if (requests.size() < count) {
            return {};
        }
        const auto& last = requests[count - 1];
        // Cuts off a port. Without a colon, find gives npos and substr keeps the whole host, so
        // both forms compare with the plain addresses in the tests.
        std::string host = last.host.substr(0, last.host.find(':'));
        // The scheme is rebuilt from the connection's TLS flag, which lets a test tell a plain
        // http load from an https one.
        return std::string(last.tls ? "https://" : "http://") + host + last.path +
               (last.query.empty() ? "" : "?" + last.query);
    }
    // The address of the last logged request whose address contains `part`, once one has arrived.
    std::string requestedMatching(const std::string& part) {
        std::string found;
        // The result of the wait is not checked: on a timeout `found` is still empty and the
        // caller's comparison fails. Each pass goes through the whole log again, so other requests
        // may arrive before or after the wanted one.
        loop().runUntil(
            [&] {
                for (const auto& request : demo().requests()) {
                    std::string host = request.host.substr(0, request.host.find(':'));
                    std::string address = std::string(request.tls ? "https://" : "http://") + host +
                                          request.path + (request.query.empty() ? "" : "?" + request.query);
                    if (address.find(part) != std::string::npos) {
                        found = address;
                    }
                }
                return !found.empty();
            },
            support::kWaitTimeoutSeconds);
        return found;
    }
    // Turns the result of postMessage round, so true here means that the page took the message.
    // The defaults describe a sender the page accepts, and a test changes one of them to see a
    // message dropped.
    bool post(const std::string& name, const std::string& body, const std::string& origin = kGamesOrigin,
              bool mainFrame = true) {
        return !page->webView()->configuration().userContentController->postMessage(name, body, origin,
                                                                                    mainFrame);
    }

    std::shared_ptr<AppDelegate> app;
    std::shared_ptr<GamesViewController> page;
};

// Loads one address per row with the same token stored throughout, so only the sign-in record and
// the address can make the difference.
TEST_F(GamesPageTest, TheTokenGoesOnlyToTheGamesSitesOwnHostsForASignedInUser) {
    struct Case {
        const char* name;
        std::string address;
        bool signedIn;
        std::string loaded;
    };
    // The token a+b=c&d is percent-encoded: + becomes %2B, = becomes %3D and & becomes %26, since
    // left as they are they would split or alter the query. It is joined with ? to an address
    // without a query and with & after level=2. The last two rows are signed in and still load
    // without a token, one for its host and one for plain http.
    const Case cases[] = {
        {"signed in", kGamesSite, true, kGamesSite + "?token=a%2Bb%3Dc%26d"},
        {"signed in, a query", kGamesSite + "?level=2", true, kGamesSite + "?level=2&token=a%2Bb%3Dc%26d"},
        {"signed out", kGamesSite, false, kGamesSite},
        {"another host", "https://www.dev.orvo.example/games", true, "https://www.dev.orvo.example/games"},
        {"plain http", "http://altura-web.orvo.example/games", true, "http://altura-web.orvo.example/games"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The defaults outlast a row, so the sign-in record of the row before has to go first.
        Defaults::remove(DefaultsKeys::login);
        Defaults::set(DefaultsKeys::token, std::string("a+b=c&d"));
        if (c.signedIn) {
            // An entity with no fields filled in is enough: the presence of the record makes the
            // user signed in.
            Defaults::set(DefaultsKeys::login, LoginNewEntity{});
        }
        demo().clearRequests();
        open(c.address);
        EXPECT_EQ(requested(1), c.loaded);
        // Requests still under way finish here, so they cannot turn up in the next row's log as
        // its first request.
        drain();
        navigation->popViewController(false);
    }
    demo().clearRequests();
    open(std::nullopt);
    drain();
    EXPECT_TRUE(demo().requests().empty()) << "no address loads nothing";
}

// Follows one page through a second appearance and three notifications, telling the loads apart by
// clearing the log or by a distinctive part of the address.
TEST_F(GamesPageTest, EveryAppearanceReloadsAndTheSearchAndRefreshLoadTheirPages) {
    open(kGamesSite);
    EXPECT_EQ(requested(1), kGamesSite);
    drain();
    demo().clearRequests();
    page->viewWillAppear(false);
    EXPECT_EQ(requested(1), kGamesSite) << "every appearance loads again";
    drain();
    // The token changes while the page is open, and the search address must carry the new one,
    // with its & written as %26.
    Defaults::set(DefaultsKeys::token, std::string("t&1"));
    platform::NotificationCenter::defaultCenter().post(kOpenSearchGames);
    EXPECT_EQ(requestedMatching("/Search/"),
              "https://altura-web.dev.orvo.example/Search/ComingSoon?token=t%261&platform=ios");
    // A url that is a number has no expectation of its own; the proper one posted next shows that
    // the page still answers the notification.
    platform::NotificationCenter::defaultCenter().post(GamesViewController::refreshNotification,
                                                       platform::UserInfo{{"url", 42}});
    platform::NotificationCenter::defaultCenter().post(
        GamesViewController::refreshNotification,
        platform::UserInfo{{"url", std::string(kGamesSite + "?r=1")}});
    // Looked up by its query rather than by position, because the log also holds the search
    // request and whatever that page asked for.
    EXPECT_EQ(requestedMatching("?r="), kGamesSite + "?r=1");
    drain();
}

TEST_F(GamesPageTest, TheSitesMessagesActOnlyFromItsHttpsMainFrame) {
    // The photo album is the only source on this device, so the camera message has nothing to
    // present while the gallery message does.
    platform::UIImagePickerController::setAvailableSourceTypes(
        {platform::UIImagePickerSourceType::savedPhotosAlbum});
    open(kGamesSite);
    ASSERT_TRUE(waitForLoad(*page->webView()));
    EXPECT_EQ(page->webView()->configuration().userContentController->handlerNames(),
              (std::vector<std::string>{"OpenCameraHandler", "OpenGalleryHandler", "openGallery",
                                        "RequestPermission", "doLogin", "doShowHeader"}));
    // These three fail on one point each: a foreign host, the right host over http, and a
    // sub-frame. The bar is visible and nothing is presented at the start, so a message acted on
    // by mistake would show in the two checks that follow.
    EXPECT_FALSE(post("doShowHeader", R"({"value":"false"})", "https://elsewhere.example"));
    EXPECT_FALSE(post("doShowHeader", R"({"value":"false"})", "http://altura-web.orvo.example"));
    EXPECT_FALSE(post("openGallery", "\"\"", kGamesOrigin, false));
    EXPECT_FALSE(app->pillarVc->isPillarHidden());
    EXPECT_EQ(navigation->presentedViewController(), nullptr);

    struct Case {
        const char* body;
        bool hidden;
    };
    // The bar shows only for an object whose value is the exact text true. Another capitalisation,
    // the boolean true and a bare string all hide it. The last row shows it again after three rows
    // that hid it, so the final state is not left over from an earlier row.
    for (const Case& c : {Case{R"({"value":"false"})", true}, Case{R"({"value":"true"})", false},
                          Case{R"({"value":"True"})", true}, Case{R"({"value":true})", true},
                          Case{R"("true")", true}, Case{R"({"value":"true"})", false}}) {
        ASSERT_TRUE(post("doShowHeader", c.body)) << c.body;
        EXPECT_EQ(app->pillarVc->isPillarHidden(), c.hidden) << c.body;
    }
    ASSERT_TRUE(post("RequestPermission", "\"\""));
    ASSERT_TRUE(post("OpenCameraHandler", "\"\""));
    EXPECT_EQ(navigation->presentedViewController(), nullptr) << "no camera on this device";

    ASSERT_TRUE(post("openGallery", "\"\""));
    // The presented screen has to be the page's own picker, since the photo is then chosen through
    // that object.
    ASSERT_EQ(navigation->presentedViewController(), page->imagePicker());
    EXPECT_EQ(page->imagePicker()->sourceType(), platform::UIImagePickerSourceType::savedPhotosAlbum);
    ASSERT_EQ(platform::pickPhoto(*page->imagePicker(), "sunset.png"), std::nullopt);
    // The photo reaches the site as a script, some time after the pick, so the loop runs until one
    // has been evaluated.
    loop().runUntil([&] { return !page->webView()->evaluatedScripts().empty(); },
                    support::kWaitTimeoutSeconds);
    ASSERT_EQ(page->webView()->evaluatedScripts().size(), 1u);
    const std::string& script = page->webView()->evaluatedScripts()[0].script;
    ASSERT_TRUE(script.starts_with("imageData(`") && script.ends_with("`)"));
    // The opening imageData(` takes 11 characters and the closing `) takes 2, so the Base64 text
    // starts at 11 and is 13 shorter than the script. Line breaks inside it are skipped in
    // decoding.
    const auto png =
        platform::base64Decode(script.substr(11, script.size() - 13), platform::Base64LineBreaks::skipped);
    ASSERT_TRUE(png);
    // PNG data starts with these four bytes, so what the site receives is a picture in that format
    // and not just any decodable text.
    EXPECT_TRUE(png->starts_with("\x89PNG"));

    ASSERT_TRUE(post("doLogin", "\"\""));
    bool prompt = false;
    // The sign-in prompt is added as a child of the page rather than presented, so it is looked
    // for among the children.
    for (const auto& child : page->children()) {
        prompt = prompt || std::dynamic_pointer_cast<CustomDialogViewController>(child) != nullptr;
    }
    EXPECT_TRUE(prompt);
}

TEST_F(GamesPageTest, NavigationPolicyRows) {
    open(kGamesSite);
    auto& application = platform::UIApplication::shared();
    // The optional fields name the one effect a row expects: a share sheet's text, an address
    // handed to the system, or an address for the in-app browser. A row with none of them and no
    // sign-in must leave the screens alone.
    struct Row {
        const char* name;
        std::string url;
        WKNavigationActionPolicy decision;
        std::optional<std::string> shared;
        std::optional<std::string> openedOutside;
        std::optional<std::string> browser;
        bool signIn;
    };
    // The gameagglink scheme is replaced by https. On html5.alturagames.example the result opens
    // in the in-app browser, and on another host it goes outside. With the https// marker in
    // front, the same html5 address goes outside as well. In the share rows, text=one followed by
    // text=two gives two.
    const Row rows[] = {
        {"partner sign-in",
         "https://members.partnerclub.example/login",
         WKNavigationActionPolicy::cancel,
         {},
         {},
         {},
         true},
        {"share, last text",
         "whatsapp://send?text=one&text=two",
         WKNavigationActionPolicy::allow,
         "two",
         {},
         {},
         false},
        {"share without query", "whatsapp://send", WKNavigationActionPolicy::allow, {}, {}, {}, false},
        {"news share",
         "line://newsportal.orvo.example/s?text=hi",
         WKNavigationActionPolicy::allow,
         "hi",
         {},
         {},
         false},
        {"mail",
         "mailto:help@orvo.example",
         WKNavigationActionPolicy::cancel,
         {},
         "mailto:help@orvo.example",
         {},
         false},
        {"html5 game",
         "gameagglink://html5.alturagames.example/play/7",
         WKNavigationActionPolicy::cancel,
         {},
         {},
         "https://html5.alturagames.example/play/7",
         false},
        {"https marker",
         "gameagglink://https//html5.alturagames.example/play/7",
         WKNavigationActionPolicy::cancel,
         {},
         "https://html5.alturagames.example/play/7",
         {},
         false},
        {"other game host",
         "gameagglink://games.elsewhere.example/x",
         WKNavigationActionPolicy::cancel,
         {},
         "https://games.elsewhere.example/x",
         {},
         false},
        {"ordinary link", "https://elsewhere.example/a", WKNavigationActionPolicy::allow, {}, {}, {}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Both the opened addresses and the controller stack are compared by size with their state
        // before the decision, because the page lives through the whole table.
        const auto openedBefore = application.openedURLs().size();
        const auto stackBefore = navigation->viewControllers().size();
        EXPECT_EQ(decide(*page, *page->webView(), row.url), row.decision);
        auto sheet = std::dynamic_pointer_cast<platform::UIActivityViewController>(
            navigation->presentedViewController());
        // A row without a sheet gives no value, so a sheet that should not be there and one with
        // the wrong text fail in the same comparison.
        EXPECT_EQ(sheet ? std::optional<std::string>(sheet->activityItems().at(0)) : std::nullopt,
                  row.shared);
        auto browser =
            std::dynamic_pointer_cast<SmartWKWebViewController>(navigation->presentedViewController());
        EXPECT_EQ(browser ? std::optional<std::string>(browser->opening().url) : std::nullopt, row.browser);
        if (browser) {
            // The browser takes over the page's own choice on hiding the address, instead of
            // having a fixed one.
            EXPECT_EQ(browser->opening().isHideURL, page->opening().isHideURL);
        }
        EXPECT_EQ(application.openedURLs().size() > openedBefore
                      ? std::optional<std::string>(application.openedURLs().back().url)
                      : std::nullopt,
                  row.openedOutside);
        EXPECT_EQ(navigation->viewControllers().size() > stackBefore, row.signIn);
        if (row.signIn) {
            auto* login = dynamic_cast<LoginViewController*>(navigation->topViewController());
            ASSERT_TRUE(login);
            EXPECT_TRUE(login->isNeedDelegate());
            // The page makes itself the login screen's delegate, which is how it can hear of the
            // sign-in's outcome.
            EXPECT_EQ(login->delegate(), page.get());
        }
        if (navigation->presentedViewController()) {
            navigation->dismiss(false);
        }
        // The sign-in row pushes a screen above the page; going back to the page gives the next
        // row the same stack to start from.
        if (navigation->viewControllers().size() > stackBefore) {
            navigation->popToViewController(page.get(), false);
        }
    }
}

// Dragging the page down moves it and keeps the web page at its top; an upward pan hands the drag
// to the page's own scrolling until it is back at its top with the finger at rest.
TEST_F(GamesPageTest, APanOverThePageDragsItUntilThePageScrollsUp) {
    open(kGamesSite);
    // The address is not needed here: the call serves to wait for the first request, and the drain
    // then lets the load finish, so that it cannot disturb the offsets set below.
    requested(1);
    drain();
    page->view()->layoutIfNeeded();
    auto& scroll = *page->webView()->scrollView();
    auto recognizer = std::make_shared<platform::UIPanGestureRecognizer>();
    page->webView()->addGestureRecognizer(recognizer);
    auto& pan = *recognizer;
    // simulate() only sets the gesture's state and translation; the page's handler is then called
    // by hand, once per step.
    pan.simulate(platform::UIGestureRecognizer::State::began, {0, 0});
    page->panGestureActionWebView(pan);
    // The page is scrolled by 40 before the drag. A pull of 120 must move the view by the full 120
    // and put the scroll offset back to 0, so the two movements do not add up.
    scroll.setContentOffset({0, 40});
    pan.simulate(platform::UIGestureRecognizer::State::changed, {0, 120});
    page->panGestureActionWebView(pan);
    EXPECT_EQ(page->view()->frame().origin.y, 120);
    EXPECT_EQ(scroll.contentOffset().y, 0);

    // A negative translation is the upward pan that turns dragging off. The view stays at 120, and
    // the downward step to 200 that follows must not move it either.
    pan.simulate(platform::UIGestureRecognizer::State::changed, {0, -10});
    page->panGestureActionWebView(pan);
    EXPECT_FALSE(page->isDraggingEnabled());
    pan.simulate(platform::UIGestureRecognizer::State::changed, {0, 200});
    page->panGestureActionWebView(pan);
    EXPECT_EQ(page->view()->frame().origin.y, 120) << "the page scrolls; it is not dragged";

    // At an offset of 30 the page is not at its top, so dragging stays off; the later report with
    // offset 0 turns it on again.
    scroll.setContentOffset({0, 30});
    page->scrollViewDidScroll(scroll);
    EXPECT_FALSE(page->isDraggingEnabled());
    scroll.setContentOffset({0, 0});
    page->scrollViewDidScroll(scroll);
    EXPECT_TRUE(page->isDraggingEnabled());
}

} // namespace
} // namespace orvo::test
