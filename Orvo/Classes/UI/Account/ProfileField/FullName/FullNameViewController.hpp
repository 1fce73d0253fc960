#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <memory>

namespace orvo {

class FullNamePresenter;

// Edits the profile's full name.
class FullNameViewController : public platform::UIViewController {
public:
    FullNameViewController();

    std::shared_ptr<FullNamePresenter> presenter;
};

} // namespace orvo
