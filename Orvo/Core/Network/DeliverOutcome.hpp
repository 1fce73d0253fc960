#pragma once

#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/ResponseHandling.hpp"
#include "kits/http/Result.hpp"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace orvo {

// The completion of a request whose output judges the whole outcome itself: the answer is read as
// readAnswer() says (a client failure, an undecodable body as `errorMessage`, or the model; a status
// block inside an optional is left to the output) and handed to `deliver` when the output, held
// weakly, is still there. An answer that finds no output is dropped.
template <class Model, class Output>
std::function<void(const kits::http::Result&)>
deliverOutcome(std::weak_ptr<Output> output, std::function<void(Output&, ApiOutcome<Model>)> deliver,
               std::string errorMessage = kInternalError) {
    return [output = std::move(output), deliver = std::move(deliver),
            errorMessage = std::move(errorMessage)](const kits::http::Result& result) {
        ApiOutcome<Model> outcome = readAnswer<Model>(result, errorMessage);
        if (const std::shared_ptr<Output> target = output.lock()) {
            deliver(*target, std::move(outcome));
        }
    };
}

} // namespace orvo
