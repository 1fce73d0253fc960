/*
 * Turns the sheet's events into requests and their answers into drawing calls. Categories are
 * stored in `state_` and drawn from there, while `state_.join` judges the join and upload answers
 * and returns the step to draw.
 */
#include "Classes/UGC/TalentCategory/CategoryTalentPresenter.hpp"

#include "Classes/UGC/TalentCategory/CategoryTalentRouter.hpp"

#include <utility>

namespace orvo {

void CategoryTalentPresenter::loadCategories() {
    if (interactor)
        interactor->getCategoryList();
}

void CategoryTalentPresenter::rowTapped(std::size_t row) {
    const auto& rows = state_.rows();
    // With no rows even row 0 is refused, so a tap cannot read past the list.
    if (row >= rows.size() || !interactor)
        return;
    // A category without a competition ID is sent as 0.
    interactor->joinCompetition(rows[row].competitionID.value_or(0));
}

void CategoryTalentPresenter::uploadConfirmed(const platform::URL& file, const std::string& title) {
    // The join is told of the file in every case, but the title is posted only if it returns a
    // competition ID.
    const auto competitionId = state_.join.uploadConfirmed(file);
    if (competitionId && interactor)
        interactor->postUploadData(*competitionId, title);
}

// A list that did not decode was printed by the decoder and shows nothing; a client failure shows
// its text over the section. A failed reload keeps the rows shown.
void CategoryTalentPresenter::categoriesAnswered(ApiOutcome<CategoryTalentEntity> outcome) {
    if (auto* answer = outcome.model()) {
        // An answer without data counts as a loaded, empty list and replaces earlier rows. The
        // state changes even if the sheet is gone.
        state_.categories = LoadState<std::vector<CategoryTalentEntityModel>>::loaded(
            answer->data.value_or(std::vector<CategoryTalentEntityModel>{}));
        if (auto* sheet = view.get())
            sheet->drawCategories(state_);
        return;
    }
    const ApiFailure& failure = *outcome.failure();
    if (!state_.categories.value())
        state_.categories = LoadState<std::vector<CategoryTalentEntityModel>>::failed(failure.message);
    if (failure.kind != ApiFailure::Kind::decode)
        drawJoinStep({CompetitionJoin::Step::Kind::failed, failure.message, std::nullopt, 0});
}

void CategoryTalentPresenter::joinAnswered(std::int64_t competitionId,
                                           ApiOutcome<JoinCompetitionModel> outcome) {
    drawJoinStep(state_.join.joinAnswered(competitionId, outcome));
}

void CategoryTalentPresenter::uploadDataAnswered(ApiOutcome<CategoryTalentPostEntity> outcome) {
    drawJoinStep(state_.join.uploadDataAnswered(outcome));
}

void CategoryTalentPresenter::drawJoinStep(const CompetitionJoin::Step& step) {
    if (auto* sheet = view.get())
        sheet->drawJoinStep(step);
}

} // namespace orvo
