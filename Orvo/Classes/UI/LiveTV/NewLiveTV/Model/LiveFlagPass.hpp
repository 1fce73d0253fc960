#pragma once

#include "Classes/UI/LiveTV/NewLiveTV/Model/NewLiveTVEntityModel.hpp"

namespace orvo {

// The schedule with its programme states: the first programme the service marks live, in day
// order, stays on air; every programme after it (that day and later days) becomes upcoming (live
// absent); the ones before keep the service's value.
NewLiveTVEntityModel applyLiveFlagPass(NewLiveTVEntityModel schedule);

} // namespace orvo
