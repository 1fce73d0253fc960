#pragma once

#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

// The live-event home's requests; every answer, whatever it is, reaches the presenter (its status
// read there), so each list's request always ends.
class LiveEventHomeInteractor : public LiveEventHomeInteractorInputProtocol {
public:
    NetworkManager<ApiConstant> provider;

    void getLiveEvent(std::int64_t page, std::int64_t length) override;
    void getUpcomingEvent(std::int64_t page, std::int64_t length) override;
    void getMissedEvent(std::int64_t page, std::int64_t length) override;

private:
    template <class Target> void send(Target target, LiveEventType list);
};

} // namespace orvo
