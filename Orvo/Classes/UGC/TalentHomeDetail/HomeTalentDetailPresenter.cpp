#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailPresenter.hpp"

#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailRouter.hpp"

#include <utility>

namespace orvo {

std::int64_t HomeTalentDetailPresenter::listCompetitionID() const {
    if (isFromLink.value_or(false)) {
        return competitionID.value_or(0);
    }
    return talent ? talent->id.value_or(0) : 0;
}

std::int64_t HomeTalentDetailPresenter::listCategoryID() const {
    if (isFromLink.value_or(false)) {
        return categoryID.value_or(0);
    }
    return talentDetail ? talentDetail->id : 0;
}

std::string HomeTalentDetailPresenter::title() const {
    if (isFromLink.value_or(false)) {
        return headerName.value_or("");
    }
    return talentDetail ? talentDetail->name : std::string();
}

void HomeTalentDetailPresenter::draw() {
    if (auto* page = view.get()) {
        page->drawVideos(state_);
    }
}

void HomeTalentDetailPresenter::loadFirstPage() {
    const auto page = state_.cursor.beginFirst();
    if (page && interactor) {
        interactor->getHomeDetailVideos(listCompetitionID(), listCategoryID(), *page, state_.cursor.length());
    }
}

void HomeTalentDetailPresenter::pulledPastEnd(double overscroll) {
    if (overscroll < kLoadMorePull || state_.videos.empty()) {
        return;
    }
    const auto page = state_.cursor.beginMore();
    if (!page) {
        return;
    }
    state_.isLoadingMore = true;
    draw();
    if (interactor) {
        interactor->getHomeDetailVideos(listCompetitionID(), listCategoryID(), *page, state_.cursor.length());
    }
}

void HomeTalentDetailPresenter::openVideo(std::int64_t row) {
    if (router) {
        router->pushVideoTalent(state_.videos, talent ? talent->id.value_or(0) : 0,
                                talentDetail ? talentDetail->id : 0, row);
    }
}

void HomeTalentDetailPresenter::detailVideosAnswered(ApiOutcome<HomeTalentDetailEntity> outcome) {
    state_.isLoadingMore = false;
    auto* answer = outcome.model();
    if (!answer || !answer->status || answer->status->code != 200) {
        state_.cursor.failed();
        draw();
        return;
    }
    if (auto* page = view.get()) {
        page->refreshBanner(state_);
    }
    const std::int64_t count = answer->data ? static_cast<std::int64_t>(answer->data->size()) : 0;
    if (answer->data) {
        for (auto& video : *answer->data) {
            state_.videos.push_back(std::move(video));
        }
    }
    state_.cursor.received(count, answer->meta ? std::optional(answer->meta->pagination.totalPage)
                                               : std::optional<std::int64_t>(0));
    draw();
}

} // namespace orvo
