#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <memory>

namespace orvo {

class LiveEventHomePresenter;

// The live-event home: live, upcoming and missed events.
class LiveEventHomeViewController : public platform::UIViewController {
public:
    LiveEventHomeViewController();

    std::shared_ptr<LiveEventHomePresenter> presenter;
};

} // namespace orvo
