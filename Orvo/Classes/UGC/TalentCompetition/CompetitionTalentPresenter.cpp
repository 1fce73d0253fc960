#include "Classes/UGC/TalentCompetition/CompetitionTalentPresenter.hpp"

#include "Classes/UGC/TalentCompetition/CompetitionTalentRouter.hpp"

#include <utility>

namespace orvo {

void CompetitionTalentPresenter::loadCompetitionLists() {
    if (auto* screen = view.get())
        screen->updateLoadingState();
    for (ComListType type : kAllComListTypes) {
        ++isNetworkPending;
        if (auto* screen = view.get())
            screen->showListLoading(isNetworkPending);
        if (interactor)
            interactor->getCompetitionList(type);
    }
}

void CompetitionTalentPresenter::join(std::int64_t competitionId) {
    if (interactor)
        interactor->joinCompetition(competitionId);
}

void CompetitionTalentPresenter::uploadData(std::int64_t competitionId, const std::string& title) {
    if (interactor)
        interactor->postUploadData(competitionId, title);
}

void CompetitionTalentPresenter::listAnswered() {
    --isNetworkPending;
    if (auto* screen = view.get())
        screen->showListLoading(isNetworkPending);
}

void CompetitionTalentPresenter::didGetCompetitionList(CompetitionTalentEntity answer, ComListType type) {
    listAnswered();
    if (auto* screen = view.get()) {
        screen->showCompetitionList(type, std::move(answer));
        screen->reloadCompetitions();
    }
}

void CompetitionTalentPresenter::didFailCompetitionList() {
    listAnswered();
    if (auto* screen = view.get())
        screen->reloadCompetitions();
}

void CompetitionTalentPresenter::didJoinCompetition(std::int64_t code, std::int64_t competitionId) {
    if (auto* screen = view.get()) {
        screen->updateLoadingState();
        screen->showJoinResult(code, competitionId);
    }
}

void CompetitionTalentPresenter::didPostUploadData(CategoryTalentPostEntity answer) {
    if (auto* screen = view.get()) {
        screen->updateLoadingState();
        screen->startUpload(std::move(answer));
    }
}

void CompetitionTalentPresenter::didFail(const std::string& message) {
    if (auto* screen = view.get()) {
        screen->updateLoadingState();
        screen->showRequestError(message);
    }
}

} // namespace orvo
