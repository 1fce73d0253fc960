/*
 * Builds the app's GraphQL client and keeps one shared holder of it. The bundle identifier picks
 * the environment, which picks the host and the API key setting; together they form the endpoint,
 * and the constructor adds headers, transport settings and a logger before creating the client.
 * Missing configuration stops the process at construction, so a constructed holder has its client.
 */
#include "GraphQL/GraphQLNetwork.hpp"

#include "Core/Network/Environment.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

#include "kits/http/Address.hpp"
#include "kits/http/NetworkLoggerPlugin.hpp"
#include "platform/foundation/SharedReset.hpp"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>

namespace orvo {

namespace {

constexpr std::string_view kTokenHeader = "x_api_token";

// The setting that holds the environment's API key.
std::string_view apiKeySetting(Environment environment) {
    switch (environment) {
    case Environment::development:
        return "graphqlApiKeyDevelopment";
    case Environment::staging:
        return "graphqlApiKeyStaging";
    case Environment::production:
        return "graphqlApiKeyProduction";
    }
    // Reached just for a value outside the enumerators; it falls back to the production setting.
    return "graphqlApiKeyProduction";
}

[[noreturn]] void brokenBuild(const char* what) {
    std::fprintf(stderr, "GraphQLNetwork: %s\n", what);
    std::abort();
}

std::optional<std::string> storedToken() {
    return Defaults::get(DefaultsKeys::token);
}

// Guards `sharedNetwork`. The mutex is not recursive, so code holding it must not call `shared` or
// `resetShared`.
std::mutex sharedMutex;
std::unique_ptr<GraphQLNetwork> sharedNetwork;

} // namespace

GraphQLNetwork& GraphQLNetwork::shared() {
    std::lock_guard lock(sharedMutex);
    if (!sharedNetwork) {
        // A function-local static registers the reset once per process, even though the holder may
        // be built again after each reset.
        [[maybe_unused]] static const bool resets =
            platform::resetWithMainLoop([] { GraphQLNetwork::resetShared(); });
        sharedNetwork = std::make_unique<GraphQLNetwork>(platform::Bundle::main(), storedToken);
    }
    // The reference outlives the lock but not the holder: after `resetShared` it dangles, so tests
    // must call `shared` again.
    return *sharedNetwork;
}

void GraphQLNetwork::resetShared() {
    std::lock_guard lock(sharedMutex);
    sharedNetwork.reset();
}

GraphQLNetwork::GraphQLNetwork(const platform::Bundle& bundle, TokenProvider token) {
    // Checked first because `endpointURL` chooses the environment from this identifier.
    if (bundle.identifier().empty()) {
        brokenBuild("the bundle has no identifier, so no environment can be chosen");
    }
    auto endpoint = endpointURL(bundle);
    if (!endpoint) {
        brokenBuild("the bundle has no GraphQL host or API key for its environment");
    }
    kits::graphql::Client::Configuration configuration;
    configuration.endpointURL = std::move(*endpoint);
    // The token is read at every request, so a sign-in or sign-out takes effect at once; the client
    // empties its cache when the header changes.
    configuration.headers = [token = std::move(token)] {
        // The header is present even when signed out, with an empty value if there is no provider
        // or no stored token. The lambda owns the provider, so whatever the provider refers to
        // must live as long as the client.
        return kits::http::Headers{{std::string(kTokenHeader), token ? token().value_or("") : ""}};
    };
    configuration.transport = kits::http::TransportSettings::fromBundle(bundle);
    configuration.plugins = {std::make_shared<kits::http::NetworkLoggerPlugin>()};
    client_ = std::make_unique<kits::graphql::Client>(std::move(configuration));
}

std::optional<std::string> GraphQLNetwork::endpointURL(const platform::Bundle& bundle) {
    const Environment environment = environmentFor(bundle.identifier());
    const auto host = bundle.serviceHost("graphql", environmentName(environment));
    const auto key = bundle.settingString(apiKeySetting(environment));
    // The optionals are tested before they are dereferenced; an empty host or key counts as
    // missing, so no half-built address is returned.
    if (!host || !key || host->empty() || key->empty()) {
        return std::nullopt;
    }
    return kits::http::appendQuery("https://" + *host + "/graphql", {{"apikey", *key}});
}

} // namespace orvo
