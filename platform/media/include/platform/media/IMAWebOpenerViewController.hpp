#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <functional>
#include <memory>
#include <string>

namespace platform {

class UIButton;

// The ad SDK's in-app browser of a click-through: the address under a "Done" button, which closes
// it and tells `onClose` once it has gone.
class IMAWebOpenerViewController : public UIViewController {
public:
    explicit IMAWebOpenerViewController(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    std::function<void()> onClose;
    std::shared_ptr<UIButton> doneButton;

    void loadView() override;
    void done();

private:
    std::string url_;
};

} // namespace platform
