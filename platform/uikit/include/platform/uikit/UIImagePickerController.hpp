#pragma once

#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <set>

namespace platform {

class UIImagePickerController;

enum class UIImagePickerSourceType { photoLibrary, camera, savedPhotosAlbum };

// What a pick hands back: the image as taken and, when editing was on, as the person cropped it.
struct UIImagePickerResult {
    UIImagePtr originalImage;
    UIImagePtr editedImage;
};

class UIImagePickerControllerDelegate : public virtual Object {
public:
    virtual void didFinishPicking(UIImagePickerController& picker, const UIImagePickerResult& result) {
        (void)picker, (void)result;
    }
    virtual void didCancel(UIImagePickerController& picker) { (void)picker; }
};

// The system's photo picker and camera. A person's choice is `simulatePick` or `simulateCancel`;
// which sources the device has is set by tests (the photo library only, by default).
class UIImagePickerController : public UIViewController {
public:
    UIImagePickerController() = default;

    static bool isSourceTypeAvailable(UIImagePickerSourceType type);
    static void setAvailableSourceTypes(std::set<UIImagePickerSourceType> types);

    UIImagePickerSourceType sourceType() const { return sourceType_; }
    void setSourceType(UIImagePickerSourceType type) { sourceType_ = type; }
    bool allowsEditing() const { return allowsEditing_; }
    void setAllowsEditing(bool allows) { allowsEditing_ = allows; }
    UIImagePickerControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(UIImagePickerControllerDelegate* delegate) { delegate_ = delegate; }

    void simulatePick(const UIImagePickerResult& result);
    void simulateCancel();

    void loadView() override;

private:
    UIImagePickerSourceType sourceType_ = UIImagePickerSourceType::photoLibrary;
    bool allowsEditing_ = false;
    WeakRef<UIImagePickerControllerDelegate> delegate_;
};

} // namespace platform
