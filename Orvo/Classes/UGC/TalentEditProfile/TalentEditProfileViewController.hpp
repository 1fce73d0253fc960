#pragma once

#include "App/Base/BaseViewController.hpp"

#include <cstdint>
#include <optional>

namespace orvo {

// The short-video profile-editing form.
class TalentEditProfileViewController : public BaseViewController {
public:
    TalentEditProfileViewController();
};

} // namespace orvo
