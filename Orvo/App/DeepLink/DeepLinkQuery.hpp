#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvo {

// A deep link's parameters: lower-case names to decoded values.
using DeepLinkQuery = std::map<std::string, std::string>;

// The text cut at every `separator` (empty pieces kept): "/a//b" gives "", "a", "", "b".
std::vector<std::string> splitText(std::string_view text, char separator);

// The parameters of a query as the link holds it: none for an absent or empty query. Each
// "&"-separated part must be exactly "name=value" (a part with no "=" or more than one is skipped);
// the name is lower-cased, the value percent-decoded. A later pair replaces an earlier one with
// the same name; a value that does not decode (a broken escape, or bytes that are not UTF-8)
// removes the name.
std::optional<DeepLinkQuery> parseDeepLinkQuery(const std::optional<std::string>& query);

// The parameter read as a whole decimal number (optional sign, digits only); none when it is
// absent, empty, not a number or out of range.
std::optional<std::int64_t> integerParameter(const std::optional<DeepLinkQuery>& query,
                                             const std::string& name);
std::optional<std::int64_t> integerValue(std::string_view text);

// The parameter's value; none when the query or the name is absent.
std::optional<std::string> textParameter(const std::optional<DeepLinkQuery>& query, const std::string& name);

} // namespace orvo
