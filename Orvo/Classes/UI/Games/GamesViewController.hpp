#pragma once

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/CustomView/CustomDialogViewController.hpp"
#include "Classes/CustomView/PannableViewController.hpp"
#include "Classes/UI/Account/Login/LoginSuccessDelegate.hpp"
#include "Classes/UI/Games/GamesOpening.hpp"
#include "Classes/UI/Games/GamesSettings.hpp"
#include "Classes/UI/Games/GamesViewControllerDelegate.hpp"
#include "Core/Network/WebPageSettings.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/UIImagePickerController.hpp"
#include "platform/uikit/UIPanGestureRecognizer.hpp"
#include "platform/uikit/UIScrollView.hpp"
#include "platform/web/WKNavigationDelegate.hpp"
#include "platform/web/WKUserContentController.hpp"
#include "platform/web/WKWebView.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

// The games site in a full-screen page. The site asks, by named script messages, for a photo from
// the camera or the saved photos (sent back into the page), for the sign-in prompt and for the
// pillar bar; messages are taken only from the main frame of the games site's HTTPS hosts. Each
// appearance reloads the page, with the signed-in user's token on the site's own hosts. Links
// open in the page, the in-app browser, outside the app, the share sheet or the sign-in screen.
class GamesViewController : public PannableViewController,
                            public platform::WKNavigationDelegate,
                            public platform::WKScriptMessageHandler,
                            public platform::UIImagePickerControllerDelegate,
                            public CustomDialogViewControllerDelegate,
                            public LoginSuccessDelegate {
public:
    static constexpr const char* refreshNotification = "refreshGamesWebView";

    // A page opened on `opening`, which its opener decides once.
    explicit GamesViewController(GamesOpening opening = {});
    ~GamesViewController() override;

    const GamesOpening& opening() const { return opening_; }
    // The page's web view, made when its view loads.
    const std::shared_ptr<platform::WKWebView>& webView() const { return webView_; }
    // The photo picker a page's request opens.
    const std::shared_ptr<platform::UIImagePickerController>& imagePicker() const { return imagePicker_; }
    // A pan may drag the page down (off after an upward pan, on again at the page's top).
    bool isDraggingEnabled() const { return isDraggingEnabled_; }

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The page's address as it is loaded on appearance: with the token on the site's own hosts
    // when someone is signed in. Nothing when `url` is absent or the result forms no address.
    std::optional<std::string> pageAddress() const;
    // "<search base>/Search/ComingSoon?token=…&platform=ios".
    std::optional<std::string> searchAddress() const;
    void openSearchGames();
    void refreshGamesWebView(const platform::Notification& notification);

    // WKScriptMessageHandler
    void didReceiveScriptMessage(platform::WKUserContentController& controller,
                                 const platform::WKScriptMessage& message) override;
    // WKNavigationDelegate
    void decidePolicyForNavigationAction(platform::WKWebView& webView,
                                         const platform::WKNavigationAction& action,
                                         DecisionHandler decisionHandler) override;
    // UIImagePickerControllerDelegate
    void didFinishPicking(platform::UIImagePickerController& picker,
                          const platform::UIImagePickerResult& result) override;
    void didCancel(platform::UIImagePickerController& picker) override;
    // The in-app browser's bottom-toolbar requests, should a toolbar be given this page.
    void didClickShareButton();
    void didClickBackButton();
    void didClickForwardButton();
    // CustomDialogViewControllerDelegate (used only by a prompt shown from a modal)
    void didClickSignIn() override;
    void didClickSignUp() override;
    // LoginSuccessDelegate
    void didLoginSuccess() override;

    void closeTapped();
    void dismissView() override;
    // Drag to dismiss over the web view: an upward pan stops the dragging; while dragging is on,
    // the pan moves the page (the base class decides on release) and the page stays at its top.
    // A scroll back to the top with the finger at rest allows dragging again. The page wires
    // neither to a recogniser of its own.
    void panGestureActionWebView(platform::UIPanGestureRecognizer& pan);
    void scrollViewDidScroll(platform::UIScrollView& scrollView);

private:
    void load(const std::string& address);
    void openPicker(platform::UIImagePickerSourceType source);
    void showHeader(const platform::WKScriptMessage& message);
    void pushLegacySignIn();
    void checkCameraPermission();

    const GamesOpening opening_;
    const std::shared_ptr<platform::UIImagePickerController> imagePicker_;
    std::shared_ptr<platform::WKWebView> webView_;
    // Dims what lies under the page while it is dragged.
    const std::shared_ptr<platform::UIView> backgroundBlackOverlay_;
    bool isDraggingEnabled_ = true;
    GamesSettings games_ = GamesSettings::current();
    WebPageSettings web_ = WebPageSettings::current();
    platform::ObserverToken refreshToken_;
    platform::ObserverToken searchToken_;
};

} // namespace orvo
