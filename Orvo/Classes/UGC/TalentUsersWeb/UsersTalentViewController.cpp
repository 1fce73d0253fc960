/*
 * Shows the short-video site's profile page in a web view and answers what that page asks for.
 * loadView() builds the web view, each appearance has the presenter work out the address, and
 * drawPage() passes the load state to the web view; load results go back to the presenter through
 * loadListener(). Script messages arrive in didReceiveScriptMessage(), which opens the feed, the
 * login screen or the photo picker. The page is registered as an upload host from viewWillAppear()
 * until viewDidDisappear().
 */
#include "Classes/UGC/TalentUsersWeb/UsersTalentViewController.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Routing/PushShortVideoFeed.hpp"
#include "App/Routing/VideoFeedMessage.hpp"
#include "App/Upload/UploadService.hpp"
#include "Classes/UGC/TalentUsersWeb/UsersTalentPresenter.hpp"
#include "Classes/UGC/TalentUsersWeb/UsersTalentRouter.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewViewController.hpp"
#include "ScreenKit/Base/PlainScreenNib.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "ScreenKit/Helpers/ShortVideoWebPage.hpp"
#include "ScreenKit/Helpers/WebPhotoPicker.hpp"
#include "kits/http/SecretMasking.hpp"
#include "platform/device/AVCaptureDevice.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <boost/json.hpp>

#include <cstdio>

namespace orvo {

namespace {

void logMessage(const platform::WKScriptMessage& message) {
    // The body is the site's data: logged by its kind and size.
    const std::string body = boost::json::serialize(message.body);
    std::printf("message.name == %s, body of %zu bytes\n", message.name.c_str(), body.size());
}

// Asks for the camera only while the user has not decided yet, since iOS shows its prompt once;
// the answer is just printed, and the page works on without it.
void checkCameraPermission() {
    if (platform::AVCaptureDevice::authorizationStatusForVideo() !=
        platform::AVAuthorizationStatus::notDetermined) {
        return;
    }
    platform::AVCaptureDevice::requestAccessForVideo(
        [](bool granted) { std::printf("%s video\n", granted ? "Granted access to" : "Denied access to"); });
}

} // namespace

UsersTalentViewController::UsersTalentViewController()
    : UIViewController("UsersTalentViewController"),
      imagePicker(std::make_shared<platform::UIImagePickerController>()) {
    // Done in the constructor so that the nib is registered under this name before loadView()
    // calls the base class.
    registerPlainScreenNib(nibName());
}

void UsersTalentViewController::loadView() {
    UIViewController::loadView();
    auto layout = makeShortVideoWebLayout(*view(), "talentWeb");
    viewUser = layout.container;
    progressUploadView = layout.strip;
    progressUploadLabel = layout.stripLabel;
    // A new kind of message needs its name in this list as well as a branch in
    // didReceiveScriptMessage().
    webView = makeShortVideoWebView(
        *viewUser, this, {"openVideoUser", "openVideoProfile", "openGallery", "openCamera", "login"});
    webView->setAccessibilityIdentifier("talentWeb.page");
    webView->setNavigationDelegate(this);
    lockZoom(*webView);
    // The page owns the web view that gets this handler, so a strong capture could keep both alive
    // for good.
    platform::WeakRef<UsersTalentViewController> self = this;
    addPullToRefresh(*webView, [self] {
        if (auto* page = self.get(); page != nullptr && page->presenter) {
            page->presenter->reloadPulled();
        }
    });
}

void UsersTalentViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(true);
    }
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, animated);
    }
    checkCameraPermission();
    if (presenter) {
        // Runs at each appearance, not just the first, so a user coming back from the login screen
        // gets an address for the session stored by then.
        presenter->pageAppearing();
    }
    // The upload service takes a shared pointer of this class; a page not owned by a shared_ptr is
    // simply not registered.
    if (auto self = std::dynamic_pointer_cast<UsersTalentViewController>(weak_from_this().lock())) {
        UploadService::shared().addHost(self);
    }
}

void UsersTalentViewController::viewWillDisappear(bool animated) {
    UIViewController::viewWillDisappear(animated);
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, animated);
    }
}

void UsersTalentViewController::viewDidDisappear(bool animated) {
    UIViewController::viewDidDisappear(animated);
    // Balances addHost() in viewWillAppear(); without it the service would still count a page that
    // is off screen among its hosts.
    UploadService::shared().removeHost(*this);
}

void UsersTalentViewController::drawPage(const WebPageState& page) {
    drawLoad(webView.get(), page);
}

void UsersTalentViewController::didReceiveScriptMessage(platform::WKUserContentController&,
                                                        const platform::WKScriptMessage& message) {
    logMessage(message);
    // A name that matches none of these branches is logged and has no other effect.
    if (message.name == "openVideoProfile") {
        openVideoProfile(message);
    } else if (message.name == "login") {
        login();
    } else if (message.name == "openCamera") {
        openPicker(platform::UIImagePickerSourceType::camera);
    } else if (message.name == "openGallery") {
        openPicker(platform::UIImagePickerSourceType::savedPhotosAlbum);
    }
}

void UsersTalentViewController::openVideoProfile(const platform::WKScriptMessage& message) {
    const auto body = messageObject(message);
    if (!body) {
        return;
    }
    const auto competition = integerMember(*body, "competition_id");
    const auto index = integerMember(*body, "index");
    if (!competition || !index) {
        return; // an object without both integers opens nothing
    }
    if (presenter) {
        presenter->openVideoTalent(*competition, 0, *index, "profile");
    }
    std::printf("competition_id %lld index %lld\n", static_cast<long long>(*competition),
                static_cast<long long>(*index));
}

// Pushes on the navigation controller of the router's screen; if the presenter, router, screen or
// navigation controller is missing, the message is ignored.
void UsersTalentViewController::login() {
    if (!presenter || !presenter->router) {
        return;
    }
    auto* screen = presenter->router->viewController.get();
    auto* navigation = screen ? screen->navigationController() : nullptr;
    if (navigation) {
        navigation->pushViewController(ModuleBuilder::createLoginNewModule(), true);
    }
}

void UsersTalentViewController::openPicker(platform::UIImagePickerSourceType source) {
    // The one picker made in the constructor serves both camera and saved photos, so just the
    // source differs between calls.
    openWebPhotoPicker(*this, imagePicker, source, this);
}

void UsersTalentViewController::didFinishPicking(platform::UIImagePickerController& picker,
                                                 const platform::UIImagePickerResult& result) {
    platform::WeakRef<UsersTalentViewController> self = this;
    // The web view is looked up through the weak reference when the photo is ready to send, and
    // the lookup gives null if the page has gone by then.
    sendPickedPhoto(picker, result,
                    [self]() -> platform::WKWebView* {
                        auto* page = self.get();
                        return page ? page->webView.get() : nullptr;
                    },
                    {shortVideoWebOrigin()});
}

void UsersTalentViewController::didCancel(platform::UIImagePickerController& picker) {
    picker.dismiss(true);
}

// Routes the web view's load results to the presenter's pageFinished() and pageFailed(); null
// while no presenter is set.
WebPageLoadListener* UsersTalentViewController::loadListener() {
    return presenter.get();
}

void UsersTalentViewController::decidePolicyForNavigationAction(platform::WKWebView&,
                                                                const platform::WKNavigationAction& action,
                                                                DecisionHandler decisionHandler) {
    // The profile address carries the session token in its query, so the address is masked before
    // it is printed.
    std::printf("navigation %s\n", kits::http::maskAddress(action.url).c_str());
    // WebKit requires the decision handler to be called once for each navigation, so both outcomes
    // go through this single call.
    decisionHandler(isShortVideoSiteAddress(action.url) ? platform::WKNavigationActionPolicy::allow
                                                        : platform::WKNavigationActionPolicy::cancel);
}

void UsersTalentViewController::showUploadBar(const UploadBar& bar) {
    // The strip is created in loadView(), so a call that comes earlier has nothing to draw on.
    if (!progressUploadView) {
        return;
    }
    auto frame = progressUploadView->frame();
    // The strip is collapsed by height and not hidden; its position and width stay as they were
    // laid out.
    frame.size.height = bar.expanded ? kShortVideoStripHeight : 0;
    progressUploadView->setFrame(frame);
    progressUploadView->setBackgroundColor(bar.barColor());
    progressUploadLabel->setText(bar.shownText());
    progressUploadLabel->setTextColor(bar.labelColor());
}

// Pushes from this page itself and needs neither presenter nor router; input fields not set here
// keep their defaults.
void UsersTalentViewController::openUploadedVideo(std::int64_t videoID) {
    VideoTalentInput input;
    input.videoID = videoID;
    input.videoType = "profile";
    input.clusterName = "";
    pushShortVideoFeed(this, std::move(input));
}

} // namespace orvo
