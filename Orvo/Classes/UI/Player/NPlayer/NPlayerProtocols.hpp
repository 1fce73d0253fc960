#pragma once

#include "Classes/UI/Player/NPlayer/Model/AdsDurationEntity.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/RawAnswer.hpp"
#include "Core/Player/NPlayerViewControllerDelegate.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace orvo {

class NPlayerInteractorOutputProtocol;

// What the player page shows of its module's answers: nothing so far (the ad durations go to the
// shared player settings). The presenter holds the page weakly.
class NPlayerViewProtocol : public virtual platform::Object {
public:
    virtual ~NPlayerViewProtocol() = default;
};

// The requests of the player. The interactor holds the presenter weakly.
class NPlayerInteractorInputProtocol {
public:
    virtual ~NPlayerInteractorInputProtocol() = default;

    std::weak_ptr<NPlayerInteractorOutputProtocol> output;

    // GET /get-ads-duration; an answer that decodes goes to the output, anything else is printed.
    virtual void fetchAdsDuration() = 0;
    // POST /history with the watch position in seconds; the result is printed only.
    virtual void postHistory(std::int64_t id, const std::string& type, std::int64_t lastDuration) = 0;
};

// The answers the interactor hands back, on the main queue.
class NPlayerInteractorOutputProtocol {
public:
    virtual ~NPlayerInteractorOutputProtocol() = default;

    virtual void adsDurationFetched(const AdsDurationEntity& entity) = 0;

    // A decoded answer is fetched; a client failure is printed; an undecodable body is dropped.
    void adsDurationAnswered(ApiOutcome<AdsDurationEntity> outcome) {
        if (const AdsDurationEntity* entity = outcome.model()) {
            adsDurationFetched(*entity);
        } else if (const ApiFailure* failure = outcome.failure(); failure->kind != ApiFailure::Kind::decode) {
            std::printf("NPlayer: ad durations failed: %s\n", failure->message.c_str());
        }
    }

    // The answer of a watch-position post: it was printed as it came; the player takes nothing
    // from it.
    void historyPosted(ApiOutcome<RawAnswer>) {}
};

} // namespace orvo
