#pragma once

#include "Classes/UGC/TalentSearchWeb/SearchTalentProtocols.hpp"
#include "ScreenKit/Helpers/ShortVideoWebNavigation.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIViewController.hpp"
#include "platform/web/WKUserContentController.hpp"
#include "platform/web/WKWebView.hpp"

#include <memory>
#include <string>
#include <vector>

namespace orvo {

class SearchTalentPresenter;

// A short-video search served as a page of the short-video web site. Its page opens the native
// feed through "openVideoUser" and "openVideoSearch" (from the site's HTTPS main frame only); the
// page loads nothing off the site's host. A thin strip shows the progress of a running upload.
class SearchTalentViewController : public platform::UIViewController,
                                   public SearchTalentViewProtocol,
                                   public platform::WKScriptMessageHandler,
                                   public ShortVideoWebNavigation {
public:
    SearchTalentViewController();

    std::shared_ptr<SearchTalentPresenter> presenter;
    std::shared_ptr<platform::WKWebView> webView;
    std::shared_ptr<platform::UIView> viewSearch;
    bool animationRunning = false;
    bool isViewVisible = false;
    std::shared_ptr<platform::UIView> progressUploadView;
    std::shared_ptr<platform::UILabel> progressUploadLabel;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void drawPage(const WebPageState& page) override;
    void expandView();
    void animateUploadBanner(bool hide);
    void tusProgress(const platform::Notification& notification);
    void tusResult(const platform::Notification& notification);
    void tusError(const platform::Notification& notification);
    bool isStripOpen() const;

    // WKScriptMessageHandler: "openVideoUser" and "openVideoSearch".
    void didReceiveScriptMessage(platform::WKUserContentController& controller,
                                 const platform::WKScriptMessage& message) override;
    // WKNavigationDelegate: only the short-video site over HTTPS.
    void decidePolicyForNavigationAction(platform::WKWebView& webView,
                                         const platform::WKNavigationAction& action,
                                         DecisionHandler decisionHandler) override;

protected:
    WebPageLoadListener* loadListener() override;

private:
    std::vector<platform::ObserverToken> observers_;
};

} // namespace orvo
