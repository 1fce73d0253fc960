#pragma once

#include "platform/foundation/Date.hpp"

#include <optional>

namespace orvo {

// The date the birth-date editor saves: the stored birth date when there is one (so an untouched
// wheel keeps it), else the moment the editor was made; a pick on the wheel replaces it.
struct BirthdateChoice {
    platform::Date selected = platform::Date::now();
    // The birth date the profile held when the editor opened.
    std::optional<platform::Date> stored;
};

} // namespace orvo
