#pragma once

#include "platform/foundation/Bundle.hpp"

#include <string>

namespace platform {

// The text of `key` in the bundle's string table `table` (the resource "<table>.strings.json", a
// JSON object of texts). Without an entry: `value` when it is not empty, else the key itself.
std::string localizedString(const Bundle& bundle, const std::string& key, const std::string& value = {},
                            const std::string& table = "Localizable");

} // namespace platform
