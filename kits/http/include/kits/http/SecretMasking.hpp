#pragma once

#include <string>
#include <string_view>

namespace kits::http {

// What the request log never prints. A name is secret when, lower-cased and with "-" and "_"
// removed, it
//   - contains "token", "password", "apikey" or "secret" (Authorization-style tokens, x_api_token,
//     access_token, password, new_password, repassword, apikey, api_key, x-api-key, ...), or
//   - is one of "authorization", "proxyauthorization", "cookie", "setcookie", "otp", "otpcode",
//     "newpass", "key", "signature".
// The rule is the same for header names, query names and JSON member names.
bool isSecretName(std::string_view name);

inline constexpr std::string_view kMask = "***";

// A value the app put into an address as a credential (a session token, the news token, a device
// id): from then on maskAddress() and maskBody() mask it wherever it stands, whatever the item,
// header or member that carries it is called, as written or percent-encoded. Values shorter than
// 6 characters are not remembered: they would mask ordinary text. Any thread.
void rememberSecretValue(std::string_view value);

// The address with the value of every secret item of its query and fragment (and any
// user:password) replaced, and every remembered secret value.
std::string maskAddress(std::string_view address);
// A body as a log shows it, masked whatever its shape: JSON with every secret member's value
// replaced at any depth; a form body like a query; any other text (JSON that does not parse, a
// cut-off body, plain text, HTML) with the value after every secret name followed by ":" or "="
// replaced; the result shortened when long. Bytes that are not text show by their count only.
std::string maskBody(std::string_view body, std::string_view contentType);

} // namespace kits::http
