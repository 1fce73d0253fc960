#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orvo {

// The settings rows' kinds. The raw value is the case name.
enum class TalentSettingsNavigationType { EditProfile, VideoArchive, TAC, PrivacyPolicy, Help, FAQ };

inline constexpr std::array<std::string_view, 6> kTalentSettingsNavigationTypeNames{
    "EditProfile", "VideoArchive", "TAC", "PrivacyPolicy", "Help", "FAQ"};

inline std::string rawValue(TalentSettingsNavigationType type) {
    return std::string(kTalentSettingsNavigationTypeNames.at(static_cast<std::size_t>(type)));
}

// The kind whose raw value is `raw`, or none.
inline std::optional<TalentSettingsNavigationType> talentSettingsNavigationType(std::string_view raw) {
    for (std::size_t index = 0; index < kTalentSettingsNavigationTypeNames.size(); ++index) {
        if (kTalentSettingsNavigationTypeNames[index] == raw) {
            return static_cast<TalentSettingsNavigationType>(index);
        }
    }
    return std::nullopt;
}

} // namespace orvo
