/*
 * Gates links of the app's own scheme before they reach the router: a link is stored in
 * URLSchemeManager only after its host and scheme pass the checks, and a separate call then routes
 * it and empties the slot.
 */
#include "App/DeepLink/URLCallbackHandler.hpp"

#include "App/DeepLink/URLSchemeManager.hpp"
#include "platform/foundation/Bundle.hpp"

namespace orvo {

std::string URLCallbackHandler::deepLinkScheme(const std::string& bundleIdentifier) {
    // The markers are searched for anywhere in the identifier, so one in the middle also makes a
    // test build.
    const bool testBuild = bundleIdentifier.find(".rc-orvo") != std::string::npos ||
                           bundleIdentifier.find(".dev-orvo") != std::string::npos;
    return testBuild ? "rc-orvoplus" : "orvoplus";
}

bool URLCallbackHandler::handleURL(const platform::URL& url) {
    if (url.host().empty()) {
        return false;
    }
    const std::string& identifier = platform::Bundle::main().identifier();
    if (identifier.empty()) {
        return false;
    }
    if (url.scheme() != deepLinkScheme(identifier)) {
        return false;
    }
    URLSchemeManager::shared()._URL = url;
    return true;
}

bool URLCallbackHandler::routeStoredURL() {
    URLSchemeManager& manager = URLSchemeManager::shared();
    if (!manager._URL) {
        return false;
    }
    // route() reads _URL itself, so the slot may be cleared only afterwards.
    manager.route();
    manager._URL.reset();
    return true;
}

} // namespace orvo
