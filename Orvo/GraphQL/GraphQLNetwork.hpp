#pragma once

#include "kits/graphql/Client.hpp"

#include "platform/foundation/Bundle.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orvo {

// The server environment the app talks to, chosen from the bundle identifier.
enum class GraphQLEnvironment { development, staging, production };

// Holds the app's single GraphQL client: the environment's endpoint with its API key, the
// access-token header read at every request, and the client's in-memory cache.
class GraphQLNetwork {
public:
    // The stored access token (absent when none is stored).
    using TokenProvider = std::function<std::optional<std::string>()>;

    // The holder of the app: the main bundle, the token stored under "token". Created at first
    // use (safely against concurrent first uses) and kept for the life of the process.
    static GraphQLNetwork& shared();
    // Forgets the shared holder, so the next use builds it again (tests).
    static void resetShared();

    // Builds a holder for `bundle`. A bundle without identifier, or whose environment has no
    // GraphQL host or API key, is a broken build: the process stops with a diagnostic.
    GraphQLNetwork(const platform::Bundle& bundle, TokenProvider token);

    kits::graphql::Client& client() { return *client_; }
    GraphQLEnvironment environment() const { return environment_; }

    // Development when the identifier contains ".dev-orvo", else staging when it contains
    // ".rc-orvo", else production (case-sensitive, anywhere in the identifier).
    static GraphQLEnvironment environmentFor(std::string_view bundleIdentifier);
    // "https://<graphql host>/graphql?apikey=<key>", or nothing when the bundle lacks either.
    static std::optional<std::string> endpointURL(const platform::Bundle& bundle,
                                                  GraphQLEnvironment environment);

private:
    GraphQLEnvironment environment_;
    std::unique_ptr<kits::graphql::Client> client_;
};

} // namespace orvo
