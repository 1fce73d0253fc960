#pragma once

#include "App/Base/BaseViewController.hpp"

#include <memory>

namespace orvo {

class EditProfileNewPresenter;

// Profile editing.
class EditProfileNewViewController : public BaseViewController {
public:
    EditProfileNewViewController();

    std::shared_ptr<EditProfileNewPresenter> presenter;
};

} // namespace orvo
