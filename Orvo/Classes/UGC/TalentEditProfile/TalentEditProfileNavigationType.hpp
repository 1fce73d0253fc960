#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orvo {

// The datum a short-video profile editor works on. Its raw value is the case name.
enum class TalentEditProfileNavigationType {
    Username,
    Fullname,
    Birthdate,
    Gender,
    PhoneNumber,
    Email,
    Location,
    SocialMedia,
    ChangePassword,
};

inline constexpr std::array<std::string_view, 9> kTalentEditProfileNavigationTypeNames{
    "Username", "Fullname", "Birthdate",   "Gender",        "PhoneNumber",
    "Email",    "Location", "SocialMedia", "ChangePassword"};

inline std::string rawValue(TalentEditProfileNavigationType type) {
    return std::string(kTalentEditProfileNavigationTypeNames.at(static_cast<std::size_t>(type)));
}

// The type whose raw value is exactly `raw` (case-sensitive), or none.
inline std::optional<TalentEditProfileNavigationType> talentEditProfileNavigationType(std::string_view raw) {
    for (std::size_t index = 0; index < kTalentEditProfileNavigationTypeNames.size(); ++index) {
        if (kTalentEditProfileNavigationTypeNames[index] == raw) {
            return static_cast<TalentEditProfileNavigationType>(index);
        }
    }
    return std::nullopt;
}

} // namespace orvo
