#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventType.hpp"

#include <cstdint>
#include <memory>

namespace orvo {

class LiveEventHomeViewController;

// Navigation away from the screen `LiveEventHomeViewController`.
class LiveEventHomeRouter : public ModuleRouter<LiveEventHomeViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back.
    static std::shared_ptr<LiveEventHomeViewController> createModule();

    // Pushes the live-event screen on `id` in the list `type`, showing only the tabs whose home
    // lists have events.
    void openLiveEvent(std::int64_t id, LiveEventType type);
};

} // namespace orvo
