#pragma once

#include "App/Upload/UploadHost.hpp"
#include "Classes/UGC/TalentUsersWeb/UsersTalentProtocols.hpp"
#include "ScreenKit/Helpers/ShortVideoWebNavigation.hpp"
#include "platform/uikit/UIImagePickerController.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIViewController.hpp"
#include "platform/web/WKUserContentController.hpp"
#include "platform/web/WKWebView.hpp"

#include <memory>
#include <string>

namespace orvo {

class UsersTalentPresenter;

// The signed-in user's short-video profile as a page of the short-video web site. The page asks,
// by script messages from the site's HTTPS main frame only, for sign-in, a photo from the camera
// or the saved photos (sent back into the page) and a profile video in the feed. The user's token
// goes into the page's address as an encoded value, only on the site's own host over HTTPS; the
// page loads nothing off that host. While shown it hosts the upload bar.
class UsersTalentViewController : public platform::UIViewController,
                                  public UsersTalentViewProtocol,
                                  public platform::WKScriptMessageHandler,
                                  public ShortVideoWebNavigation,
                                  public platform::UIImagePickerControllerDelegate,
                                  public UploadHost {
public:
    UsersTalentViewController();

    std::shared_ptr<UsersTalentPresenter> presenter;
    std::shared_ptr<platform::UIImagePickerController> imagePicker;
    std::shared_ptr<platform::WKWebView> webView;
    std::shared_ptr<platform::UIView> viewUser;
    std::shared_ptr<platform::UIView> progressUploadView;
    std::shared_ptr<platform::UILabel> progressUploadLabel;

    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    void drawPage(const WebPageState& page) override;

    // WKScriptMessageHandler: "openVideoUser", "openVideoProfile", "openGallery", "openCamera", "login".
    void didReceiveScriptMessage(platform::WKUserContentController& controller,
                                 const platform::WKScriptMessage& message) override;
    // WKNavigationDelegate: only the short-video site over HTTPS.
    void decidePolicyForNavigationAction(platform::WKWebView& webView,
                                         const platform::WKNavigationAction& action,
                                         DecisionHandler decisionHandler) override;
    // UIImagePickerControllerDelegate
    void didFinishPicking(platform::UIImagePickerController& picker,
                          const platform::UIImagePickerResult& result) override;
    void didCancel(platform::UIImagePickerController& picker) override;
    // UploadHost
    void showUploadBar(const UploadBar& bar) override;
    void openUploadedVideo(std::int64_t videoID) override;

protected:
    WebPageLoadListener* loadListener() override;

private:
    void openVideoProfile(const platform::WKScriptMessage& message);
    void openPicker(platform::UIImagePickerSourceType source);
    void login();
};

} // namespace orvo
