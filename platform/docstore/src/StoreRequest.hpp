#pragma once

#include "platform/docstore/Firestore.hpp"

#include "kits/http/Method.hpp"
#include "kits/http/RequestHandle.hpp"
#include "kits/http/Task.hpp"

#include <functional>
#include <string>
#include <variant>

namespace platform {

// One request to the document store; the completion gets the answer's body or the error. A long
// poll (the change feed, which the store holds until something changes) is marked as one.
using StoreCompletion = std::function<void(const std::variant<std::string, FirestoreError>& outcome)>;

kits::http::RequestHandle sendStoreRequest(const FirestoreSettings& settings, std::string address,
                                           kits::http::Method method, kits::http::Task task,
                                           double timeoutSeconds, StoreCompletion completion,
                                           bool longPoll = false);

// The address of a collection's documents.
std::string documentsAddress(const FirestoreSettings& settings, const std::string& collection);

// Transport failures, server errors, "too many requests" (429) and "request timeout" (408) can
// pass; any other refused request (4xx) will not.
bool isRetryable(const FirestoreError& error);

} // namespace platform
