#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <memory>

namespace orvo {

class UploadPreviewViewController;

// Navigation away from the screen `UploadPreviewViewController`.
class UploadPreviewRouter : public ModuleRouter<UploadPreviewViewController> {
public:
    std::shared_ptr<platform::UIWindow> window;
};

} // namespace orvo
