#include "Classes/UGC/TalentHome/HomeTalentPresenter.hpp"

#include "Classes/UGC/TalentHome/HomeTalentRouter.hpp"

#include <utility>

namespace orvo {

void HomeTalentPresenter::openVideoFeed(std::vector<VideoTalentEntityModel> videos,
                                        std::int64_t competitionId, std::int64_t categoryId,
                                        std::int64_t index, const std::string& videoType) {
    if (router) {
        router->pushVideoFeed(std::move(videos), competitionId, categoryId, index, videoType);
    }
}

void HomeTalentPresenter::homeAnswered(ApiOutcome<HomeTalentEntity> outcome) {
    auto* answer = outcome.model();
    if (!answer) {
        failed(*outcome.failure());
        return;
    }
    if (auto* home = view.get()) {
        home->updateLoadingState();
        home->showHomeCompetitions(std::move(*answer));
    }
}

void HomeTalentPresenter::homeCompetitionAnswered(ApiOutcome<HomeTalentDescriptionEntity> outcome) {
    auto* answer = outcome.model();
    if (!answer) {
        failed(*outcome.failure());
        return;
    }
    if (auto* home = view.get()) {
        home->updateLoadingState();
        home->showHomeSections(std::move(*answer));
    }
}

void HomeTalentPresenter::failed(const ApiFailure& failure) {
    auto* home = view.get();
    if (!home)
        return;
    if (failure.kind == ApiFailure::Kind::decode) {
        home->stopLoading();
        return;
    }
    home->updateLoadingState();
    home->showHomeError(failure.message);
}

} // namespace orvo
