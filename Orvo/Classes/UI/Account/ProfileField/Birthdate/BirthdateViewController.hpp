#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <memory>

namespace orvo {

class BirthdatePresenter;

// Edits the profile's birth date.
class BirthdateViewController : public platform::UIViewController {
public:
    BirthdateViewController();

    std::shared_ptr<BirthdatePresenter> presenter;
};

} // namespace orvo
