#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeProtocols.hpp"
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeState.hpp"

#include <cstdint>
#include <string>

namespace orvo {

class LiveEventHomeRouter;

// Owns what the live-event home shows: asks for the three lists, turns each answer into the
// state and has the page draw it.
class LiveEventHomePresenter
    : public ModulePresenter<LiveEventHomeViewProtocol, LiveEventHomeInteractorInputProtocol,
                             LiveEventHomeRouter>,
      public LiveEventHomeInteractorOutputProtocol {
public:
    // The length of each list request.
    static constexpr std::int64_t kPageLength = 20;

    const LiveEventHomeState& state() const { return state_; }

    // A round of all three lists, now playing first: each list is loading until its next answer.
    void loadAllEventLists();
    // A list's answer: status code 0 replaces the list; code 1 says it has nothing to show; any
    // other code, no status block, a failed request or an undecodable answer shows the error
    // message and keeps the list shown before. Drawn while the page is there.
    void eventsAnswered(LiveEventType list, ApiOutcome<LiveEventHomeEntity> outcome) override;

private:
    void answered(LiveEventType list, const LiveEventHomeEntity& entity);
    void failed(LiveEventType list, std::string message);

    LiveEventHomeState state_;
};

} // namespace orvo
