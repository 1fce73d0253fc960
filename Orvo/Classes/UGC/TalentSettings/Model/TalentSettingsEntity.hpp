#pragma once

#include "Classes/UGC/TalentSettings/Model/TalentSettingsNavigationType.hpp"

#include <optional>
#include <string>
#include <utility>

namespace orvo {

// One settings row: its kind, its text and the name of its icon.
struct TalentSettingsEntity {
    TalentSettingsEntity(TalentSettingsNavigationType tipe, std::string name, std::string image)
        : Tipe(tipe), Name(std::move(name)), Image(std::move(image)) {}

    std::optional<TalentSettingsNavigationType> Tipe;
    std::optional<std::string> Name;
    std::optional<std::string> Image;

    bool operator==(const TalentSettingsEntity&) const = default;
};

} // namespace orvo
