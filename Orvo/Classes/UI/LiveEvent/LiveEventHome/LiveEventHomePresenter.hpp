#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeProtocols.hpp"
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeState.hpp"

#include <cstdint>

namespace orvo {

class LiveEventHomeRouter;

// Owns what the live-event home shows: asks for the three lists, turns each answer into the
// state and has the page draw it.
class LiveEventHomePresenter
    : public ModulePresenter<LiveEventHomeViewProtocol, LiveEventHomeInteractorInputProtocol,
                             LiveEventHomeRouter>,
      public LiveEventHomeInteractorOutputProtocol {
public:
    // The code a failed request or an undecodable answer counts as.
    static constexpr std::int64_t kRequestFailedCode = 500;
    // The length of each list request.
    static constexpr std::int64_t kPageLength = 20;

    const LiveEventHomeState& state() const { return state_; }

    // A round of all three lists, now playing first; a round asked for while one runs replaces
    // its count, so the first three answers end it.
    void loadAllEventLists();
    // A list's answer: status code 0 replaces the list; code 1 says it has nothing to show; any
    // other code, no status block (0), a failed request or an undecodable answer (500) shows the
    // error message. Drawn while the page is there.
    void eventsAnswered(LiveEventType list, ApiOutcome<LiveEventHomeEntity> outcome) override;

private:
    void failed(LiveEventType list, std::int64_t code);

    LiveEventHomeState state_;
};

} // namespace orvo
