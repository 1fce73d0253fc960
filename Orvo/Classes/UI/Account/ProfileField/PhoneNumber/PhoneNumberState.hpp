#pragma once

#include "Core/Network/Models/CountryCodeModel.hpp"
#include "Core/Network/Models/PhoneNumberEntity.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <optional>
#include <string>

namespace orvo {

// What the phone-number editor knows of its requests: the number asked about last and where its
// availability answer stands, and the country list (each none until asked; on its way, the
// answer, or the failure's text).
struct PhoneNumberState {
    // The dialling code without "+": the one the editor opened with (the stored profile's, else
    // "62"), then the country picked.
    std::string phoneCode;
    std::string asked;
    std::optional<LoadState<PhoneNumberEntity>> check;
    std::optional<LoadState<CountryCodeModel>> countries;
    // True only after the service has answered that the number on screen is free: Save is usable.
    bool numberAvailable = false;
};

} // namespace orvo
