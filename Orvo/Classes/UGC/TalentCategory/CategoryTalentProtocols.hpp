#pragma once

#include "App/Upload/CompetitionJoin.hpp"
#include "Classes/UGC/TalentCategory/Model/CategoryTalentEntity.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace orvo {

class CategoryTalentInteractorOutputProtocol;
struct CategoryTalentState;

// What the upload category sheet draws. The presenter holds the sheet weakly.
class CategoryTalentViewProtocol : public virtual platform::Object {
public:
    virtual ~CategoryTalentViewProtocol() = default;

    virtual void drawCategories(const CategoryTalentState& state) = 0;
    // A step of the join and upload road.
    virtual void drawJoinStep(const CompetitionJoin::Step& step) = 0;
};

// The sheet's three requests. The interactor holds the presenter weakly.
class CategoryTalentInteractorInputProtocol {
public:
    virtual ~CategoryTalentInteractorInputProtocol() = default;

    std::weak_ptr<CategoryTalentInteractorOutputProtocol> output;

    virtual void getCategoryList() = 0;
    virtual void joinCompetition(std::int64_t competitionID) = 0;
    virtual void postUploadData(std::int64_t competitionID, const std::string& title) = 0;
};

// The answers, on the main queue, read whatever their status block says.
class CategoryTalentInteractorOutputProtocol {
public:
    virtual ~CategoryTalentInteractorOutputProtocol() = default;

    virtual void categoriesAnswered(ApiOutcome<CategoryTalentEntity> outcome) = 0;
    virtual void joinAnswered(std::int64_t competitionId, ApiOutcome<JoinCompetitionModel> outcome) = 0;
    virtual void uploadDataAnswered(ApiOutcome<CategoryTalentPostEntity> outcome) = 0;
};

} // namespace orvo
