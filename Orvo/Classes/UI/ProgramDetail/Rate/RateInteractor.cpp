#include "Classes/UI/ProgramDetail/Rate/RateInteractor.hpp"

#include "Classes/UI/ProgramDetail/Rate/Model/RateModel.hpp"
#include "Core/Network/Deliver.hpp"

#include <functional>
#include <memory>
#include <utility>

namespace orvo {

namespace {

// A rating answer's status block is a StatusRate: the presenter judges it.
using RateOutput = RateInteractorOutputProtocol;
constexpr auto kRateReading = AnswerReading::decoded;

} // namespace

void RateInteractor::rate(std::int64_t id, const std::string& type, const std::string& status) {
    provider.request(RateApi::rate{id, type, status},
                     deliver<RateModel, kRateReading>(output, &RateOutput::rateAnswered, status));
}

void RateInteractor::getRate(std::int64_t id, const std::string& type) {
    provider.request(RateApi::getRate{id, type},
                     deliver<RateModel, kRateReading>(output, &RateOutput::rateReadAnswered));
}

} // namespace orvo
