/*
 * Looks up the SIM's operator name by its network code, after checking the country code.
 */
#include "Core/Network/CellularUtil.hpp"

#include "platform/system/TelephonyNetworkInfo.hpp"

#include <array>
#include <utility>

namespace orvo {

namespace {

// Codes are compared as text, so leading zeros count: "01" gives "Indosat", while "1" would give
// "N/A".
constexpr std::array<std::pair<const char*, const char*>, 9> operators = {{
    {"00", "PSN"},
    {"01", "Indosat"},
    {"09", "Smartfren"},
    {"10", "Telkomsel"},
    {"11", "XL"},
    {"27", "Net 1"},
    {"28", "Fren"},
    {"78", "Hinet"},
    {"99", "3"},
}};

} // namespace

std::string CellularUtil::getCarrierName() {
    auto provider = platform::TelephonyNetworkInfo().subscriberCellularProvider();
    if (!provider || provider->mobileCountryCode != "510") {
        return "N/A";
    }
    // A missing network code becomes empty text, which matches no entry and ends in "N/A".
    const std::string networkCode = provider->mobileNetworkCode.value_or("");
    for (const auto& [code, name] : operators) {
        if (networkCode == code) {
            return name;
        }
    }
    return "N/A";
}

} // namespace orvo
