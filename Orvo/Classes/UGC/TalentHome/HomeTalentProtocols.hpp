#pragma once

#include "Classes/UGC/TalentHome/Model/HomeTalentEntity.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace orvo {

class HomeTalentInteractorOutputProtocol;

// What the short-video home shows of its answers. The presenter holds the home weakly.
class HomeTalentViewProtocol : public virtual platform::Object {
public:
    virtual ~HomeTalentViewProtocol() = default;

    virtual void updateLoadingState() = 0;
    // The competition tabs (applied half a second later).
    virtual void showHomeCompetitions(HomeTalentEntity answer) = 0;
    // A page of the selected competition's sections.
    virtual void showHomeSections(HomeTalentDescriptionEntity answer) = 0;
    // A request that failed: the error view and a toast with `message`.
    virtual void showHomeError(const std::string& message) = 0;
    // A sections answer that did not read: the spinners stop, nothing else changes.
    virtual void stopLoading() = 0;
};

// The home's two requests. The interactor holds the presenter weakly.
class HomeTalentInteractorInputProtocol {
public:
    virtual ~HomeTalentInteractorInputProtocol() = default;

    std::weak_ptr<HomeTalentInteractorOutputProtocol> output;

    // One page of the competition tabs.
    virtual void getHome(std::int64_t page, std::int64_t length) = 0;
    // One page of a competition's sections with their videos.
    virtual void getHomeCompetition(std::int64_t competitionId, std::int64_t page, std::int64_t length) = 0;
};

// The answers, on the main queue. An undecodable answer was printed by the decoder; the presenter
// only stops the home's spinners for it.
class HomeTalentInteractorOutputProtocol {
public:
    virtual ~HomeTalentInteractorOutputProtocol() = default;

    virtual void homeAnswered(ApiOutcome<HomeTalentEntity> outcome) = 0;
    virtual void homeCompetitionAnswered(ApiOutcome<HomeTalentDescriptionEntity> outcome) = 0;
};

} // namespace orvo
