#pragma once

#include "App/Base/BaseViewController.hpp"

#include <cstdint>
#include <optional>

namespace orvo {

// The contact form of the account pages.
class ContactUsViewController : public BaseViewController {
public:
    ContactUsViewController();
};

} // namespace orvo
