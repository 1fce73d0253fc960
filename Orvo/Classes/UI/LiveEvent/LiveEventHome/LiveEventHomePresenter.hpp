#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeProtocols.hpp"

#include <cstdint>

namespace orvo {

class LiveEventHomeRouter;

// Hands each list's answer to the page unchanged, and the page's wishes to the interactor and router.
class LiveEventHomePresenter
    : public ModulePresenter<LiveEventHomeViewProtocol, LiveEventHomeInteractorInputProtocol,
                             LiveEventHomeRouter>,
      public LiveEventHomeInteractorOutputProtocol {
public:
    // The first page of all three lists, now playing first.
    void loadAllEventLists(std::int64_t page, std::int64_t length);

    void eventsLoaded(LiveEventType list, const LiveEventHomeEntity& entity) override;
    void eventsFailed(LiveEventType list, std::int64_t code) override;
};

} // namespace orvo
