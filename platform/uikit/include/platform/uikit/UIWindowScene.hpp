#pragma once

#include "platform/uikit/Geometry.hpp"

#include <optional>

namespace platform {

struct UIStatusBarManager {
    CGRect statusBarFrame;
    bool isStatusBarHidden = false;
};

// The scene a window belongs to; its status-bar manager tells where the status bar is.
class UIWindowScene {
public:
    UIWindowScene();
    const UIStatusBarManager* statusBarManager() const { return manager_ ? &*manager_ : nullptr; }
    void setStatusBarManager(std::optional<UIStatusBarManager> manager) { manager_ = manager; }

private:
    std::optional<UIStatusBarManager> manager_;
};

} // namespace platform
