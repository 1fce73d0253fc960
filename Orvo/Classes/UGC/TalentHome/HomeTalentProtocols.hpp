#pragma once

#include "Classes/UGC/TalentHome/Model/HomeTalentEntity.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace orvo {

class HomeTalentInteractorOutputProtocol;
struct HomeTalentState;

// What the short-video home shows of its answers. The presenter holds the home weakly.
class HomeTalentViewProtocol : public virtual platform::Object {
public:
    virtual ~HomeTalentViewProtocol() = default;

    // The tabs came: the home applies them half a second later, by calling the presenter's
    // `applyCompetitions()`.
    virtual void scheduleCompetitions() = 0;
    // The tab bar, from the tabs received and the selected one.
    virtual void drawTabs(const HomeTalentState& state) = 0;
    // The sections, the indicators and the empty view.
    virtual void drawSections(const HomeTalentState& state) = 0;
    // A request that failed to come or was refused: a toast with `message`.
    virtual void showFailure(const std::string& message) = 0;
};

// The home's two requests. The interactor holds the presenter weakly.
class HomeTalentInteractorInputProtocol {
public:
    virtual ~HomeTalentInteractorInputProtocol() = default;

    std::weak_ptr<HomeTalentInteractorOutputProtocol> output;

    // One page of the competition tabs.
    virtual void getHome(std::int64_t page, std::int64_t length) = 0;
    // One page of a competition's sections with their videos, for the tab shown as `generation`
    // (handed back with the answer).
    virtual void getHomeCompetition(std::int64_t competitionId, std::int64_t page, std::int64_t length,
                                    std::uint64_t generation) = 0;
};

// The answers, on the main queue. An undecodable answer was printed by the decoder; the presenter
// only stops the home's spinners for it.
class HomeTalentInteractorOutputProtocol {
public:
    virtual ~HomeTalentInteractorOutputProtocol() = default;

    virtual void homeAnswered(ApiOutcome<HomeTalentEntity> outcome) = 0;
    virtual void homeCompetitionAnswered(std::uint64_t generation,
                                         ApiOutcome<HomeTalentDescriptionEntity> outcome) = 0;
};

} // namespace orvo
