#pragma once

#include "Classes/UI/Trending/BaseWebView.hpp"
#include "Classes/UI/Trending/TrendingWebViewPresenter.hpp"
#include "Core/Network/WebPageSettings.hpp"
#include "ScreenKit/Helpers/WebLoadProgress.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/UIBarButtonItem.hpp"
#include "platform/uikit/UIGestureRecognizer.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIViewController.hpp"
#include "platform/web/WKNavigationDelegate.hpp"
#include "platform/web/WKUserContentController.hpp"
#include "platform/web/WKWebView.hpp"

#include <memory>
#include <string>
#include <vector>

namespace orvo {

// The news site inside the app, and its twin, the partner music tab's page. The page builds the
// news address from the stored tokens (fetching a news token first when none is stored), shares
// articles, follows the site's steering queries for the pillar bar, loads a pushed news address
// once the current load has finished and reloads after sign-in and sign-out. Tokens go into an
// address only for the service's own hosts over HTTPS, percent-encoded; logs show them masked.
// Script messages are taken only from the main frame of the service's sites.
class NewsWebPage : public platform::UIViewController,
                    public platform::WKNavigationDelegate,
                    public platform::WKScriptMessageHandler,
                    public BaseWebView {
public:
    enum class Kind { news, partnerMusic };

    static constexpr double kPushedAddressDelay = 1.0;

    NewsWebPage(Kind kind, std::string nibName);
    ~NewsWebPage() override;

    std::shared_ptr<platform::WKWebView> webView;
    std::shared_ptr<TrendingWebViewPresenter> presenter;
    std::string urlLink;
    bool isHiddenNav = false;
    bool defaultNav = false;
    std::string titleNav;
    bool isFromActionClick = false;
    bool isFirstTime = true;
    bool isTrending = false;
    bool isFromPushNotif = false;
    bool isFromUniversalLink = false;
    bool isPushNotifAlreadyLoaded = true;
    std::string urlPushNotif;
    bool firstConnection = false;
    // The progress bar, its finished flag and its timer.
    WebLoadProgress progress{platform::UIColor::rgb255(1, 182, 247)};
    std::shared_ptr<platform::UIView> connectionWarningContainerView;
    bool isTapped = false;
    bool isFromSubCategory = false;

    Kind kind() const { return kind_; }

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    void loadUrlLink();
    void loadURL(const std::string& address);
    // A stored news token opens the page; without one, one is asked for first.
    void loadNewsWithTokens();
    void openNewsPage(const std::string& newsToken, const std::string& accessToken);
    // The news home's address built from the given tokens.
    static std::string newsHomeAddress(const std::string& newsToken, const std::string& accessToken);
    void resetNewsURL();
    void loadNewsSearch();
    void shareText(const std::string& text);
    void closeButtonAction(platform::UIBarButtonItem* sender);
    void gotTap() { isTapped = true; }
    void detailPushNotifNews(const platform::Notification& notification);

    // BaseView and BaseWebView: the token answer; the other hooks do nothing here.
    void startLoading() override {}
    void finishLoading() override {}
    void showFailure(const std::string&) override {}
    void showSignInRequired() override {}
    void didReceiveNewsToken(const std::string& newsToken) override;

    // WKNavigationDelegate
    void decidePolicyForNavigationAction(platform::WKWebView& webView,
                                         const platform::WKNavigationAction& action,
                                         DecisionHandler decisionHandler) override;
    void didStartProvisionalNavigation(platform::WKWebView& webView) override;
    void didFinishNavigation(platform::WKWebView& webView) override;
    void didFailProvisionalNavigation(platform::WKWebView& webView, const kits::http::Error& error) override;
    void didFailNavigation(platform::WKWebView& webView, const kits::http::Error& error) override;

    // WKScriptMessageHandler: "shareButtonIOS" (both pages) and "backButtonIOS" (news only).
    void didReceiveScriptMessage(platform::WKUserContentController& controller,
                                 const platform::WKScriptMessage& message) override;

    // The in-app browser's sign-in and registration choices, for an opener that hands them on.
    void doLoginWithFirstUrl(const std::string& url);
    void doRegister();

private:
    void setupLayout();
    void observeNotifications();
    void backAfterLogin();
    void setPillarHidden(bool hidden);
    void selectPill(int index);
    void applyNavigationBar();
    void clearOwnWebsiteData();

    Kind kind_;
    WebPageSettings settings_ = WebPageSettings::current();
    std::vector<platform::ObserverToken> observers_;
    std::shared_ptr<platform::UIGestureRecognizer> tapRecognizer_;
};

} // namespace orvo
