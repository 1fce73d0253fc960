/*
 * Runs one image pick from the source sheet to the callback. pickImage() stores the presenter and
 * callback and shows the sheet, an action opens the camera or library, and the picker's answer
 * comes back through didFinishPicking() or didCancel(). openCamera() and openGallery() present
 * from the stored controller, so pickImage() has to come first. finish() ends the pick by dropping
 * the manager's reference to itself.
 */
#include "Classes/CustomView/ImagePickerManager.hpp"

namespace orvo {

using namespace platform;

ImagePickerManager::ImagePickerManager()
    : picker(std::make_shared<UIImagePickerController>()),
      alert(UIAlertController::make("Choose Image", std::nullopt, UIAlertControllerStyle::actionSheet)) {}

void ImagePickerManager::pickImage(std::shared_ptr<UIViewController> presenter, Callback callback) {
    viewController = std::move(presenter);
    pickImageCallback = std::move(callback);
    // The manager owns itself from here until finish(); shared_from_this() needs it to be held by
    // a shared_ptr already.
    keepAlive_ = shared_from_this();
    // The manager owns the alert and the alert its actions, so a strong capture would form a cycle
    // that finish() does not break.
    std::weak_ptr<ImagePickerManager> weak = weak_from_this();
    auto camera = UIAlertAction::make("Camera", UIAlertActionStyle::defaultStyle, [weak](UIAlertAction&) {
        if (auto self = weak.lock())
            self->openCamera();
    });
    auto gallery = UIAlertAction::make("Gallery", UIAlertActionStyle::defaultStyle, [weak](UIAlertAction&) {
        if (auto self = weak.lock())
            self->openGallery();
    });
    auto cancel = UIAlertAction::make("Cancel", UIAlertActionStyle::cancel, [weak](UIAlertAction&) {
        if (auto self = weak.lock())
            self->finish();
    });
    picker->setDelegate(this);
    picker->setAllowsEditing(true);
    alert->addAction(camera);
    alert->addAction(gallery);
    alert->addAction(cancel);
    // On iPad an action sheet appears as a popover and needs an anchor view.
    if (UIPopoverPresentationController* popover = alert->popoverPresentationController())
        popover->sourceView = viewController->view().get();
    viewController->present(alert, true);
}

void ImagePickerManager::openCamera() {
    alert->dismiss(true);
    if (!UIImagePickerController::isSourceTypeAvailable(UIImagePickerSourceType::camera)) {
        auto warning = UIAlertController::make("Warning", "You don't have camera");
        warning->addAction(UIAlertAction::make("OK", UIAlertActionStyle::defaultStyle));
        viewController->present(warning, true);
        // No picker opens here, so no delegate call would end the pick later.
        finish();
        return;
    }
    present(UIImagePickerSourceType::camera);
}

void ImagePickerManager::openGallery() {
    alert->dismiss(true);
    present(UIImagePickerSourceType::photoLibrary);
}

void ImagePickerManager::present(UIImagePickerSourceType source) {
    picker->setSourceType(source);
    viewController->present(picker, true);
}

void ImagePickerManager::imagePicked(UIImagePickerController& pickerController,
                                     const UIImagePickerResult& result) {
    // finish() may drop the last other reference, so this one keeps the manager alive until the
    // method returns.
    auto keep = shared_from_this();
    pickerController.dismiss(true);
    if (pickImageCallback && result.editedImage)
        pickImageCallback(result.editedImage);
    finish();
}

void ImagePickerManager::didFinishPicking(UIImagePickerController& pickerController,
                                          const UIImagePickerResult& result) {
    imagePicked(pickerController, result);
}

void ImagePickerManager::didCancel(UIImagePickerController& pickerController) {
    auto keep = shared_from_this();
    pickerController.dismiss(true);
    finish();
}

// The pick is over: nothing keeps the manager alive any more but its callers.
void ImagePickerManager::finish() {
    keepAlive_.reset();
}

} // namespace orvo
