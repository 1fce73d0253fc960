#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailPresenter.hpp"

#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailRouter.hpp"

#include <utility>

namespace orvo {

void HomeTalentDetailPresenter::loadDetailVideos(std::int64_t competitionID, std::int64_t categoryID,
                                                 std::int64_t page, std::int64_t length) {
    if (auto* screen = view.get()) {
        screen->updateLoadingState();
    }
    loadMoreDetailVideos(competitionID, categoryID, page, length);
}

void HomeTalentDetailPresenter::loadMoreDetailVideos(std::int64_t competitionID, std::int64_t categoryID,
                                                     std::int64_t page, std::int64_t length) {
    if (interactor) {
        interactor->getHomeDetailVideos(competitionID, categoryID, page, length);
    }
}

void HomeTalentDetailPresenter::openVideoTalent(std::vector<VideoTalentEntityModel> videos,
                                                std::int64_t videoID, std::int64_t categoryID,
                                                std::int64_t index) {
    if (router) {
        router->pushVideoTalent(std::move(videos), videoID, categoryID, index);
    }
}

void HomeTalentDetailPresenter::detailVideosAnswered(ApiOutcome<HomeTalentDetailEntity> outcome) {
    auto* page = view.get();
    if (!page) {
        return;
    }
    page->updateLoadingState();
    if (auto* answer = outcome.model()) {
        page->showDetailVideos(std::move(*answer));
    } else {
        page->showFailure(outcome.failure()->message);
    }
}

} // namespace orvo
