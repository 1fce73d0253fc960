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

void HomeTalentPresenter::didFetchHome(HomeTalentEntity answer) {
    if (auto* home = view.get()) {
        home->updateLoadingState();
        home->showHomeCompetitions(std::move(answer));
    }
}

void HomeTalentPresenter::didFetchHomeCompetition(HomeTalentDescriptionEntity answer) {
    if (auto* home = view.get()) {
        home->updateLoadingState();
        home->showHomeSections(std::move(answer));
    }
}

void HomeTalentPresenter::didFailFetch(const std::string& message) {
    if (auto* home = view.get()) {
        home->updateLoadingState();
        home->showHomeError(message);
    }
}

void HomeTalentPresenter::didFailDecode() {
    if (auto* home = view.get()) {
        home->stopLoading();
    }
}

} // namespace orvo
