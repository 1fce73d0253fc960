#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A run of bytes, as the stores and the network hand them around.
using Data = std::vector<std::uint8_t>;

Data dataFromString(std::string_view text);
std::string stringFromData(const Data& data);

// Padded standard base64 (RFC 4648, section 4).
std::string base64Encoded(const Data& data);
// nullopt unless the text is padded standard base64 and nothing else.
std::optional<Data> dataFromBase64(std::string_view text);

} // namespace platform
