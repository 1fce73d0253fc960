#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <memory>

namespace orvo {

class GenderPresenter;

// Edits the profile's gender.
class GenderViewController : public platform::UIViewController {
public:
    GenderViewController();

    std::shared_ptr<GenderPresenter> presenter;
};

} // namespace orvo
