#pragma once

#include "App/Upload/CompetitionJoin.hpp"
#include "Classes/UGC/TalentCompetition/Model/ComListType.hpp"
#include "Classes/UGC/TalentCompetition/Model/CompetitionTalentEntity.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace orvo {

class CompetitionTalentInteractorOutputProtocol;
struct CompetitionTalentState;

// What the competition lists show. The presenter holds the screen weakly.
class CompetitionTalentViewProtocol : public virtual platform::Object {
public:
    virtual ~CompetitionTalentViewProtocol() = default;

    // The groups, the spinner while lists are pending, and which groups are open.
    virtual void drawLists(const CompetitionTalentState& state) = 0;
    // A step of the join and upload road.
    virtual void drawJoinStep(const CompetitionJoin::Step& step) = 0;
};

// The lists' requests, the join and the upload-data step. The interactor holds the presenter weakly.
class CompetitionTalentInteractorInputProtocol {
public:
    virtual ~CompetitionTalentInteractorInputProtocol() = default;

    std::weak_ptr<CompetitionTalentInteractorOutputProtocol> output;

    virtual void getCompetitionList(ComListType type) = 0;
    virtual void joinCompetition(std::int64_t competitionId) = 0;
    virtual void postUploadData(std::int64_t competitionId, const std::string& title) = 0;
};

// The answers, on the main queue, read whatever their status block says.
class CompetitionTalentInteractorOutputProtocol {
public:
    virtual ~CompetitionTalentInteractorOutputProtocol() = default;

    virtual void listAnswered(ComListType type, ApiOutcome<CompetitionTalentEntity> outcome) = 0;
    virtual void joinAnswered(std::int64_t competitionId, ApiOutcome<JoinCompetitionModel> outcome) = 0;
    virtual void uploadDataAnswered(ApiOutcome<CategoryTalentPostEntity> outcome) = 0;
};

} // namespace orvo
