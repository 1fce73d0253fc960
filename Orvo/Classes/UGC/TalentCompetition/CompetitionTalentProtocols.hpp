#pragma once

#include "Classes/UGC/TalentCategory/Model/CategoryTalentPostEntity.hpp"
#include "Classes/UGC/TalentCompetition/Model/ComListType.hpp"
#include "Classes/UGC/TalentCompetition/Model/CompetitionTalentEntity.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace orvo {

class CompetitionTalentInteractorOutputProtocol;

// What the competition lists show of their answers. The presenter holds the screen weakly.
class CompetitionTalentViewProtocol : public virtual platform::Object {
public:
    virtual ~CompetitionTalentViewProtocol() = default;

    virtual void updateLoadingState() = 0;
    // The spinner runs and the lists hide while `pending` list requests are unanswered.
    virtual void showListLoading(int pending) = 0;
    // A group's answer replaces what the group had.
    virtual void showCompetitionList(ComListType type, CompetitionTalentEntity answer) = 0;
    virtual void reloadCompetitions() = 0;
    virtual void showRequestError(const std::string& message) = 0;
    // The join answer's status code for `competitionId`: 200 opens the upload pop-up.
    virtual void showJoinResult(std::int64_t code, std::int64_t competitionId) = 0;
    virtual void startUpload(CategoryTalentPostEntity answer) = 0;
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

// The answers, on the main queue.
class CompetitionTalentInteractorOutputProtocol {
public:
    virtual ~CompetitionTalentInteractorOutputProtocol() = default;

    virtual void didGetCompetitionList(CompetitionTalentEntity answer, ComListType type) = 0;
    // A list request that failed or whose answer did not decode.
    virtual void didFailCompetitionList() = 0;
    // Only a join answer with a status block comes here.
    virtual void didJoinCompetition(std::int64_t code, std::int64_t competitionId) = 0;
    virtual void didPostUploadData(CategoryTalentPostEntity answer) = 0;
    virtual void didFail(const std::string& message) = 0;
};

} // namespace orvo
