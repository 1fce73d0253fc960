/*
 * Looks up a key in a JSON table of the bundle, reading and parsing the file on each call;
 * whatever goes wrong ends in the fallback text.
 */
#include "platform/foundation/LocalizedString.hpp"

#include <fstream>
#include <sstream>

#include <boost/json/parse.hpp>

namespace platform {

std::string localizedString(const Bundle& bundle, const std::string& key, const std::string& value,
                            const std::string& table) {
    std::string fallback = value.empty() ? key : value;
    auto path = bundle.resourcePath(table + ".strings.json");
    if (!path)
        return fallback;
    std::ifstream stream(*path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    std::error_code error;
    // A file that could not be read leaves the text empty, which is not valid JSON and so takes
    // the fallback too.
    boost::json::value strings = boost::json::parse(text.str(), error);
    if (error || !strings.is_object())
        return fallback;
    const boost::json::value* entry = strings.as_object().if_contains(key);
    if (entry == nullptr || !entry->is_string())
        return fallback;
    return std::string(entry->as_string());
}

} // namespace platform
