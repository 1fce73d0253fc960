#include "Core/Network/ServiceHosts.hpp"

#include "kits/json/Decode.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/SharedReset.hpp"
#include "platform/foundation/URL.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <string>

namespace orvo {

namespace {

using HostTable = std::map<std::string, std::map<std::string, std::string>>;

std::string lowercased(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::set<std::string> loadHosts(const platform::Bundle& bundle) {
    std::set<std::string> hosts;
    auto file = bundle.resourcePath("ServiceHosts.json");
    if (!file) {
        return hosts;
    }
    std::ifstream in(*file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto table = kits::json::decode<HostTable>(text.str());
    if (!table) {
        return hosts;
    }
    for (const auto& [environment, kinds] : table.value()) {
        for (const auto& [kind, name] : kinds) {
            hosts.insert(lowercased(name));
        }
    }
    return hosts;
}

using Hosts = std::shared_ptr<const std::set<std::string>>;

// The hosts of the main bundle, read again only when the host installs another bundle. Each caller
// shares the set it was given, so a check copies no names.
Hosts mainHosts() {
    static std::mutex mutex;
    static std::filesystem::path loadedFrom;
    static Hosts hosts;
    [[maybe_unused]] static const bool resets = platform::resetWithMainLoop([] {
        std::lock_guard lock(mutex);
        hosts.reset();
        loadedFrom.clear();
    });
    const platform::Bundle bundle = platform::Bundle::main();
    std::lock_guard lock(mutex);
    if (!hosts || loadedFrom != bundle.resourcesPath()) {
        hosts = std::make_shared<const std::set<std::string>>(loadHosts(bundle));
        loadedFrom = bundle.resourcesPath();
    }
    return hosts;
}

} // namespace

bool ServiceHosts::contains(std::string_view host) {
    return !host.empty() && mainHosts()->count(lowercased(host)) > 0;
}

std::vector<std::string> ServiceHosts::all() {
    const Hosts hosts = mainHosts();
    return {hosts->begin(), hosts->end()};
}

bool ServiceHosts::mayCarryCredentials(std::string_view address) {
    auto url = platform::URL::parse(address);
    return url && mayCarryCredentials(*url);
}

bool ServiceHosts::mayCarryCredentials(const platform::URL& address) {
    return address.scheme() == "https" && contains(address.host());
}

} // namespace orvo
