#include "support/SignInCredentials.hpp"

#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Sandbox.hpp"

#include <boost/json/parse.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace support {

void recordSignInCredentials() {
    const char* requestLog = std::getenv("ORVO_REQUEST_LOG");
    const std::string identifier = platform::Bundle::main().identifier();
    if (requestLog == nullptr || *requestLog == '\0' || identifier.empty()) {
        return;
    }
    // Where Sandbox::keychain() puts it, without making the folder.
    const auto file = platform::Sandbox::root() / "Library/Keychain" / (identifier + ".json");
    std::error_code missing;
    if (!std::filesystem::is_regular_file(file, missing)) {
        return;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    boost::system::error_code error;
    const auto values = boost::json::parse(text.str(), error);
    if (error || !values.is_object()) {
        return;
    }
    std::string path = requestLog;
    if (path.ends_with(".log")) {
        path.resize(path.size() - 4);
    }
    std::ofstream out(path + ".credentials", std::ios::binary | std::ios::app);
    for (const auto& entry : values.as_object()) {
        // Plain values only: a record (the login answer) also holds names and addresses a log may
        // show; the token inside it is stored on its own as well.
        const auto* value = entry.value().if_string();
        if (value != nullptr && !value->starts_with("{") && value->find('\n') == boost::json::string::npos) {
            out << std::string_view(*value) << '\n';
        }
    }
}

} // namespace support
