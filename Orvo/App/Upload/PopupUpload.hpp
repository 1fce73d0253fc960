#pragma once

#include "Core/ShortVideo/UploadPathProtocols.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>

namespace orvo {

// The upload choice shown once a join is accepted: "Upload Video" goes on to the gallery (through
// the delegate), the close button only takes the pop-up away. It lies over the key window.
class PopupUpload : public platform::Object {
public:
    static constexpr const char* kIdentifier = "popupUpload";

    PopupUpload();

    // Lays the pop-up over the key window on the next turn of the main queue and fades it in with a
    // 0.5 s spring; without a key window nothing shows.
    void show();
    void uploadingTapped();
    void closeUploadingTapped();

    std::shared_ptr<platform::UIView> contentView;
    std::shared_ptr<platform::UIButton> uploadingButton;
    std::shared_ptr<platform::UIButton> closeButton;
    platform::WeakRef<PopupUploadProtocol> delegate;
};

} // namespace orvo
