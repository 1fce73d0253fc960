/*
 * Stands in for a photo picker with a plain placeholder screen whose outcome is triggered by code.
 * simulatePick() and simulateCancel() pass the result to the delegate and do nothing when there is
 * none; neither dismisses the picker. Which sources count as available is shared by all pickers
 * and can be replaced.
 */
#include "platform/uikit/UIImagePickerController.hpp"

#include "platform/foundation/SharedReset.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace platform {
namespace {

std::set<UIImagePickerSourceType>& available() {
    static std::set<UIImagePickerSourceType> sources{UIImagePickerSourceType::photoLibrary,
                                                     UIImagePickerSourceType::savedPhotosAlbum};
    // The static initialiser hands over the reset callback only once, on first use. The callback
    // restores the default set, which holds both photo sources but not the camera.
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] {
        sources = {UIImagePickerSourceType::photoLibrary, UIImagePickerSourceType::savedPhotosAlbum};
    });
    return sources;
}

} // namespace

bool UIImagePickerController::isSourceTypeAvailable(UIImagePickerSourceType type) {
    return available().count(type) > 0;
}

void UIImagePickerController::setAvailableSourceTypes(std::set<UIImagePickerSourceType> types) {
    // Replaces the whole set, so a source left out of it becomes unavailable.
    available() = std::move(types);
}

void UIImagePickerController::simulatePick(const UIImagePickerResult& result) {
    if (UIImagePickerControllerDelegate* d = delegate_.get())
        d->didFinishPicking(*this, result);
}

void UIImagePickerController::simulateCancel() {
    if (UIImagePickerControllerDelegate* d = delegate_.get())
        d->didCancel(*this);
}

void UIImagePickerController::loadView() {
    auto root = std::make_shared<UIView>(UIScreen::main().bounds());
    root->setBackgroundColor(UIColor::black());
    auto label = std::make_shared<UILabel>(CGRect{0, 100, root->bounds().width(), 30});
    // Only the camera has its own caption; the other source types share "Photos".
    label->setText(sourceType_ == UIImagePickerSourceType::camera ? "Camera" : "Photos");
    label->setTextColor(UIColor::white());
    label->setTextAlignment(NSTextAlignment::center);
    root->addSubview(label);
    setView(root);
}

} // namespace platform
