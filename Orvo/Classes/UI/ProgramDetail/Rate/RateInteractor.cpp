#include "Classes/UI/ProgramDetail/Rate/RateInteractor.hpp"

#include "Classes/UI/ProgramDetail/Rate/Model/RateModel.hpp"
#include "Core/Network/ResponseHandling.hpp"

#include <functional>
#include <memory>
#include <utility>

namespace orvo {

namespace {

using RateOutput = RateInteractorOutputProtocol;

// A rating answer read the standard way: a client failure, a body that does not decode ("Internal
// Error", the decoding error printed) or a status code other than 0 (its client message) fails.
ApiOutcome<RateModel> readRating(const kits::http::Result& result) {
    ApiOutcome<RateModel> outcome = readDecoded<RateModel>(result);
    if (const RateModel* model = outcome.model(); model && model->status.code != 0) {
        return ApiFailure{ApiFailure::Kind::status, model->status.messageClient, model->status.code};
    }
    return outcome;
}

std::function<void(const kits::http::Result&)>
answer(std::weak_ptr<RateOutput> output, std::function<void(RateOutput&, const RateModel&)> success,
       void (RateOutput::*failed)(const ApiFailure&)) {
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
                         output, [status](RateOutput& out, const RateModel&) { out.rateStored(status); },
                         &RateOutput::rateFailed));
}

void RateInteractor::getRate(std::int64_t id, const std::string& type) {
    provider.request(RateApi::getRate{id, type},
                     answer(
                         output,
                         [](RateOutput& out, const RateModel& model) { out.rateRead(model.currentStatus()); },
                         &RateOutput::rateReadFailed));
}

} // namespace orvo
