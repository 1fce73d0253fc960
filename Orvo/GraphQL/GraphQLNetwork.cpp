#include "GraphQL/GraphQLNetwork.hpp"

#include "kits/http/Address.hpp"
#include "kits/http/NetworkLoggerPlugin.hpp"

#include "platform/foundation/UserDefaults.hpp"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace orvo {

namespace {

constexpr std::string_view kTokenHeader = "x_api_token";

std::string_view environmentName(GraphQLEnvironment environment) {
    switch (environment) {
    case GraphQLEnvironment::development:
        return "development";
    case GraphQLEnvironment::staging:
        return "staging";
    case GraphQLEnvironment::production:
        return "production";
    }
    return "production";
}

std::string_view apiKeySetting(GraphQLEnvironment environment) {
    switch (environment) {
    case GraphQLEnvironment::development:
        return "graphqlApiKeyDevelopment";
    case GraphQLEnvironment::staging:
        return "graphqlApiKeyStaging";
    case GraphQLEnvironment::production:
        return "graphqlApiKeyProduction";
    }
    return "graphqlApiKeyProduction";
}

[[noreturn]] void brokenBuild(const char* what) {
    std::fprintf(stderr, "GraphQLNetwork: %s\n", what);
    std::abort();
}

std::optional<std::string> storedToken() {
    return platform::UserDefaults::standard().string("token");
}

std::mutex sharedMutex;
std::unique_ptr<GraphQLNetwork> sharedNetwork;

} // namespace

GraphQLNetwork& GraphQLNetwork::shared() {
    std::lock_guard lock(sharedMutex);
    if (!sharedNetwork) {
        sharedNetwork = std::make_unique<GraphQLNetwork>(platform::Bundle::main(), storedToken);
    }
    return *sharedNetwork;
}

void GraphQLNetwork::resetShared() {
    std::lock_guard lock(sharedMutex);
    sharedNetwork.reset();
}

GraphQLNetwork::GraphQLNetwork(const platform::Bundle& bundle, TokenProvider token) {
    if (bundle.identifier().empty()) {
        brokenBuild("the bundle has no identifier, so no environment can be chosen");
    }
    environment_ = environmentFor(bundle.identifier());
    auto endpoint = endpointURL(bundle, environment_);
    if (!endpoint) {
        brokenBuild("the bundle has no GraphQL host or API key for its environment");
    }
    kits::graphql::Client::Configuration configuration;
    configuration.endpointURL = std::move(*endpoint);
    // The token is read at every request: a sign-in or sign-out takes effect at once, and the
    // client empties its cache when the header changes.
    configuration.headers = [token = std::move(token)] {
        return kits::http::Headers{{std::string(kTokenHeader), token ? token().value_or("") : ""}};
    };
    configuration.transport = kits::http::TransportSettings::fromBundle(bundle);
    configuration.plugins = {std::make_shared<kits::http::NetworkLoggerPlugin>()};
    client_ = std::make_unique<kits::graphql::Client>(std::move(configuration));
}

GraphQLEnvironment GraphQLNetwork::environmentFor(std::string_view bundleIdentifier) {
    if (bundleIdentifier.find(".dev-orvo") != std::string_view::npos) {
        return GraphQLEnvironment::development;
    }
    if (bundleIdentifier.find(".rc-orvo") != std::string_view::npos) {
        return GraphQLEnvironment::staging;
    }
    return GraphQLEnvironment::production;
}

std::optional<std::string> GraphQLNetwork::endpointURL(const platform::Bundle& bundle,
                                                       GraphQLEnvironment environment) {
    const auto host = bundle.serviceHost("graphql", environmentName(environment));
    const auto key = bundle.settingString(apiKeySetting(environment));
    if (!host || !key || host->empty() || key->empty()) {
        return std::nullopt;
    }
    return kits::http::appendQuery("https://" + *host + "/graphql", {{"apikey", *key}});
}

} // namespace orvo
