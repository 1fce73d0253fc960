#pragma once

#include "Core/ShortVideo/UploadPathProtocols.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>

namespace orvo {

// The confirmation the upload preview asks before it closes: ending goes back through the delegate,
// closing only takes the pop-up away. It lies over the key window.
class PopupPreviewUpload : public platform::Object {
public:
    static constexpr const char* kIdentifier = "popupPreviewUpload";

    PopupPreviewUpload();

    // As the upload pop-up: over the key window on the next turn, faded in over 0.5 s.
    void show();
    // Fades the pop-up out (0.5 s) on the next turn and takes it off the window.
    void dismiss();
    void endProcessTapped();
    void closeTapped();

    std::shared_ptr<platform::UIView> contentView;
    std::shared_ptr<platform::UIButton> endButton;
    std::shared_ptr<platform::UIButton> closeButton;
    platform::WeakRef<PopupPreviewProtocol> delegate;
};

} // namespace orvo
