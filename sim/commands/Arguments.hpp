#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orvo::sim {

// A finite decimal number filling the whole text, or none.
std::optional<double> parseNumber(const std::string& text);

// The words of an argument, split at white space.
std::vector<std::string> splitWords(const std::string& text);

} // namespace orvo::sim
