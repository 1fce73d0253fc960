#pragma once

#include "Core/ShortVideo/UploadTalentProtocol.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>

namespace orvo {

class UploadTalentPresenter;

// The short-video upload tab.
class UploadTalentViewController : public platform::UIViewController {
public:
    UploadTalentViewController();

    std::shared_ptr<UploadTalentPresenter> presenter;
    // The section's tab bar, which starts the uploads and shows the sheet's alerts.
    platform::WeakRef<UploadTalentProtocol> delegate;
};

} // namespace orvo
