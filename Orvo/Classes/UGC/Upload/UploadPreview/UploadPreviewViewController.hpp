#pragma once

#include "Core/ShortVideo/UploadPathProtocols.hpp"
#include "platform/media/CMTime.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

class UploadPreviewPresenter;

// Plays a picked video back before it is uploaded.
class UploadPreviewViewController : public platform::UIViewController {
public:
    UploadPreviewViewController();

    std::shared_ptr<UploadPreviewPresenter> presenter;
    std::optional<std::string> urlVideo;
    std::optional<platform::CMTime> duration;
    // The screen that asked for the preview.
    platform::WeakRef<UploadPreviewProtocol> delegate;
};

} // namespace orvo
