#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvo {

// The hosts the games page compares with, from the main bundle's Settings.json; a missing setting
// matches nothing.
struct GamesSettings {
    std::vector<std::string> siteHosts;  // "gamesSiteHosts": the provider's development host, the
                                         // site's development and production hosts
    std::string searchBase;              // "gamesSearchBase": the one host of the search page
    std::vector<std::string> html5Hosts; // "gamesHtml5Hosts": production and staging

    static GamesSettings current();

    bool isSiteHost(std::string_view host) const;
    bool isHtml5Host(std::string_view host) const;
    // "https://<host>" of the site hosts: the pages whose messages the games page takes.
    std::vector<std::string> siteOrigins() const;
};

} // namespace orvo
