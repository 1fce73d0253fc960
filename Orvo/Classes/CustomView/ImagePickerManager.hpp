#pragma once

#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UIImagePickerController.hpp"

#include <functional>
#include <memory>

namespace orvo {

// Asks whether to take a photo or choose one, lets the person crop it, and hands the cropped
// image to a callback. One manager serves one pick; it keeps itself alive until the pick has
// ended, so callers need not hold it.
class ImagePickerManager : public platform::UIImagePickerControllerDelegate,
                           public std::enable_shared_from_this<ImagePickerManager> {
public:
    using Callback = std::function<void(platform::UIImagePtr)>;

    ImagePickerManager();

    // Shows the "Choose Image" sheet (Camera, Gallery, Cancel) from `viewController`.
    void pickImage(std::shared_ptr<platform::UIViewController> viewController, Callback callback);
    void openCamera();
    void openGallery();
    // The picker's result: the cropped image goes to the callback when there is one.
    void imagePicked(platform::UIImagePickerController& picker, const platform::UIImagePickerResult& result);

    void didFinishPicking(platform::UIImagePickerController& picker,
                          const platform::UIImagePickerResult& result) override;
    void didCancel(platform::UIImagePickerController& picker) override;

    std::shared_ptr<platform::UIImagePickerController> picker;
    std::shared_ptr<platform::UIAlertController> alert;
    std::shared_ptr<platform::UIViewController> viewController;
    Callback pickImageCallback;

private:
    void present(platform::UIImagePickerSourceType source);
    void finish();

    std::shared_ptr<ImagePickerManager> keepAlive_;
};

} // namespace orvo
