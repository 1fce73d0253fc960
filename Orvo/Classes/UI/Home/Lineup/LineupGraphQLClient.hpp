#pragma once

#include "GraphQL/GraphQLNetwork.hpp"

namespace orvo {

// The app's GraphQL client for the home page's requests, or nullptr when the main bundle names
// no GraphQL endpoint (`fetchGraphQL` then refuses the request with "Server in problem").
inline kits::graphql::Client* lineupGraphQLClient() {
    if (!GraphQLNetwork::endpointURL(platform::Bundle::main())) {
        return nullptr;
    }
    return &GraphQLNetwork::shared().client();
}

} // namespace orvo
