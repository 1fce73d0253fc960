// The short-video web profile and web search pages: their addresses, the script bridges (from the
// short-video site's HTTPS main frame only), the host they stay on and the search page's strip;
// these two and the vote pop-up cannot be zoomed.
#include "../web/WebPageFixture.hpp"

#include "App/Upload/UploadService.hpp"
#include "Classes/UGC/TalentSearchWeb/SearchTalentRouter.hpp"
#include "Classes/UGC/TalentSearchWeb/SearchTalentViewController.hpp"
#include "Classes/UGC/TalentUsersWeb/UsersTalentPresenter.hpp"
#include "Classes/UGC/TalentUsersWeb/UsersTalentRouter.hpp"
#include "Classes/UGC/TalentUsersWeb/UsersTalentViewController.hpp"
#include "Classes/UGC/TalentVideo/VoteAddress.hpp"
#include "Classes/UGC/TalentVideo/VoteUserView.hpp"
#include "Core/Network/Environment.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileModel.hpp"
#include "ScreenKit/Helpers/ShortVideoWebPage.hpp"
#include "platform/device/PhotoPicking.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/uikit/TapSimulator.hpp"
#include "platform/uikit/UIRefreshControl.hpp"
#include "platform/uikit/UIViewAnimation.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace orvo::test {
namespace {

using platform::WKNavigationActionPolicy;

// Opens the web profile, the web search and the vote pop-up with working web views, and checks
// what they load, which screens they push and how they draw an upload. Script messages go in
// through the web view's content controller with a chosen origin and frame, and their effect is
// mostly read as growth of the navigation stack. Loads and timed animations move on only as the
// test runs the loop, so a test waits for a load before it relies on the page. Stored defaults and
// the animation mode outlive a single step, so tests set or restore what they depend on.
class ShortVideoWebPagesTest : public WebPageFixture {
protected:
    static std::string origin() { return shortVideoWebOrigin(); }
    // True means the message was taken: postMessage gives a value that tests true when it refuses
    // one, hence the negation. The body is JSON text, so an argument such as R"("{...}")" is a
    // JSON string that itself holds JSON, the form the bridges act on.
    static bool post(platform::WKWebView& webView, const std::string& name, const std::string& body,
                     const std::string& from = origin(), bool mainFrame = true) {
        return !webView.configuration().userContentController->postMessage(name, body, from, mainFrame);
    }
    // The class names of the screens on the navigation stack above the first.
    std::size_t pushedCount() const { return navigation->viewControllers().size(); }
};

// With a profile stored the value comes from loginNew, otherwise from token. A profile without
// loginNew gives an empty value and does not fall back to token. The value is percent-encoded
// because a bare "&" would end it: "user&1" has to arrive as "user%261".
TEST_F(ShortVideoWebPagesTest, TheProfileAddressCarriesTheSessionsTokenAsAnEncodedValue) {
    struct Case {
        const char* name;
        std::optional<std::string> token;
        std::optional<std::string> loginNew;
        bool profile;
        std::string tokenValue;
    };
    const Case cases[] = {
        {"profile: loginNew", "visitor", "user&1", true, "user%261"},
        {"no profile: token", "visitor+x", "user", false, "visitor%2Bx"},
        {"profile, no loginNew", "visitor", std::nullopt, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All three defaults are written in each case, because they persist from one to the next.
        // In the last case the nullopt has to clear the "user" left by the case before, or the
        // value would not be empty.
        Defaults::set(DefaultsKeys::token, c.token);
        Defaults::set(DefaultsKeys::loginNew, c.loginNew);
        Defaults::set(DefaultsKeys::profile,
                      c.profile ? std::optional<ProfileModel>(ProfileModel{}) : std::nullopt);
        EXPECT_EQ(UsersTalentPresenter::profileAddress(),
                  shortVideoWebBase() + "/profile?platform=ios&header=0&footer=0&token=" + c.tokenValue);
    }
}

TEST_F(ShortVideoWebPagesTest, TheProfileLoadsOnEachAppearanceAndActsOnTheSitesMessages) {
    // Only the saved photos are available, so openGallery can present a picker while openCamera
    // has no source to use.
    platform::UIImagePickerController::setAvailableSourceTypes(
        {platform::UIImagePickerSourceType::savedPhotosAlbum});
    Defaults::set(DefaultsKeys::token, std::string("visitor"));
    auto page = UsersTalentRouter::createModule();
    navigation->pushViewController(page, false);
    page->loadViewIfNeeded();
    page->viewWillAppear(false);
    ASSERT_TRUE(waitForLoad(*page->webView));
    // A second appearance without leaving the page must send a second request.
    page->viewWillAppear(false);
    ASSERT_TRUE(runUntilRequests(2));
    auto& controller = *page->webView->configuration().userContentController;
    // The vectors are compared whole, so the order in which the handlers are registered counts
    // too.
    EXPECT_EQ(controller.handlerNames(), (std::vector<std::string>{"openVideoUser", "openVideoProfile",
                                                                   "openGallery", "openCamera", "login"}));
    ASSERT_EQ(controller.userScripts().size(), 1u);
    // This pins the length of the injected script, so an edit that changes its length has to
    // change this number as well.
    EXPECT_EQ(controller.userScripts()[0].source.size(), 232u);
    EXPECT_TRUE(controller.userScripts()[0].forMainFrameOnly);

    // The count covers the whole stack, this page included, so only its growth from here has a
    // meaning.
    const auto before = pushedCount();
    // The body is a valid one that pushes a screen further down, so these two refusals can only
    // come from the origin and from the frame.
    EXPECT_FALSE(post(*page->webView, "openVideoProfile", R"("{\"competition_id\":4,\"index\":2}")",
                      "https://elsewhere.example"));
    EXPECT_FALSE(
        post(*page->webView, "openVideoProfile", R"("{\"competition_id\":4,\"index\":2}")", origin(), false));
    EXPECT_EQ(pushedCount(), before);
    // The bridge takes these messages, but the page does nothing with them: text that is no JSON,
    // an array in place of an object, an object not wrapped in a string, and a competition_id
    // given as a string instead of a number.
    for (const char* body : {R"("not json")", R"("[1]")", R"({"competition_id":4,"index":2})",
                             R"("{\"competition_id\":\"4\",\"index\":2}")"}) {
        ASSERT_TRUE(post(*page->webView, "openVideoProfile", body)) << body;
        EXPECT_EQ(pushedCount(), before) << body;
    }
    ASSERT_TRUE(post(*page->webView, "openVideoUser", R"("{\"user_id\":3,\"index\":0}")"));
    EXPECT_EQ(pushedCount(), before) << "openVideoUser only logs";
    ASSERT_TRUE(post(*page->webView, "openVideoProfile", R"("{\"competition_id\":4,\"index\":2}")"));
    EXPECT_EQ(pushedCount(), before + 1);
    // Going back to the page brings the stack to its earlier size, so the login check can again
    // expect before + 1.
    navigation->popToViewController(page.get(), false);

    ASSERT_TRUE(post(*page->webView, "login", "null"));
    EXPECT_EQ(pushedCount(), before + 1);
    navigation->popToViewController(page.get(), false);

    // The camera is tried before the gallery, as the gallery leaves a picker presented and the
    // check for nullptr would no longer hold.
    ASSERT_TRUE(post(*page->webView, "openCamera", "\"\""));
    EXPECT_EQ(navigation->presentedViewController(), nullptr) << "no camera on this device";
    ASSERT_TRUE(post(*page->webView, "openGallery", "\"\""));
    ASSERT_EQ(navigation->presentedViewController(), page->imagePicker);
    ASSERT_EQ(platform::pickPhoto(*page->imagePicker, "sunset.png"), std::nullopt);
    // The script that hands over the picture may run only after the loop has turned, so the test
    // waits for it, up to a time limit.
    loop().runUntil([&] { return !page->webView->evaluatedScripts().empty(); }, support::kWaitTimeoutSeconds);
    ASSERT_EQ(page->webView->evaluatedScripts().size(), 1u);
    EXPECT_TRUE(page->webView->evaluatedScripts()[0].script.starts_with("imageData(`"));

    // Nothing off the site's host is loaded.
    EXPECT_EQ(decide(*page, *page->webView, shortVideoWebBase() + "/video/1"),
              WKNavigationActionPolicy::allow);
    EXPECT_EQ(decide(*page, *page->webView, "https://elsewhere.example/"), WKNavigationActionPolicy::cancel);
    // The right host is not enough: the same host over plain http is cancelled as well.
    EXPECT_EQ(
        decide(*page, *page->webView, "http://" + platform::URL::parse(shortVideoWebBase())->host() + "/"),
        WKNavigationActionPolicy::cancel);
    drain();
}

TEST_F(ShortVideoWebPagesTest, TheProfileDrawsTheUploadBarTheServiceReports) {
    // The page is neither pushed nor made to appear; loading its view is enough to give the strip
    // and label that showUploadBar fills.
    auto page = UsersTalentRouter::createModule();
    page->loadViewIfNeeded();
    UploadBar bar;
    bar.expanded = true;
    bar.state = UploadBarState::failed;
    bar.text = "Upload Failed";
    page->showUploadBar(bar);
    EXPECT_EQ(page->progressUploadView->frame().size.height, kShortVideoStripHeight);
    EXPECT_EQ(page->progressUploadLabel->text(), "Upload Failed");
    EXPECT_EQ(page->progressUploadView->backgroundColor(), bar.barColor());
    // Only expanded changes here. State and text stay as they were, so the height of 0 follows
    // from this flag alone.
    bar.expanded = false;
    page->showUploadBar(bar);
    EXPECT_EQ(page->progressUploadView->frame().size.height, 0);
}

TEST_F(ShortVideoWebPagesTest, TheSearchOpensFeedsByItsRulesAndShowsTheUploadStrip) {
    auto page = SearchTalentRouter::createModule(shortVideoWebBase() + "/search?platform=ios");
    navigation->pushViewController(page, false);
    page->loadViewIfNeeded();
    ASSERT_TRUE(waitForLoad(*page->webView));
    struct Case {
        const char* body;
        std::size_t feeds;
    };
    // The number of screens pushed depends on the body. The first, with a numeric user_id and a
    // query, pushes two; a string user_id pushes one, even "x", which is no number. Without an
    // index, with text that is no JSON, or with an object not wrapped in a string, nothing is
    // pushed.
    for (const Case& c :
         {Case{R"("{\"user_id\":7,\"query\":\"cats\",\"index\":1}")", 2},
          Case{R"("{\"user_id\":\"12\",\"index\":0}")", 1}, Case{R"("{\"user_id\":\"x\",\"index\":0}")", 1},
          Case{R"("{\"user_id\":7}")", 0}, Case{R"("{}")", 0}, Case{R"("no json")", 0},
          Case{R"({"user_id":7,"index":1})", 0}}) {
        // The size is read afresh for each body, and the pop below removes one or two feeds alike.
        const auto before = pushedCount();
        ASSERT_TRUE(post(*page->webView, "openVideoSearch", c.body)) << c.body;
        EXPECT_EQ(pushedCount(), before + c.feeds) << c.body;
        navigation->popToViewController(page.get(), false);
    }
    EXPECT_FALSE(post(*page->webView, "openVideoUser", R"("{\"user_id\":7,\"index\":1}")",
                      "https://elsewhere.example"));

    // On the run loop's clock the strip's animation lasts until the loop is advanced, so it can be
    // observed while running.
    platform::UIView::setAnimationMode(platform::UIAnimationMode::runLoopClock);
    auto& center = platform::NotificationCenter::defaultCenter();
    center.post(UploadService::kUploadProgress, platform::UserInfo{{"progress", 42}});
    // The label is read straight after the post, with no turn of the loop between: progress 42
    // must give "42% Progress Uploading" at once.
    EXPECT_EQ(page->progressUploadLabel->text(), "42% Progress Uploading");
    EXPECT_TRUE(page->animationRunning);
    center.post(UploadService::kUploadProgress, platform::UserInfo{{"progress", 100}});
    EXPECT_EQ(page->progressUploadLabel->text(), "100% Progress Uploading");
    // This carries the clock past the end of the opening animation, which leaves the strip open.
    loop().advance(1.1);
    EXPECT_TRUE(page->isStripOpen());
    EXPECT_EQ(page->progressUploadLabel->text(), "") << "the strip's animation empties the label";
    center.post(UploadService::kUploadProgress, platform::UserInfo{{"progress", 50}});
    EXPECT_FALSE(page->animationRunning) << "the strip opens by itself only once";
    // The label shows a fixed text; the message "lost" carried by the notification does not appear
    // in it.
    center.post(UploadService::kUploadFailure, platform::UserInfo{{"message", std::string("lost")}});
    EXPECT_EQ(page->progressUploadLabel->text(), "Upload Failed");
    center.post(UploadService::kUploadResult, platform::UserInfo{});
    EXPECT_EQ(page->progressUploadLabel->text(), "Upload Success");
    // After the result the strip closes by an animation too, so the clock has to move on before it
    // counts as closed.
    loop().advance(1.1);
    EXPECT_FALSE(page->isStripOpen());
    // The mode is set on the class and not on one view, so it would carry over to later tests. The
    // checks since it was changed are EXPECTs, so this line is reached even when one of them
    // fails.
    platform::UIView::setAnimationMode(platform::UIAnimationMode::immediate);
    drain();
}

// A pull on either page's scroll view loads the page again and ends the refreshing at once.
TEST_F(ShortVideoWebPagesTest, PullingEitherPageReloadsIt) {
    Defaults::set(DefaultsKeys::token, std::string("visitor"));
    const std::vector<std::shared_ptr<platform::UIViewController>> pages{
        UsersTalentRouter::createModule(),
        SearchTalentRouter::createModule(shortVideoWebBase() + "/search?platform=ios")};
    for (const auto& page : pages) {
        SCOPED_TRACE(page->nibName());
        // Emptying the list makes the first request found below belong to this page and not to the
        // one before it.
        demo().clearRequests();
        navigation->pushViewController(page, false);
        page->loadViewIfNeeded();
        // The profile starts its load on appearing, while the search already does so once its view
        // is loaded; the shared steps serve both.
        page->viewWillAppear(false);
        // The web view is reached through the concrete class, so one of the two casts gives null
        // and picks the other branch.
        auto* users = dynamic_cast<UsersTalentViewController*>(page.get());
        auto* search = dynamic_cast<SearchTalentViewController*>(page.get());
        auto& webView = users != nullptr ? *users->webView : *search->webView;
        ASSERT_TRUE(waitForLoad(webView));
        const auto& refresh = webView.scrollView()->refreshControl();
        ASSERT_TRUE(refresh);
        EXPECT_EQ(webView.scrollView()->backgroundColor(),
                  std::optional(platform::UIColor::rgb255(40, 40, 40)));
        const std::string path = demo().requests().front().path;
        // Counts only requests for the page's own path, so others the page may cause do not
        // disturb the comparison with before + 1.
        const auto loads = [&] {
            std::size_t count = 0;
            for (const auto& request : demo().requests()) {
                count += request.path == path ? 1 : 0;
            }
            return count;
        };
        const std::size_t before = loads();
        refresh->simulatePull();
        // The spinner must have stopped by the time the pull returns, without waiting for the new
        // load, which is awaited only below.
        EXPECT_FALSE(refresh->isRefreshing());
        ASSERT_TRUE(loop().runUntil([&] { return loads() == before + 1; }, support::kWaitTimeoutSeconds));
        ASSERT_TRUE(waitForLoad(webView));
        drain();
        navigation->popToRootViewController(false);
    }
}

// Until its first page has loaded, a page's web view still zooms on a double tap; once loaded,
// neither a double tap nor a pinch zooms it.
TEST_F(ShortVideoWebPagesTest, NoPageZoomsOnceItsFirstPageHasLoaded) {
    Defaults::set(DefaultsKeys::token, std::string("visitor"));
    struct Case {
        const char* name;
        // Opens the page and starts its first load; returns its web view, `keep` holds the page.
        std::function<platform::WKWebView&(std::shared_ptr<void>& keep)> open;
    };
    const Case cases[] = {
        {"web profile",
         [this](std::shared_ptr<void>& keep) -> platform::WKWebView& {
             auto page = UsersTalentRouter::createModule();
             navigation->pushViewController(page, false);
             page->loadViewIfNeeded();
             page->viewWillAppear(false);
             keep = page;
             return *page->webView;
         }},
        {"web search",
         [this](std::shared_ptr<void>& keep) -> platform::WKWebView& {
             auto page = SearchTalentRouter::createModule(shortVideoWebBase() + "/search?platform=ios");
             navigation->pushViewController(page, false);
             page->loadViewIfNeeded();
             keep = page;
             return *page->webView;
         }},
        {"vote pop-up",
         [this](std::shared_ptr<void>& keep) -> platform::WKWebView& {
             auto popUp = VoteUserView::make();
             auto& view = *popUp->contentView;
             // The pop-up is not pushed like the other pages, so the test itself gives it a size,
             // makes it opaque and adds it to the window, where taps can reach it.
             view.setFrame(window->bounds());
             view.setAlpha(1);
             view.urlLink = VoteAddress::make(500, 7, 77, 900, "t").address;
             view.loadVotePage();
             window->addSubview(popUp->contentView);
             keep = popUp;
             return *view.webView;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<void> page;
        auto& webView = c.open(page);
        // Layout has to run before the tap, since a tap is resolved against the frames of the
        // views.
        window->layoutIfNeeded();
        auto& scroll = *webView.scrollView();
        ASSERT_EQ(platform::TapSimulator::doubleTap(webView).kind, platform::TapResult::Kind::gesture);
        const double zoomed = scroll.zoomScale();
        EXPECT_GT(zoomed, 1) << "the web view's own double tap, before the page has loaded";

        ASSERT_TRUE(waitForLoad(webView));
        window->layoutIfNeeded();
        EXPECT_EQ(platform::TapSimulator::doubleTap(webView).kind, platform::TapResult::Kind::nothing);
        scroll.pinch(2);
        // The scale stays at the value reached by the first double tap: further zooming is
        // stopped, but the earlier zoom is not undone.
        EXPECT_EQ(scroll.zoomScale(), zoomed);
        auto* delegate = scroll.delegate();
        ASSERT_NE(delegate, nullptr);
        // The delegate is called directly, because the pinch above no longer changes anything, to
        // show that a zoom about to begin turns the recognizer off.
        delegate->scrollViewWillBeginZooming(scroll, nullptr);
        EXPECT_FALSE(scroll.pinchGestureRecognizer().isEnabled())
            << "a zoom that would begin is switched off";

        drain();
        navigation->popToRootViewController(false);
        // Popping the stack does not remove the pop-up, which sits in the window. The walk goes up
        // from the web view until it meets the VoteUser view and takes it out; for the two pushed
        // pages it finds none and ends at the top.
        for (platform::UIView* view = &webView; view != nullptr; view = view->superview()) {
            if (dynamic_cast<VoteUser*>(view) != nullptr) {
                view->removeFromSuperview();
                break;
            }
        }
    }
}

} // namespace
} // namespace orvo::test
