#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <memory>

namespace orvo {

class UploadGaleryPresenter;

// Picks a video from the photo library for upload.
class UploadGaleryViewController : public platform::UIViewController {
public:
    UploadGaleryViewController();

    std::shared_ptr<UploadGaleryPresenter> presenter;
};

} // namespace orvo
