#pragma once

#include "Classes/UI/Account/ContactUs/Model/ContactUsModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <optional>

namespace orvo {

// Where the contact form's message stands: none until sent; on its way, the accepted answer, or
// the failure's text.
struct ContactUsState {
    std::optional<LoadState<ContactUsModel>> message;
};

} // namespace orvo
