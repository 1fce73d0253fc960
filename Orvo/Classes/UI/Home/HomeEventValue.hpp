#pragma once

#include <optional>
#include <string>

namespace orvo {

// A home card's value as its tap event carries it: "N/A" when the card has none.
inline std::string homeEventValue(const std::optional<std::string>& text) {
    return text.value_or("N/A");
}

} // namespace orvo
