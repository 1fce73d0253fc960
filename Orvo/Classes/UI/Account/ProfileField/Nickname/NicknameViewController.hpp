#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <memory>

namespace orvo {

class NicknamePresenter;

// Edits the profile's nickname.
class NicknameViewController : public platform::UIViewController {
public:
    NicknameViewController();

    std::shared_ptr<NicknamePresenter> presenter;
};

} // namespace orvo
