/*
 * Reads a push payload file into a JSON object and picks the link out of such an object. An empty
 * result comes with its reason in `error`, so the push command and the --launch-push option share
 * the reader and word only the empty path differently.
 */
#include "commands/PushPayload.hpp"

#include <boost/json/parse.hpp>

#include <fstream>
#include <sstream>

namespace orvo::sim {

std::optional<boost::json::object> readPushPayload(const std::string& path, const std::string& usage,
                                                   std::string& error) {
    if (path.empty()) {
        error = usage;
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read payload: " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Given an error code, parse reports bad JSON through it instead of throwing.
    boost::system::error_code parseError;
    boost::json::value payload = boost::json::parse(text.str(), parseError);
    if (parseError || !payload.is_object()) {
        error = "not a JSON object: " + path;
        return std::nullopt;
    }
    return payload.get_object();
}

std::optional<std::string> deepLinkOf(const boost::json::object& payload) {
    const auto* link = payload.if_contains("deepLink");
    if (!link || !link->is_string())
        return std::nullopt;
    return std::string(link->get_string());
}

} // namespace orvo::sim
