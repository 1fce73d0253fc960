#pragma once

#include "Analytics/AnalyticAccountEvents.hpp"
#include "Analytics/AnalyticHomeEvents.hpp"
#include "Analytics/AnalyticLiveTvEvents.hpp"
#include "Analytics/AnalyticProgramContentEvents.hpp"
#include "Analytics/AnalyticProgramEvents.hpp"
#include "Analytics/AnalyticSearchEvents.hpp"
#include "Analytics/AnalyticZapEvents.hpp"

namespace orvo {

// The one place every named analytics event is sent from: one method per event, grouped by family
// in the bases, each sending at once to the push and marketing service and then to the analytics
// service ("openScreen" to the analytics service only). Events are fire-and-forget: nothing is
// kept, queued or reported back. Screens call it on the main thread through shared().
class AnalyticManager final : public AnalyticZapEvents,
                              public AnalyticHomeEvents,
                              public AnalyticProgramEvents,
                              public AnalyticProgramContentEvents,
                              public AnalyticAccountEvents,
                              public AnalyticLiveTvEvents,
                              public AnalyticSearchEvents {
public:
    static AnalyticManager& shared();

    AnalyticManager(const AnalyticManager&) = delete;
    AnalyticManager& operator=(const AnalyticManager&) = delete;

private:
    AnalyticManager() = default;
    ~AnalyticManager() = default;
};

} // namespace orvo
