/*
 * Opens a photo picker and, after a pick, passes the photo to a web view once the picker has
 * closed.
 */
#include "ScreenKit/Helpers/WebPhotoPicker.hpp"

#include "ScreenKit/Helpers/WebImageReply.hpp"

#include <utility>

namespace orvo {

bool openWebPhotoPicker(platform::UIViewController& screen,
                        const std::shared_ptr<platform::UIImagePickerController>& picker,
                        platform::UIImagePickerSourceType source,
                        platform::UIImagePickerControllerDelegate* delegate) {
    // Checked before any setter, so a refused call leaves the picker unchanged.
    if (!picker || !platform::UIImagePickerController::isSourceTypeAvailable(source)) {
        return false;
    }
    picker->setDelegate(delegate);
    picker->setSourceType(source);
    picker->setAllowsEditing(false);
    screen.present(picker, true);
    return true;
}

void sendPickedPhoto(platform::UIImagePickerController& picker, const platform::UIImagePickerResult& result,
                     std::function<platform::WKWebView*()> webView, std::vector<std::string> origins) {
    if (!result.originalImage) {
        return;
    }
    // The closure keeps this copy, since `result` is a reference that may be gone when the
    // dismissal completes.
    auto image = result.originalImage;
    picker.dismiss(true, [image, webView = std::move(webView), origins = std::move(origins)] {
        // An empty `webView` function counts as no web view.
        sendImageData(webView ? webView() : nullptr, *image, origins);
    });
}

} // namespace orvo
