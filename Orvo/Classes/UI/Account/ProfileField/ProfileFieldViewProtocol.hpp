#pragma once

#include "platform/uikit/Object.hpp"

#include <string>

namespace orvo {

// What a single-field editor shows of a save. Each operation runs on the next turn of the main
// queue.
class ProfileFieldViewProtocol : public virtual platform::Object {
public:
    virtual ~ProfileFieldViewProtocol() = default;
    // The full-screen busy overlay.
    virtual void showLoadingView(bool show) = 0;
    // A success banner on the banner strip, editing ends and the screen pops.
    virtual void showSuccess(const std::string& message) = 0;
    // A failure banner on the banner strip; the screen stays with the user's input.
    virtual void showError(const std::string& message) = 0;
};

} // namespace orvo
