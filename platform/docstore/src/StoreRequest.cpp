#include "StoreRequest.hpp"

#include "DocumentWire.hpp"

#include "kits/http/BodyLimit.hpp"
#include "kits/http/Provider.hpp"
#include "platform/foundation/PercentEncoding.hpp"

namespace platform {

std::string documentsAddress(const FirestoreSettings& settings, const std::string& collection) {
    return settings.baseURL + "/collections/" + percentEncodeQueryValue(collection) + "/documents";
}

bool isRetryable(const FirestoreError& error) {
    return error.code == FirestoreErrorCode::unavailable || error.code == FirestoreErrorCode::dataLoss;
}

kits::http::RequestHandle sendStoreRequest(const FirestoreSettings& settings, std::string address,
                                           kits::http::Method method, kits::http::Task task,
                                           double timeoutSeconds, StoreCompletion completion, bool longPoll) {
    kits::http::Provider provider(settings.transport);
    provider.setTimeout(timeoutSeconds);
    kits::http::Target target{std::move(address), "", method, std::move(task), std::nullopt, longPoll};
    // The answer is held to the store's size while it arrives.
    const std::size_t maxBytes = settings.maxAnswerBytes;
    const kits::http::BodyLimit limit{maxBytes, kits::http::BodyLimit::Overflow::refuse};
    return requestWithLimit(
        provider, target, limit,
        [completion = std::move(completion), maxBytes](const kits::http::Result& result,
                                                       const kits::http::BodyReceipt& receipt) {
            if (receipt.refused) {
                completion(answerTooLarge(maxBytes));
                return;
            }
            if (const auto* error = result.error()) {
                auto code = error->kind == kits::http::ErrorKind::cancelled ? FirestoreErrorCode::cancelled
                                                                            : FirestoreErrorCode::unavailable;
                completion(FirestoreError{code, error->localizedDescription});
                return;
            }
            const auto& response = *result.response();
            if (response.statusCode >= 500) {
                completion(FirestoreError{FirestoreErrorCode::unavailable,
                                          "The document store is unavailable (HTTP " +
                                              std::to_string(response.statusCode) + ")."});
            } else if (response.statusCode == 404) {
                completion(FirestoreError{FirestoreErrorCode::notFound,
                                          "The document store does not know this address."});
            } else if (response.statusCode >= 400) {
                completion(FirestoreError{FirestoreErrorCode::invalidArgument,
                                          "The document store refused the request (HTTP " +
                                              std::to_string(response.statusCode) + ")."});
            } else {
                completion(response.body);
            }
        });
}

} // namespace platform
