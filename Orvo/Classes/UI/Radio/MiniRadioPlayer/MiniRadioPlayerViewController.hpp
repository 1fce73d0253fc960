#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <memory>

namespace orvo {

class MiniRadioPlayerPresenter;

// The mini radio player.
class MiniRadioPlayerViewController : public platform::UIViewController {
public:
    MiniRadioPlayerViewController();

    std::shared_ptr<MiniRadioPlayerPresenter> presenter;
};

} // namespace orvo
