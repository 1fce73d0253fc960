#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <memory>

namespace orvo {

class EmailPresenter;

// Edits the profile's email.
class EmailViewController : public platform::UIViewController {
public:
    EmailViewController();

    std::shared_ptr<EmailPresenter> presenter;
};

} // namespace orvo
