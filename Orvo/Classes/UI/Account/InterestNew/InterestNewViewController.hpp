#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <memory>

namespace orvo {

class InterestNewPresenter;

// Picks the user's interests.
class InterestNewViewController : public platform::UIViewController {
public:
    InterestNewViewController();

    std::shared_ptr<InterestNewPresenter> presenter;
};

} // namespace orvo
