/*
 * Decides which addresses belong to the service, from a list of names in the main bundle.
 * loadHosts decodes the file into lower-case names and parsed origins, mainHosts caches the result
 * under a mutex, and the public checks ask mainHosts for it. contains looks at the host alone,
 * while mayCarryCredentials needs HTTPS and an exact host and port. A missing or undecodable file
 * gives an empty list, so no address may then carry credentials.
 */
#include "Core/Network/ServiceHosts.hpp"

#include "kits/json/Decode.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/SharedReset.hpp"
#include "platform/foundation/URL.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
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

constexpr int kServiceHttpsPort = 443;

// One origin of the service over HTTPS: a listed name is a host ("api.orvo.example", port 443) or
// a host and its port ("api.orvo.example:8443").
struct ServiceOrigin {
    std::string host;
    int port = kServiceHttpsPort;

    // Lets std::set order the origins by host, then port: one host on 443 and on 8443 makes two
    // entries.
    auto operator<=>(const ServiceOrigin&) const = default;
};

// Splits a listed name at its last colon, or gives nothing when the port is not a whole number
// from 1 to 65535. "host:8443" gives port 8443; "host:80x" gives nothing, because parsing stops at
// 'x'.
std::optional<ServiceOrigin> serviceOriginOf(std::string_view name) {
    const auto bracket = name.rfind(']');
    const auto colon = name.rfind(':');
    // A colon left of the closing bracket belongs to an IPv6 literal: "[::1]" names no port,
    // "[::1]:8443" does.
    if (colon == std::string_view::npos || (bracket != std::string_view::npos && colon < bracket)) {
        return ServiceOrigin{lowercased(name)};
    }
    const std::string_view digits = name.substr(colon + 1);
    int port = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || port <= 0 ||
        port > 65535) {
        return std::nullopt;
    }
    return ServiceOrigin{lowercased(name.substr(0, colon)), port};
}

struct ServiceHostList {
    std::set<std::string> names;
    std::set<ServiceOrigin> origins;
};

ServiceHostList loadHosts(const platform::Bundle& bundle) {
    ServiceHostList hosts;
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
            // The name is kept even when no origin can be formed from it, so all() may list a name
            // that no check matches.
            hosts.names.insert(lowercased(name));
            if (auto origin = serviceOriginOf(name)) {
                hosts.origins.insert(std::move(*origin));
            }
        }
    }
    return hosts;
}

using Hosts = std::shared_ptr<const ServiceHostList>;

// The hosts of the main bundle, read again only when the host installs another bundle. Each caller
// shares the set it was given, so a check copies no names.
Hosts mainHosts() {
    static std::mutex mutex;
    static std::filesystem::path loadedFrom;
    static Hosts hosts;
    // The static initializer registers this callback once; when it runs, the next call to
    // mainHosts loads the list anew.
    [[maybe_unused]] static const bool resets = platform::resetWithMainLoop([] {
        std::lock_guard lock(mutex);
        hosts.reset();
        loadedFrom.clear();
    });
    const platform::Bundle bundle = platform::Bundle::main();
    // Held through the load as well, so callers arriving together do not each read the file.
    std::lock_guard lock(mutex);
    if (!hosts || loadedFrom != bundle.resourcesPath()) {
        // A new list replaces the pointer and the old list is never changed, so a caller still
        // holding the old one can go on reading it without the lock.
        hosts = std::make_shared<const ServiceHostList>(loadHosts(bundle));
        loadedFrom = bundle.resourcesPath();
    }
    return hosts;
}

} // namespace

bool ServiceHosts::contains(std::string_view host) {
    if (host.empty()) {
        return false;
    }
    const std::string name = lowercased(host);
    const Hosts hosts = mainHosts();
    return std::any_of(hosts->origins.begin(), hosts->origins.end(),
                       [&name](const ServiceOrigin& origin) { return origin.host == name; });
}

std::vector<std::string> ServiceHosts::all() {
    const Hosts hosts = mainHosts();
    return {hosts->names.begin(), hosts->names.end()};
}

bool ServiceHosts::mayCarryCredentials(std::string_view address) {
    auto url = platform::URL::parse(address);
    return url && mayCarryCredentials(*url);
}

bool ServiceHosts::mayCarryCredentials(const platform::URL& address) {
    if (address.scheme() != "https" || address.host().empty()) {
        return false;
    }
    const ServiceOrigin origin{address.host(), address.port().value_or(kServiceHttpsPort)};
    return mainHosts()->origins.count(origin) > 0;
}

} // namespace orvo
