#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

class SuccessViewPresenter;

// Tells the user that sign-up or a reset succeeded.
class SuccessViewViewController : public platform::UIViewController {
public:
    SuccessViewViewController();

    std::shared_ptr<SuccessViewPresenter> presenter;
    std::optional<std::string> type;
};

} // namespace orvo
