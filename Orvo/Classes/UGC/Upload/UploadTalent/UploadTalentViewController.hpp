#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <memory>

namespace orvo {

class UploadTalentPresenter;

// The short-video upload tab.
class UploadTalentViewController : public platform::UIViewController {
public:
    UploadTalentViewController();

    std::shared_ptr<UploadTalentPresenter> presenter;
};

} // namespace orvo
