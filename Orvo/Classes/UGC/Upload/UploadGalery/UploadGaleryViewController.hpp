#pragma once

#include "Core/ShortVideo/UploadPathProtocols.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>

namespace orvo {

class UploadGaleryPresenter;

// Picks a video from the photo library for upload.
class UploadGaleryViewController : public platform::UIViewController {
public:
    UploadGaleryViewController();

    std::shared_ptr<UploadGaleryPresenter> presenter;
    // The screen that asked for a video.
    platform::WeakRef<UploadGaleryProtocol> delegate;
};

} // namespace orvo
