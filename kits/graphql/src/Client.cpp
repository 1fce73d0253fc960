/*
 * Sends GraphQL queries over HTTP and answers repeated ones from a cache in memory. fetchMap first
 * empties the cache if the headers have changed, then tries it if the policy allows, and otherwise
 * posts the body built by target. The completion parses the answer, stores it if it has data, no
 * errors and matching headers, and calls the handler. The handle and the callbacks share one state
 * object, through which a cancel reaches an answer already on its way.
 */
#include "kits/graphql/Client.hpp"

#include "kits/graphql/AnswerParser.hpp"

#include "kits/graphql/NormalizedCache.hpp"

#include "kits/http/BodyLimit.hpp"

#include "platform/foundation/RunLoop.hpp"

#include <boost/json/object.hpp>
#include <boost/json/serialize.hpp>

namespace kits::graphql {

// The flag is set before the request is cancelled, so a completion that still runs sees it and
// skips the handler. Repeated calls do nothing.
void FetchHandle::cancel() {
    if (state_ && !state_->cancelled) {
        state_->cancelled = true;
        state_->request.cancel();
    }
}

// What answers may still reach after the client is gone: they hold it weakly.
struct Client::Shared {
    NormalizedCache cache;
    http::Headers cacheHeaders;
};

Client::Client(Configuration configuration)
    : configuration_(std::move(configuration)), provider_(configuration_.transport),
      shared_(std::make_shared<Shared>()) {}

void Client::clearCache() {
    shared_->cache.clear();
}

namespace {

// How many query documents a client keeps serialised: more than the operations it sends.
constexpr std::size_t quotedDocumentLimit = 64;

} // namespace

// At 64 entries the one added first is dropped, however often it was used. The reference points
// into quotedDocuments_, so it must be used before another call changes that list.
const std::string& Client::quotedDocument(const std::string& document) {
    for (const auto& entry : quotedDocuments_) {
        if (entry.document == document) {
            return entry.quoted;
        }
    }
    if (quotedDocuments_.size() >= quotedDocumentLimit) {
        quotedDocuments_.erase(quotedDocuments_.begin());
    }
    quotedDocuments_.push_back({document, boost::json::serialize(boost::json::string_view(document))});
    return quotedDocuments_.back().quoted;
}

// The body as boost::json writes the object {"query", "operationName", "variables"}, with the
// document's text serialised once per document.
http::Target Client::target(const QueryOperation& operation, http::Headers headers) {
    // Without variables the body carries null; a listed variable without a value becomes a null
    // member of the object.
    boost::json::value variables(nullptr);
    if (const auto given = operation.variables()) {
        boost::json::object object;
        for (const auto& [name, value] : *given) {
            object[name] = value ? boost::json::value(*value) : boost::json::value(nullptr);
        }
        variables = std::move(object);
    }
    const std::string& query = quotedDocument(operation.queryDocument());
    const std::string name = boost::json::serialize(boost::json::string_view(operation.operationName()));
    const std::string values = boost::json::serialize(variables);
    std::string body;
    // The 40 is the fixed text around the three values: 9 + 17 + 13 characters for the labels and
    // 1 for the closing brace.
    body.reserve(query.size() + name.size() + values.size() + 40);
    body.append(R"({"query":)").append(query);
    body.append(R"(,"operationName":)").append(name);
    body.append(R"(,"variables":)").append(values).append("}");
    return http::Target{configuration_.endpointURL, "", http::Method::POST,
                        http::RawBodyTask{std::move(body), "application/json"}, std::move(headers)};
}

FetchHandle Client::fetchMap(const QueryOperation& operation, CachePolicy policy,
                             Handler<ResultMap> handler) {
    FetchHandle handle;
    handle.state_ = std::make_shared<FetchHandle::State>();

    http::Headers headers = configuration_.headers ? configuration_.headers() : http::Headers{};
    // Data fetched under other headers must not be read under these, so this comes before the
    // cache lookup.
    if (headers != shared_->cacheHeaders) {
        shared_->cache.clear();
        shared_->cacheHeaders = headers;
    }
    // Root tables are static: they outlive every fetch.
    const Selections* root = &operation.rootSelections();
    Variables variables = operation.variables().value_or(Variables{});

    if (policy == CachePolicy::returnCacheDataElseFetch) {
        if (auto cached = shared_->cache.read(*root, variables)) {
            // Posted to the run loop instead of called here, so the caller can receive the handle
            // and cancel before the handler runs.
            platform::RunLoop::main().async([state = handle.state_, handler, data = std::move(*cached)] {
                if (!state->cancelled) {
                    handler(GraphQLResult<ResultMap>{data, std::nullopt, ResultSource::cache});
                }
            });
            return handle;
        }
    }

    // Does not capture the client: once that is gone, an answer skips the cache but still reaches
    // the handler.
    auto completion = [state = handle.state_, handler, weakShared = std::weak_ptr<Shared>(shared_), root,
                       variables, headers](const http::Result& outcome) {
        if (state->cancelled) {
            return;
        }
        FetchResult<ResultMap> result = parseAnswer(outcome, *root);
        const auto* success = result.result();
        // The headers are compared again below because a later fetch may have switched the cache
        // to others in the meantime.
        const auto shared = weakShared.lock();
        // A partial answer (data with errors) is not kept: the next fetch asks the server again.
        if (success != nullptr && success->data && !success->errors && shared &&
            shared->cacheHeaders == headers) {
            shared->cache.write(*success->data, *root, variables);
        }
        handler(result);
    };
    handle.state_->request = http::requestWithLimit(
        provider_, target(operation, headers),
        http::BodyLimit{configuration_.maxAnswerBytes, http::BodyLimit::Overflow::refuse},
        [completion = std::move(completion)](const http::Result& outcome, const http::BodyReceipt&) {
            completion(outcome);
        },
        configuration_.plugins);
    return handle;
}

} // namespace kits::graphql
