/*
 * Maps a list type to its list in the state, in a const and a mutable form that share one switch.
 */
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeState.hpp"

namespace orvo {

const LiveEventHomeState::List& LiveEventHomeState::list(LiveEventType type) const {
    switch (type) {
    case LiveEventType::liveEvent:
        return live;
    case LiveEventType::upcomingEvent:
        return upcoming;
    case LiveEventType::missedEvent:
        break;
    }
    return missed;
}

LiveEventHomeState::List& LiveEventHomeState::list(LiveEventType type) {
    // Casting const away is sound because this overload runs only on a non-const state.
    return const_cast<List&>(static_cast<const LiveEventHomeState&>(*this).list(type));
}

} // namespace orvo
