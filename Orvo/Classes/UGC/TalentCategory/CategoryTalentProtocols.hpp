#pragma once

#include "Classes/UGC/TalentCategory/Model/CategoryTalentEntity.hpp"
#include "Classes/UGC/TalentCategory/Model/CategoryTalentPostEntity.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace orvo {

class CategoryTalentInteractorOutputProtocol;

// What the upload category sheet shows of its answers. The presenter holds the sheet weakly.
class CategoryTalentViewProtocol : public virtual platform::Object {
public:
    virtual ~CategoryTalentViewProtocol() = default;

    virtual void updateLoadingState() = 0;
    virtual void showCategories(CategoryTalentEntity entity) = 0;
    virtual void showJoinResult(std::int64_t code, std::int64_t competitionId) = 0;
    virtual void startUpload(CategoryTalentPostEntity entity) = 0;
    virtual void showRequestError(const std::string& message) = 0;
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

// The answers, on the main queue; an undecodable answer was printed and reaches nobody.
class CategoryTalentInteractorOutputProtocol {
public:
    virtual ~CategoryTalentInteractorOutputProtocol() = default;

    virtual void didGetCategories(CategoryTalentEntity entity) = 0;
    virtual void didJoinCompetition(std::int64_t code, std::int64_t competitionId) = 0;
    virtual void didPostUploadData(CategoryTalentPostEntity entity) = 0;
    virtual void didFail(const std::string& message) = 0;
};

} // namespace orvo
