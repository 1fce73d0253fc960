#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/ProgramDetail/Rate/RateProtocols.hpp"
#include "Classes/UI/ProgramDetail/Rate/RateState.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <string>

namespace orvo {

class RateRouter;
struct RateInput;

// Sends a rating or reads the current one for its view, and keeps what the screen was opened with
// and how its requests went (RateState). A stored rating goes under "isProgramRated", the opener is
// told, the view hears the status that was sent and the screen closes; a failed one shows its
// message and leaves the screen open. Reading is silent on failure.
class RatePresenter : public ModulePresenter<RateView, RateInteractorInputProtocol, RateRouter>,
                      public RateInteractorOutputProtocol {
public:
    const RateState& state() const { return state_; }

    // The factory's inputs; the opener is held weakly.
    void open(RateInput input);
    // "Like" or "Dislike": the item's rating becomes `status`.
    void rateTapped(const std::string& status);

    void rate(std::int64_t id, const std::string& type, const std::string& status);
    void getRate(std::int64_t id, const std::string& type);
    // Closes the rate screen.
    void close();

    // Stored: the view is told the status that was sent (the answer's own data is not consulted);
    // a transport failure, an answer that does not decode or a refusal shows its message.
    void rateAnswered(const std::string& status, ApiOutcome<RateModel> outcome) override;
    // The current rating ("INDIFFERENT" when the answer holds none); reading is silent on failure.
    void rateReadAnswered(ApiOutcome<RateModel> outcome) override;

private:
    RateState state_;
    platform::WeakRef<RateViewDelegate> opener_;
};

} // namespace orvo
