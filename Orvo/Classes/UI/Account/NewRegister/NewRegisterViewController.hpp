#pragma once

#include "App/Base/BaseViewController.hpp"

#include <memory>

namespace orvo {

class NewRegisterPresenter;

// Registration by e-mail or phone.
class NewRegisterViewController : public BaseViewController {
public:
    NewRegisterViewController();

    std::shared_ptr<NewRegisterPresenter> presenter;
};

} // namespace orvo
