/*
 * Reads the games page's host lists and search base from the main bundle's settings and tests
 * hosts against those lists. Each call of current() reads them afresh; the struct it returns then
 * keeps those values.
 */
#include "Classes/UI/Games/GamesSettings.hpp"

#include "platform/foundation/Bundle.hpp"

#include <algorithm>

namespace orvo {

namespace {

// Compares whole strings, so a subdomain of a listed host does not match. An empty host is refused
// even if the list holds an empty entry.
bool contains(const std::vector<std::string>& hosts, std::string_view host) {
    return !host.empty() && std::find(hosts.begin(), hosts.end(), host) != hosts.end();
}

} // namespace

GamesSettings GamesSettings::current() {
    const platform::Bundle bundle = platform::Bundle::main();
    GamesSettings settings;
    settings.siteHosts = bundle.settingStrings("gamesSiteHosts");
    settings.searchBase = bundle.settingString("gamesSearchBase").value_or("");
    settings.html5Hosts = bundle.settingStrings("gamesHtml5Hosts");
    return settings;
}

bool GamesSettings::isSiteHost(std::string_view host) const {
    return contains(siteHosts, host);
}

bool GamesSettings::isHtml5Host(std::string_view host) const {
    return contains(html5Hosts, host);
}

std::vector<std::string> GamesSettings::siteOrigins() const {
    std::vector<std::string> origins;
    for (const auto& host : siteHosts) {
        origins.push_back("https://" + host);
    }
    return origins;
}

} // namespace orvo
