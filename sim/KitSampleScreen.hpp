#pragma once

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvo::sim {

// A gallery page for the interface kit: a column of buttons at the top, each showing one of the
// kit's views, and the area below for the views a page lays out itself.
class KitSampleScreen : public platform::UIViewController {
public:
    using Action = std::function<void(KitSampleScreen&)>;
    struct Sample {
        std::string title;
        Action show;
    };

    KitSampleScreen(std::string title, std::vector<Sample> samples, Action setUp = {});

    void viewDidLoad() override;
    // Where a page's own views start, below the buttons.
    platform::CGFloat contentTop() const { return contentTop_; }

private:
    void run(platform::UIButton* button);

    std::vector<Sample> samples_;
    Action setUp_;
    std::vector<std::shared_ptr<platform::UIButton>> buttons_;
    platform::CGFloat contentTop_ = 0;
};

} // namespace orvo::sim
