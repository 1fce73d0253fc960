/*
 * Runs the upload tab's life cycle: loading asks for photo access and embeds the category sheet,
 * appearing logs the visit and hides the surrounding bars, and what the sheet reports through
 * UploadTalentProtocol is forwarded to the delegate.
 */
#include "Classes/UGC/Upload/UploadTalent/UploadTalentViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Classes/UGC/Upload/UploadTalent/UploadTalentPresenter.hpp"
#include "Classes/UGC/Upload/UploadTalent/UploadTalentRouter.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "ScreenKit/Base/TitledScreenNib.hpp"
#include "platform/device/PHPhotoLibrary.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <string>

namespace orvo {

UploadTalentViewController::UploadTalentViewController()
    : platform::UIViewController("UploadTalentViewController") {
    registerTitledScreenNib(nibName(), "Upload");
}

void UploadTalentViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    // The answer is ignored and not waited for: the sheet is embedded whether or not access is
    // granted.
    platform::PHPhotoLibrary::requestAuthorization([](platform::PHAuthorizationStatus) {});
    if (presenter && presenter->router)
        presenter->router->embedCategoryTalent();
}

void UploadTalentViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    AnalyticManager::shared().logZapUploadCompetitionListClicked(std::to_string(competitionID), "N/A");
    // Both the chrome and the navigation controller can be absent, so each is tested on its own.
    if (auto* chrome = screenChrome())
        chrome->setPillarHidden(true);
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(true, animated);
}

void UploadTalentViewController::viewWillDisappear(bool animated) {
    platform::UIViewController::viewWillDisappear(animated);
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(true, animated);
}

// Passes the sheet's request on unchanged. The delegate is held weakly, so the request is dropped
// once the tab bar is gone.
void UploadTalentViewController::uploadVideo(int tabIndex, const platform::URL& fileURL,
                                             std::int64_t videoId) {
    if (auto* tabs = delegate.get())
        tabs->uploadVideo(tabIndex, fileURL, videoId);
}

void UploadTalentViewController::showHomeAlert(const std::string& message) {
    if (auto* tabs = delegate.get())
        tabs->showHomeAlert(message);
}

} // namespace orvo
