/*
 * Copies bytes between strings and Data unchanged, embedded NULs included, without checking any
 * encoding.
 */
#include "platform/foundation/Data.hpp"

namespace platform {

Data dataFromString(std::string_view text) {
    return Data(text.begin(), text.end());
}

std::string stringFromData(const Data& data) {
    return std::string(data.begin(), data.end());
}

} // namespace platform
