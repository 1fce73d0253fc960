/*
 * Keeps the tab's state and sits between screen and interactor: a user action changes the state or
 * sends a request, an answer updates the state, and the result is drawn. List changes redraw from
 * the whole state, while join and upload answers draw just the step that `state_.join` returns.
 * The group arrays are indexed by the numeric value of `ComListType`.
 */
#include "Classes/UGC/TalentCompetition/CompetitionTalentPresenter.hpp"

#include "Classes/UGC/TalentCompetition/CompetitionTalentRouter.hpp"

#include <utility>

namespace orvo {

void CompetitionTalentPresenter::drawLists() {
    if (auto* screen = view.get())
        screen->drawLists(state_);
}

void CompetitionTalentPresenter::drawJoinStep(const CompetitionJoin::Step& step) {
    if (auto* screen = view.get())
        screen->drawJoinStep(step);
}

void CompetitionTalentPresenter::loadCompetitionLists() {
    // Marks all groups as loading before the first request goes out, so no early answer can be
    // overwritten and the spinner waits for the whole set. Without an interactor the groups stay
    // loading.
    for (ComListType type : kAllComListTypes)
        state_.lists[static_cast<std::size_t>(type)] = LoadState<CompetitionTalentEntity>::loading();
    drawLists();
    if (!interactor)
        return;
    for (ComListType type : kAllComListTypes)
        interactor->getCompetitionList(type);
}

void CompetitionTalentPresenter::setExpanded(ComListType type, bool isOpen) {
    state_.expanded[static_cast<std::size_t>(type)] = isOpen;
    drawLists();
}

void CompetitionTalentPresenter::join(std::int64_t competitionId) {
    if (interactor)
        interactor->joinCompetition(competitionId);
}

void CompetitionTalentPresenter::uploadConfirmed(const platform::URL& file, const std::string& title) {
    // The id comes from the join state, not from the caller; when it gives none, nothing is
    // posted.
    const auto competitionId = state_.join.uploadConfirmed(file);
    if (competitionId && interactor)
        interactor->postUploadData(*competitionId, title);
}

// A group whose answer failed or did not decode shows its header only.
void CompetitionTalentPresenter::listAnswered(ComListType type, ApiOutcome<CompetitionTalentEntity> outcome) {
    // Only this group's slot changes, so the answers may arrive in any order.
    auto& list = state_.lists[static_cast<std::size_t>(type)];
    if (auto* answer = outcome.model())
        list = LoadState<CompetitionTalentEntity>::loaded(std::move(*answer));
    else
        list = LoadState<CompetitionTalentEntity>::failed(outcome.failure()->message);
    drawLists();
}

void CompetitionTalentPresenter::joinAnswered(std::int64_t competitionId,
                                              ApiOutcome<JoinCompetitionModel> outcome) {
    drawJoinStep(state_.join.joinAnswered(competitionId, outcome));
}

void CompetitionTalentPresenter::uploadDataAnswered(ApiOutcome<CategoryTalentPostEntity> outcome) {
    drawJoinStep(state_.join.uploadDataAnswered(outcome));
}

} // namespace orvo
