#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentCategory/CategoryTalentProtocols.hpp"

#include <optional>

namespace orvo {

class CategoryTalentRouter;

// Passes the sheet's events to the interactor and every answer to the sheet unchanged.
class CategoryTalentPresenter
    : public ModulePresenter<CategoryTalentViewProtocol, CategoryTalentInteractorInputProtocol,
                             CategoryTalentRouter>,
      public CategoryTalentInteractorOutputProtocol {
public:
    std::optional<CategoryTalentEntity> entity; // kept as the module's record; nothing reads it

    void didGetCategories(CategoryTalentEntity answer) override;
    void didJoinCompetition(std::int64_t code, std::int64_t competitionId) override;
    void didPostUploadData(CategoryTalentPostEntity answer) override;
    void didFail(const std::string& message) override;
};

} // namespace orvo
