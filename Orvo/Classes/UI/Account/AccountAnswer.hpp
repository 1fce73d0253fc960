#pragma once

#include "Core/Network/ResponseHandling.hpp"

#include <memory>
#include <string>

namespace orvo {

// The completion of an account request whose screen judges the status itself: a decoded answer
// goes to `onAnswer`, a transport failure or an undecodable body to `onFailure` with its text (the
// transport's description or "Internal Error"). Nothing is reported once the output has gone.
template <class Model, class Output>
std::function<void(const kits::http::Result&)> deliverDecoded(std::weak_ptr<Output> output,
                                                              void (Output::*onAnswer)(const Model&),
                                                              void (Output::*onFailure)(const std::string&)) {
    return [output = std::move(output), onAnswer, onFailure](const kits::http::Result& result) {
        auto outcome = readDecoded<Model>(result);
        const auto receiver = output.lock();
        if (!receiver) {
            return;
        }
        if (const auto* failure = outcome.failure()) {
            ((*receiver).*onFailure)(failure->message);
        } else {
            ((*receiver).*onAnswer)(*outcome.model());
        }
    };
}

} // namespace orvo
