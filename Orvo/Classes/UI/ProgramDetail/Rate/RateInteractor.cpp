#include "Classes/UI/ProgramDetail/Rate/RateInteractor.hpp"

#include "Classes/UI/ProgramDetail/Rate/Model/RateModel.hpp"
#include "Core/Network/ResponseHandling.hpp"

#include <functional>
#include <memory>
#include <utility>

namespace orvo {

namespace {

using Output = RateInteractorOutputProtocol;

// A rating answer read the standard way: a client failure, a body that does not decode ("Internal
// Error", the decoding error printed) or a status code other than 0 (its client message) fails.
ApiOutcome<RateModel> readRating(const kits::http::Result& result) {
    ApiOutcome<RateModel> outcome = readDecoded<RateModel>(result);
    if (const RateModel* model = outcome.model(); model && model->status.code != 0) {
        return ApiFailure{ApiFailure::Kind::status, model->status.messageClient, model->status.code};
    }
    return outcome;
}

std::function<void(const kits::http::Result&)> answer(std::weak_ptr<Output> output,
                                                      std::function<void(Output&, const RateModel&)> success,
                                                      void (Output::*failed)(const ApiFailure&)) {
    return
        [output = std::move(output), success = std::move(success), failed](const kits::http::Result& result) {
            const auto outcome = readRating(result);
            const auto receiver = output.lock();
            if (!receiver) {
                return;
            }
            if (const ApiFailure* failure = outcome.failure()) {
                (receiver.get()->*failed)(*failure);
            } else {
                success(*receiver, *outcome.model());
            }
        };
}

} // namespace

void RateInteractor::rate(std::int64_t id, const std::string& type, const std::string& status) {
    // What was sent is what is reported: the answer's own data is not consulted.
    provider.request(RateApi::rate{id, type, status},
                     answer(
                         output, [status](Output& out, const RateModel&) { out.rateStored(status); },
                         &Output::rateFailed));
}

void RateInteractor::getRate(std::int64_t id, const std::string& type) {
    provider.request(RateApi::getRate{id, type},
                     answer(
                         output,
                         [](Output& out, const RateModel& model) { out.rateRead(model.currentStatus()); },
                         &Output::rateReadFailed));
}

} // namespace orvo
