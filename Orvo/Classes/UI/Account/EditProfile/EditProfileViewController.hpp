#pragma once

#include "App/Base/BaseViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace orvo {

// The older profile editor.
class EditProfileViewController : public BaseViewController {
public:
    EditProfileViewController();
};

} // namespace orvo
