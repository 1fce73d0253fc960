#pragma once

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>

namespace orvo::sim {

// A gallery page for the platform's alert: a button that shows one, and the answer it got.
class AlertSampleViewController : public platform::UIViewController {
public:
    AlertSampleViewController();
    void viewDidLoad() override;

private:
    void showAlert();

    std::shared_ptr<platform::UIButton> button_;
    std::shared_ptr<platform::UILabel> answer_;
};

} // namespace orvo::sim
