#pragma once

#include "kits/graphql/FetchResult.hpp"
#include "kits/graphql/QueryOperation.hpp"
#include "kits/graphql/ResultMap.hpp"
#include "kits/graphql/ResultValue.hpp"

#include "kits/http/Provider.hpp"
#include "kits/http/RequestHandle.hpp"
#include "kits/http/Target.hpp"
#include "kits/http/TransportSettings.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kits::graphql {

enum class CachePolicy {
    // Answer from the cache when the whole result is there, else fetch from the server.
    returnCacheDataElseFetch,
};

// Stops a fetch whose handler has not run yet; the handler then never runs.
class FetchHandle {
public:
    FetchHandle() = default;
    void cancel();

private:
    friend class Client;
    struct State {
        bool cancelled = false;
        http::RequestHandle request;
    };
    std::shared_ptr<State> state_;
};

// A GraphQL client over one endpoint. Each fetch posts {"query", "operationName", "variables"} as
// JSON through the HTTP kit (its provider and transport), reads the answer's data with the query's
// selection tables, keeps it in a normalised in-memory cache, and calls the handler exactly once,
// on the main queue.
//
// The headers are asked for at every fetch. The cache belongs to the headers it was filled under:
// when they change (another user's token), it is emptied before the fetch, and an answer to a
// request sent under other headers is not stored.
class Client {
public:
    using HeadersProvider = std::function<http::Headers()>;
    template <class Data> using Handler = std::function<void(const FetchResult<Data>&)>;

    struct Configuration {
        std::string endpointURL;
        HeadersProvider headers;
        http::TransportSettings transport;
        http::Provider::Plugins plugins;
        // The largest answer body taken (decompressed), held while it arrives: a larger one fails
        // the fetch with the HTTP kit's "resource exceeds maximum size".
        std::uint64_t maxAnswerBytes = std::uint64_t{32} << 20;
    };

    explicit Client(Configuration configuration);

    static constexpr CachePolicy defaultCachePolicy = CachePolicy::returnCacheDataElseFetch;

    template <class Query>
    requires SelectionSetType<typename Query::Data>
        FetchHandle fetch(const Query& query, Handler<typename Query::Data> handler,
                          CachePolicy policy = defaultCachePolicy) {
        using Data = typename Query::Data;
        return fetchMap(query, policy, [handler = std::move(handler)](const FetchResult<ResultMap>& outcome) {
            if (const Error* error = outcome.error()) {
                handler(FetchResult<Data>(*error));
                return;
            }
            const auto& raw = *outcome.result();
            GraphQLResult<Data> result{std::nullopt, raw.errors, raw.source};
            if (raw.data) {
                result.data = Data(*raw.data);
            }
            handler(FetchResult<Data>(std::move(result)));
        });
    }

    const std::string& endpointURL() const { return configuration_.endpointURL; }
    void clearCache();

private:
    struct Shared;

    FetchHandle fetchMap(const QueryOperation& operation, CachePolicy policy, Handler<ResultMap> handler);
    http::Target target(const QueryOperation& operation, http::Headers headers);
    const std::string& quotedDocument(const std::string& document);

    // A query document and its text as a JSON string, kept for the next fetch of the same
    // operation (the latest few documents).
    struct QuotedDocument {
        std::string document;
        std::string quoted;
    };

    Configuration configuration_;
    http::Provider provider_;
    std::shared_ptr<Shared> shared_;
    std::vector<QuotedDocument> quotedDocuments_;
};

} // namespace kits::graphql
