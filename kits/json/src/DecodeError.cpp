/*
 * Joins an error's path and message, dropping the separator without a path.
 */
#include "kits/json/DecodeError.hpp"

namespace kits::json {

std::string DecodeError::describe() const {
    return path.empty() ? message : path + ": " + message;
}

} // namespace kits::json
