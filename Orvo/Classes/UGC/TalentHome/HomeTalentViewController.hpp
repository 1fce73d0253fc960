#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <memory>

namespace orvo {

class HomeTalentPresenter;

// The short-video home by category.
class HomeTalentViewController : public platform::UIViewController {
public:
    HomeTalentViewController();

    std::shared_ptr<HomeTalentPresenter> presenter;
};

} // namespace orvo
