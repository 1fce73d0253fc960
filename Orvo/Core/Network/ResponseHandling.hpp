#pragma once

#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "Core/Network/ResponseParser.hpp"
#include "kits/http/Result.hpp"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace orvo {

// A response model whose status block says whether the call succeeded.
template <class Model>
concept HasStatusBlock = requires(const Model& model) {
    { model.status } -> std::convertible_to<const StatusModel&>;
};

// The failure of a request the client could not complete: "refused" when nothing was sent because
// the address did not form a URL, "network" otherwise; the client's localized description.
ApiFailure clientFailure(const kits::http::Error& error);

// An answer decoded without judging its status block: a client failure gives its localized
// description, a body that does not decode gives `errorMessage` ("Internal Error"; the shared
// decoder prints the decoding error); any decoded body is the model, whatever its status says.
template <class Model>
ApiOutcome<Model> readDecoded(const kits::http::Result& result,
                              const std::string& errorMessage = kInternalError) {
    if (const auto* error = result.error()) {
        return clientFailure(*error);
    }
    auto model = ResponseParser::shared().decode<Model>(*result.response());
    if (!model) {
        return ApiFailure{ApiFailure::Kind::decode, errorMessage};
    }
    return std::move(*model);
}

// The standard reading of a REST answer:
//   1. a client failure gives its localized description;
//   2. the body is decoded as Model with ResponseParser::shared();
//   3. nothing decoded gives `errorMessage` ("Internal Error");
//   4. a status block whose code is not 0 gives its messageClient;
//   5. otherwise the model. A model without a status block (a bare list) succeeds once decoded.
// No HTTP status code is rejected before decoding.
template <class Model>
ApiOutcome<Model> readAnswer(const kits::http::Result& result,
                             const std::string& errorMessage = kInternalError) {
    ApiOutcome<Model> outcome = readDecoded<Model>(result, errorMessage);
    if constexpr (HasStatusBlock<Model>) {
        if (const Model* model = outcome.model(); model != nullptr && model->status.code != 0) {
            const StatusModel& status = model->status;
            return ApiFailure{ApiFailure::Kind::status, status.messageClient, status.code};
        }
    }
    return outcome;
}

} // namespace orvo
