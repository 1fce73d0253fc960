#pragma once

#include "App/Routing/BrowserDelegateRelay.hpp"
#include "Classes/UI/Radio/MiniRadioPlayer/MiniRadioPlayerViewControllerDelegate.hpp"
#include "Core/Network/WebPageSettings.hpp"
#include "ScreenKit/Base/WebPageOpening.hpp"
#include "ScreenKit/Helpers/WebLoadProgress.hpp"
#include "platform/uikit/UIGestureRecognizer.hpp"
#include "platform/uikit/UIViewController.hpp"
#include "platform/web/WKNavigationDelegate.hpp"
#include "platform/web/WKUserContentController.hpp"
#include "platform/web/WKWebView.hpp"

#include <memory>
#include <string>
#include <vector>

namespace orvo {

class MiniRadioPlayerViewController;

// The radio pillar: the sister audio service's web site, with the native mini player docked at
// its foot. The site posts what to play ("FennoWebInterface") and whether the pillar bar shows;
// playback runs in the shared stream manager. Messages are taken only from the main frame of the
// radio site's HTTPS origin. Ad links go to the in-app browser when the user tapped, the audio
// app's store links to the store, and social links to the share sheet.
class FennoWebViewController : public platform::UIViewController,
                               public platform::WKNavigationDelegate,
                               public platform::WKScriptMessageHandler,
                               public MiniRadioPlayerViewControllerDelegate {
public:
    // The mini bar's height while it shows.
    static constexpr double kMiniPlayerHeight = 70;

    // The radio site opened on `opening`, which its opener decides once.
    explicit FennoWebViewController(WebPageOpening opening = {});
    ~FennoWebViewController() override;

    const WebPageOpening& opening() const { return opening_; }

    std::shared_ptr<platform::WKWebView> webView;
    bool isTapped = false;
    // Share targets left out of the sheet; each share extends it.
    std::vector<std::string> exculeType;
    WebLoadProgress progress{platform::UIColor::rgb255(255, 59, 48)};
    std::shared_ptr<platform::UIView> miniPlayerView;
    std::shared_ptr<MiniRadioPlayerViewController> miniPlayer;
    // The last "true" or "false" the site sent: whether the pillar bar shows.
    std::string messageBody = "true";
    bool isBackFromPlayer = false;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

    virtual void setupMiniPlayer();
    virtual void shareLink(const std::string& url);
    virtual void setupProgressView();
    virtual void updateLoadProgress();
    // Loads `url` with "platform=ios" and "player=native"; skipped once right after the full
    // player closed.
    virtual void loadRadioPage(const std::string& url);
    // A play list posted by the site: the mini bar shows and starts its flagged item.
    virtual void handleRadioList(const std::string& body);

    // The address last asked of the web view (with the app's items), empty before the first load.
    const std::string& loadedURL() const { return loadedURL_; }
    bool isMiniPlayerShown() const { return miniPlayerHeight_ > 0; }

    void closeButtonAction();
    void gotTapWithGesture();

    // WKNavigationDelegate
    void decidePolicyForNavigationAction(platform::WKWebView& webView,
                                         const platform::WKNavigationAction& action,
                                         DecisionHandler decisionHandler) override;
    void didStartProvisionalNavigation(platform::WKWebView& webView) override;
    void didFinishNavigation(platform::WKWebView& webView) override;

    // WKScriptMessageHandler: "FennoWebInterface" and "backProfile".
    void didReceiveScriptMessage(platform::WKUserContentController& controller,
                                 const platform::WKScriptMessage& message) override;

    // MiniRadioPlayerViewControllerDelegate
    platform::UINavigationController* hostNavigationController() override { return navigationController(); }
    void radioPlayerDidFinish() override;

    // The in-app browser's requests (through browserRelay).
    void doLoginWithFirstUrl(const std::string& url);
    void doRegister();

private:
    const WebPageOpening opening_;

    void setPillarHidden(bool hidden);
    void setMiniPlayerHeight(double height);
    void applyNavigationBar();

    WebPageSettings settings_ = WebPageSettings::current();
    double miniPlayerHeight_ = 0;
    std::string loadedURL_;
    std::shared_ptr<platform::UIGestureRecognizer> tapRecognizer_;
    std::shared_ptr<BrowserDelegateRelay> browserRelay_ = std::make_shared<BrowserDelegateRelay>();
};

} // namespace orvo
