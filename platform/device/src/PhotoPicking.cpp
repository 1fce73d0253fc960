#include "platform/device/PhotoPicking.hpp"

#include "platform/device/PHImageManager.hpp"
#include "platform/device/PHPhotoLibrary.hpp"

namespace platform {

std::optional<std::string> pickPhoto(UIImagePickerController& picker, const std::string& localIdentifier) {
    auto asset = PHPhotoLibrary::asset(localIdentifier);
    if (!asset) {
        return "no photo named \"" + localIdentifier + "\" in the library";
    }
    UIImagePtr image;
    PHImageManager::defaultManager().requestImage(
        *asset, {}, PHImageContentMode::aspectFit,
        {true, PHImageRequestOptionsDeliveryMode::highQualityFormat},
        [&](UIImagePtr picture) { image = std::move(picture); });
    if (!image) {
        return "\"" + localIdentifier + "\" is not a picture";
    }
    // A picker that lets the person edit hands the edit over too; accepted as it is, that is the
    // whole picture.
    picker.simulatePick({image, picker.allowsEditing() ? image : nullptr});
    return std::nullopt;
}

} // namespace platform
