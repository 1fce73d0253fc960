#pragma once

#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/VisitorModel.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "kits/http/RequestHandle.hpp"
#include "kits/http/Result.hpp"

#include <functional>
#include <string>

namespace orvo {

// Reads the answer of a visitor request: a client failure or an undecodable answer stores nothing
// and gives the failure (the decoding error printed, "Internal Error"); a decoded answer stores its
// accessToken verbatim under "token", replacing any earlier one, whatever its status code, and
// gives the model, whose status the caller may still look at.
ApiOutcome<VisitorModel> storeVisitorToken(const kits::http::Result& result,
                                           const std::string& errorMessage = kInternalError);

// Sends the visitor case of any target (the central target, the home target, the sign-in and
// version-check targets each have one) and stores the token as storeVisitorToken() says; `done`
// then gets the outcome on the main queue.
template <kits::http::TargetType Target>
kits::http::RequestHandle fetchVisitorToken(const NetworkManager<Target>& provider,
                                            const Target& visitorRequest,
                                            std::function<void(const ApiOutcome<VisitorModel>&)> done) {
    return provider.request(visitorRequest, [errorMessage = provider.ERROR_MESSAGE,
                                             done = std::move(done)](const kits::http::Result& result) {
        auto outcome = storeVisitorToken(result, errorMessage);
        if (done) {
            done(outcome);
        }
    });
}

} // namespace orvo
