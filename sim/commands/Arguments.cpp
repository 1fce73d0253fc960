/*
 * Strict number parsing and white-space splitting for command arguments.
 */
#include "commands/Arguments.hpp"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace orvo::sim {

std::optional<double> parseNumber(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // "12px" stops at 'p', short of the end; "inf" and "nan" are consumed whole, so they need the
    // finite test.
    if (end != text.c_str() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::vector<std::string> splitWords(const std::string& text) {
    std::istringstream words(text);
    std::vector<std::string> parts;
    for (std::string word; words >> word;)
        parts.push_back(word);
    return parts;
}

} // namespace orvo::sim
