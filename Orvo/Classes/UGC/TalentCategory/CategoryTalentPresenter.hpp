#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentCategory/CategoryTalentProtocols.hpp"
#include "Classes/UGC/TalentCategory/CategoryTalentState.hpp"

#include <cstddef>
#include <string>

namespace orvo {

class CategoryTalentRouter;

// Owns what the upload category sheet shows: loads the categories, joins the tapped one's
// competition and walks the join and upload road. Holds the sheet weakly.
class CategoryTalentPresenter
    : public ModulePresenter<CategoryTalentViewProtocol, CategoryTalentInteractorInputProtocol,
                             CategoryTalentRouter>,
      public CategoryTalentInteractorOutputProtocol {
public:
    const CategoryTalentState& state() const { return state_; }

    void loadCategories();
    void rowTapped(std::size_t row);
    // The user confirmed `file` under `title` in the preview.
    void uploadConfirmed(const platform::URL& file, const std::string& title);

    void categoriesAnswered(ApiOutcome<CategoryTalentEntity> outcome) override;
    void joinAnswered(std::int64_t competitionId, ApiOutcome<JoinCompetitionModel> outcome) override;
    void uploadDataAnswered(ApiOutcome<CategoryTalentPostEntity> outcome) override;

private:
    void drawJoinStep(const CompetitionJoin::Step& step);

    CategoryTalentState state_;
};

} // namespace orvo
