#pragma once

#include "platform/uikit/UIImagePickerController.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class WKWebView;
}

namespace orvo {

// The photo requests of the web pages that ask for one.

// Presents `picker` over `screen` on `source` (editing off, `delegate` told of the pick) when the
// device offers that source; false when it does not.
bool openWebPhotoPicker(platform::UIViewController& screen,
                        const std::shared_ptr<platform::UIImagePickerController>& picker,
                        platform::UIImagePickerSourceType source,
                        platform::UIImagePickerControllerDelegate* delegate);

// A pick: without an original image nothing happens (the picker stays); else the picker closes and
// then the photo goes to the web view `webView` gives at that moment (none: nothing) as its
// "imageData" call, when its page is on one of `origins`.
void sendPickedPhoto(platform::UIImagePickerController& picker, const platform::UIImagePickerResult& result,
                     std::function<platform::WKWebView*()> webView, std::vector<std::string> origins);

} // namespace orvo
