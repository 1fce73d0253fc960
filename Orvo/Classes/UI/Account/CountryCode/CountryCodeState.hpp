#pragma once

#include "Core/Network/Models/CountryCodeModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <optional>

namespace orvo {

// Where the picker's country list stands: none until asked; on its way, the decoded list
// (whatever its status code), or the failure's text.
struct CountryCodeState {
    std::optional<LoadState<CountryCodeModel>> countries;
};

} // namespace orvo
