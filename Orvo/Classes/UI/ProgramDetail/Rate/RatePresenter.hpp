#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/ProgramDetail/Rate/RateProtocols.hpp"

#include <cstdint>
#include <string>

namespace orvo {

class RateRouter;

// Sends a rating or reads the current one for its view. A stored rating reaches the view as the
// status that was sent; a failed one as its message. Reading is silent on failure.
class RatePresenter : public ModulePresenter<RateView, RateInteractorInputProtocol, RateRouter>,
                      public RateInteractorOutputProtocol {
public:
    void rate(std::int64_t id, const std::string& type, const std::string& status);
    void getRate(std::int64_t id, const std::string& type);
    // Closes the rate screen.
    void close();

    // Stored: the view is told the status that was sent (the answer's own data is not consulted);
    // a transport failure, an answer that does not decode or a refusal shows its message.
    void rateAnswered(const std::string& status, ApiOutcome<RateModel> outcome) override;
    // The current rating ("INDIFFERENT" when the answer holds none); reading is silent on failure.
    void rateReadAnswered(ApiOutcome<RateModel> outcome) override;
};

} // namespace orvo
