#pragma once

#include <string>
#include <string_view>

namespace kits::http {

// What the request log never prints. A name is secret when, lower-cased and with "-" and "_"
// removed, it
//   - contains "token", "password", "apikey" or "secret" (Authorization-style tokens, x_api_token,
//     access_token, password, new_password, repassword, apikey, api_key, x-api-key, ...), or
//   - is one of "authorization", "proxyauthorization", "cookie", "setcookie", "otp", "otpcode",
//     "key".
// The rule is the same for header names, query names and JSON member names.
bool isSecretName(std::string_view name);

inline constexpr std::string_view kMask = "***";

// The address with the value of every secret query item (and any user:password) replaced.
std::string maskAddress(std::string_view address);
// A body as a log shows it: JSON with every secret member's value replaced at any depth, a form
// body like a query, other text as it is (shortened when long), other bytes by their count only.
std::string maskBody(std::string_view body, std::string_view contentType);

} // namespace kits::http
