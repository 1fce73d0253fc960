#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <memory>

namespace orvo {

class CategoryTalentPresenter;

// Picks the competition category of an upload.
class CategoryTalentViewController : public platform::UIViewController {
public:
    CategoryTalentViewController();

    std::shared_ptr<CategoryTalentPresenter> presenter;
};

} // namespace orvo
