#pragma once

#include "kits/graphql/Client.hpp"

#include "platform/foundation/Bundle.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

// Holds the app's single GraphQL client: the endpoint of the environment the bundle identifier
// selects, with its API key, the access-token header read at every request, and the client's
// in-memory cache.
class GraphQLNetwork {
public:
    // The stored access token (absent when none is stored).
    using TokenProvider = std::function<std::optional<std::string>()>;

    // The holder of the app: the main bundle, the stored "token" (DefaultsKeys::token). Created at first
    // use (safely against concurrent first uses) and kept for the life of the process.
    static GraphQLNetwork& shared();
    // Forgets the shared holder, so the next use builds it again (tests).
    static void resetShared();

    // Builds a holder for `bundle`. A bundle without identifier, or whose environment has no
    // GraphQL host or API key, is a broken build: the process stops with a diagnostic.
    GraphQLNetwork(const platform::Bundle& bundle, TokenProvider token);

    kits::graphql::Client& client() { return *client_; }

    // "https://<graphql host>/graphql?apikey=<key>" for the environment the bundle identifier
    // selects, or nothing when the bundle lacks the host or the key.
    static std::optional<std::string> endpointURL(const platform::Bundle& bundle);

private:
    std::unique_ptr<kits::graphql::Client> client_;
};

} // namespace orvo
