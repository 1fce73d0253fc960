#pragma once

#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

// The live-event home's requests. A list answers its success with status code 0; a status with
// another code, or none (code 0), is its failure; a transport failure or an answer that does not
// decode is a failure with code 500, so the home's pending count always comes down.
class LiveEventHomeInteractor : public LiveEventHomeInteractorInputProtocol {
public:
    NetworkManager<ApiConstant> provider;

    void getLiveEvent(std::int64_t page, std::int64_t length) override;
    void getUpcomingEvent(std::int64_t page, std::int64_t length) override;
    void getMissedEvent(std::int64_t page, std::int64_t length) override;

    // The code a failed request or an undecodable answer reports.
    static constexpr std::int64_t kRequestFailedCode = 500;

private:
    template <class Target> void send(Target target, LiveEventType list);
};

} // namespace orvo
