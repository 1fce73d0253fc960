#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orvo {

// A country (ISO 3166-1 alpha-2) and its dialling code without "+".
struct CountryDialCode {
    std::string country;
    std::string dialCode;
};

// The fixed table of 239 countries with which the profile editors show the country of a dialling
// code. Several countries share a code (1, 44, 47, 61, 262, 500, 590, 595); the first in the table
// stands for them.
const std::vector<CountryDialCode>& countryDialCodes();

// The dialling code of a country code of the table, or none.
std::optional<std::string> dialCodeOfCountry(const std::string& countryCode);

// What the phone rows show for a stored dialling code: when the text is itself a country code of
// the table, its dialling code; otherwise the country of the first entry with that dialling code
// (ID for 62); otherwise the empty text.
std::string countryShownForPhoneCode(const std::string& phoneCode);

} // namespace orvo
