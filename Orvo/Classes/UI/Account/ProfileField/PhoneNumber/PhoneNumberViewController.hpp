#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <memory>

namespace orvo {

class PhoneNumberPresenter;

// Edits the profile's phone number.
class PhoneNumberViewController : public platform::UIViewController {
public:
    PhoneNumberViewController();

    std::shared_ptr<PhoneNumberPresenter> presenter;
};

} // namespace orvo
