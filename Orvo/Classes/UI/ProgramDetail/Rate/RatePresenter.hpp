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

    void rateStored(const std::string& status) override;
    void rateFailed(const ApiFailure& failure) override;
    void rateRead(const std::string& status) override;
    void rateReadFailed(const ApiFailure& failure) override;
};

} // namespace orvo
