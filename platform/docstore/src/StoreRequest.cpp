/*
 * Sends one HTTP request to the store and reduces its outcome to a body or a FirestoreError.
 * sendStoreRequest() sorts out oversized answers, transport errors and HTTP refusals in that
 * order, refusal() maps a status to an error code, and isRetryable() reads the code to tell a
 * listener whether to try again. A wait asked for by the store travels inside the error.
 */
#include "StoreRequest.hpp"

#include "DocumentWire.hpp"

#include "kits/http/BodyLimit.hpp"
#include "kits/http/Provider.hpp"
#include "platform/foundation/PercentEncoding.hpp"
#include "platform/foundation/RunLoop.hpp"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <optional>
#include <string>

namespace platform {

namespace {

// The wait a Retry-After value asks for, in seconds from `now`: a number of seconds or an HTTP
// date; 0 when it is neither or lies in the past.
double retryAfterSeconds(const std::optional<std::string>& value, double now) {
    if (!value || value->empty()) {
        return 0;
    }
    // Values such as "-5" or "1.5" fail this test and, being no date either, give 0.
    if (std::all_of(value->begin(), value->end(), [](unsigned char c) { return std::isdigit(c); })) {
        // Ten digits or more become 1e9 unconverted, because std::stod throws on a number too
        // large for a double; "120" gives 120.
        return value->size() > 9 ? 1e9 : std::stod(*value);
    }
    // Zeroed first, because strptime fills in only the fields its format names.
    std::tm parts{};
    const char* end = ::strptime(value->c_str(), "%a, %d %b %Y %H:%M:%S GMT", &parts);
    if (end == nullptr || *end != '\0') {
        return 0;
    }
    // timegm takes the fields as UTC, where mktime would shift them by the local time zone. A date
    // 90 seconds ahead gives 90, a past one 0.
    return std::max(0.0, static_cast<double>(::timegm(&parts)) - now);
}

// Expects a status of 400 or above. The code chosen here decides what a listener does next: 503
// becomes unavailable and is retried, 403 becomes invalidArgument and ends the listener.
FirestoreError refusal(const kits::http::Response& response) {
    const int status = response.statusCode;
    const std::string http = " (HTTP " + std::to_string(status) + ").";
    if (status == 429 || status == 408) {
        // Passing refusals: the store is busy or gave up waiting; the request may come again.
        return {status == 429 ? FirestoreErrorCode::resourceExhausted : FirestoreErrorCode::deadlineExceeded,
                (status == 429 ? "The document store is busy" : "The document store timed out the request") +
                    http,
                retryAfterSeconds(response.header("Retry-After"), RunLoop::main().now())};
    }
    if (status >= 500) {
        return {FirestoreErrorCode::unavailable, "The document store is unavailable" + http,
                retryAfterSeconds(response.header("Retry-After"), RunLoop::main().now())};
    }
    if (status == 404) {
        return {FirestoreErrorCode::notFound, "The document store does not know this address."};
    }
    return {FirestoreErrorCode::invalidArgument, "The document store refused the request" + http};
}

} // namespace

std::string documentsAddress(const FirestoreSettings& settings, const std::string& collection) {
    return settings.baseURL + "/collections/" + percentEncodeQueryValue(collection) + "/documents";
}

// dataLoss is included, so a listener asks again after an unreadable or oversized answer.
// Cancellation is not, and SnapshotListener::failed() deals with it before asking here.
bool isRetryable(const FirestoreError& error) {
    return error.code == FirestoreErrorCode::unavailable || error.code == FirestoreErrorCode::dataLoss ||
           error.code == FirestoreErrorCode::resourceExhausted ||
           error.code == FirestoreErrorCode::deadlineExceeded;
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
    // The callback captures the limit by value and not `settings`, a reference that may no longer
    // be valid when the answer arrives.
    return requestWithLimit(provider, target, limit,
                            [completion = std::move(completion), maxBytes](
                                const kits::http::Result& result, const kits::http::BodyReceipt& receipt) {
                                // Checked ahead of the result, so an oversized answer is reported
                                // as dataLoss whatever the result holds.
                                if (receipt.refused) {
                                    completion(answerTooLarge(maxBytes));
                                    return;
                                }
                                if (const auto* error = result.error()) {
                                    // Cancellation keeps its own code; as unavailable it would
                                    // look like an outage and be retried.
                                    auto code = error->kind == kits::http::ErrorKind::cancelled
                                                    ? FirestoreErrorCode::cancelled
                                                    : FirestoreErrorCode::unavailable;
                                    completion(FirestoreError{code, error->localizedDescription});
                                    return;
                                }
                                const auto& response = *result.response();
                                if (response.statusCode >= 400) {
                                    completion(refusal(response));
                                } else {
                                    completion(response.body);
                                }
                            });
}

} // namespace platform
