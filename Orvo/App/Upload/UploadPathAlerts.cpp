/*
 * Builds the alerts of the upload path and presents them on the screen the caller passes. The
 * refusal uses the custom dark alert with a delegate, the others a system alert.
 */
#include "App/Upload/UploadPathAlerts.hpp"

#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UIImage.hpp"

#include <memory>
#include <utility>

namespace orvo {

void showJoinRefusedAlert(platform::UIViewController& screen, DarkAlertDelegate* delegate) {
    auto alert = std::make_shared<DarkAlertViewController>();
    // This style leaves the presenting screen in place beneath the alert, so it stays visible
    // wherever the alert is transparent.
    alert->setModalPresentationStyle(platform::UIModalPresentationStyle::overFullScreen);
    alert->titleText = "Sorry, Only selected user \nthat we have announced can join";
    alert->messageText = "";
    alert->textButton = "Close";
    alert->logoImage = platform::UIImage::named("ic_fail_alert");
    alert->delegate = delegate;
    DarkAlertViewController::present(screen, std::move(alert));
}

void showChooseVideoAlert(platform::UIViewController& screen) {
    showUploadVideoAlert(screen, "Choose your video");
}

void showUploadVideoAlert(platform::UIViewController& screen, const std::string& message) {
    auto alert = platform::UIAlertController::make("Upload Video", message);
    // The action gets no handler, so callers learn nothing of the tap.
    alert->addAction(platform::UIAlertAction::make("OK", platform::UIAlertActionStyle::defaultStyle));
    screen.present(std::move(alert), true);
}

} // namespace orvo
