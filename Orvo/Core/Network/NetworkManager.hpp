#pragma once

#include "kits/http/RequestHandle.hpp"
#include "kits/http/Result.hpp"
#include "kits/http/Target.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace orvo {

namespace detail {
// Sends one formed target with a request log of the given verbosity through a provider made for
// this call alone. A base that does not form an http(s) URL is refused without sending and the
// completion gets an invalidURL error whose description is `invalidBaseMessage`; an Authorization
// header bound for an address that may not carry credentials is left out.
kits::http::RequestHandle sendTarget(kits::http::Target target, const std::string& invalidBaseMessage,
                                     bool verbose, std::function<void(const kits::http::Result&)> completion);
} // namespace detail

// The text of an answer that does not decode, the same for every provider of the app.
inline constexpr const char* kInternalError = "Internal Error";

// The largest answer body (decompressed) the app takes from its API, held while the body arrives:
// far above any page the service sends, so that a runaway or endless body fails with the HTTP
// kit's "resource exceeds maximum size" instead of taking the app's memory.
inline constexpr std::uint64_t kMaxAnswerBytes = std::uint64_t{32} << 20;

// The request provider a feature keeps for one target type (usually in a field named `provider`).
// It holds no connection state: every request makes and releases its own HTTP provider, with the
// request log plug-in. Completions run later on the main queue, never inside request(), and get
// either the client's failure or the answer, whatever its status code; an answer body larger than
// kMaxAnswerBytes is a failure.
template <kits::http::TargetType Target> class NetworkManager {
public:
    using Completion = std::function<void(const kits::http::Result&)>;

    explicit NetworkManager(std::string errorMessage = kInternalError, std::optional<bool> verbose = true)
        : ERROR_MESSAGE(std::move(errorMessage)), isVerbose(verbose) {}

    // The text the call sites report for an answer that does not decode.
    const std::string ERROR_MESSAGE;
    // The verbosity of the request log: headers and bodies too (secrets masked) when true.
    std::optional<bool> isVerbose;

    kits::http::RequestHandle request(const Target& target, Completion completion) const {
        if constexpr (requires { target.formed(); }) {
            auto formed = target.formed();
            return detail::sendTarget(std::move(formed.target), formed.invalidBaseMessage,
                                      isVerbose.value_or(false), std::move(completion));
        } else {
            return detail::sendTarget(kits::http::makeTarget(target), invalidBaseMessage(target),
                                      isVerbose.value_or(false), std::move(completion));
        }
    }

private:
    static std::string invalidBaseMessage(const Target& target) {
        if constexpr (requires { target.invalidBaseMessage(); }) {
            return target.invalidBaseMessage();
        } else {
            return "Server in problem";
        }
    }
};

} // namespace orvo
