/*
 * Runs the paging of a category's grid: a page is requested through the interactor, its answer
 * comes back to detailVideosAnswered, and the view is redrawn from the shared state. The cursor
 * decides whether a page may be asked for and which one, so each request starts with a begin call
 * and each answer ends in failed or received.
 */
#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailPresenter.hpp"

#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailRouter.hpp"

#include <string>
#include <utility>

namespace orvo {

namespace {

// The text of a page that failed (the failure's) or was refused (the status block's, if any).
std::string categoryPageFailure(const ApiOutcome<HomeTalentDetailEntity>& outcome) {
    // Ruling out a failure first is what lets model() be dereferenced below.
    if (const ApiFailure* failure = outcome.failure()) {
        return failure->message;
    }
    const auto& status = outcome.model()->status;
    return status ? status->messageClient : std::string();
}

} // namespace

std::int64_t HomeTalentDetailPresenter::listCompetitionID() const {
    const HomeTalentDetailInput& opened = state_.opened;
    if (opened.isFromLink) {
        return opened.competitionID;
    }
    return opened.talent ? opened.talent->id.value_or(0) : 0;
}

std::int64_t HomeTalentDetailPresenter::listCategoryID() const {
    const HomeTalentDetailInput& opened = state_.opened;
    if (opened.isFromLink) {
        return opened.categoryID;
    }
    return opened.talentDetail ? opened.talentDetail->id : 0;
}

std::string HomeTalentDetailPresenter::title() const {
    const HomeTalentDetailInput& opened = state_.opened;
    if (opened.isFromLink) {
        return opened.headerName;
    }
    return opened.talentDetail ? opened.talentDetail->name : std::string();
}

void HomeTalentDetailPresenter::draw() {
    if (auto* page = view.get()) {
        page->drawVideos(state_);
    }
}

void HomeTalentDetailPresenter::loadFirstPage() {
    const auto page = state_.cursor.beginFirst();
    if (!page) {
        return;
    }
    // The video list is still empty here, so isLoadingMore stays false and the bottom indicator
    // does not run for the first page.
    state_.lastPage = LoadState<std::size_t>::loading();
    if (interactor) {
        interactor->getHomeDetailVideos(listCompetitionID(), listCategoryID(), *page, state_.cursor.length());
    }
}

void HomeTalentDetailPresenter::pulledPastEnd(double overscroll) {
    // The limit itself counts: a pull of 31 points does nothing, one of 32 asks for a page. An
    // empty grid asks for nothing however far it is pulled.
    if (overscroll < kLoadMorePull || state_.videos.empty()) {
        return;
    }
    const auto page = state_.cursor.beginMore();
    if (!page) {
        return;
    }
    // Set before draw(), because the view reads this state to decide whether the bottom indicator
    // runs.
    state_.lastPage = LoadState<std::size_t>::loading();
    draw();
    if (interactor) {
        interactor->getHomeDetailVideos(listCompetitionID(), listCategoryID(), *page, state_.cursor.length());
    }
}

void HomeTalentDetailPresenter::openVideo(std::int64_t row) {
    if (router) {
        const HomeTalentDetailInput& opened = state_.opened;
        router->pushVideoTalent(state_.videos, opened.talent ? opened.talent->id.value_or(0) : 0,
                                opened.talentDetail ? opened.talentDetail->id : 0, row);
    }
}

void HomeTalentDetailPresenter::detailVideosAnswered(ApiOutcome<HomeTalentDetailEntity> outcome) {
    auto* answer = outcome.model();
    if (!answer || !answer->status || answer->status->code != 200) {
        state_.lastPage = LoadState<std::size_t>::failed(categoryPageFailure(outcome));
        state_.cursor.failed();
        draw();
        return;
    }
    // Comes before the new videos are appended, so the view sees the list as it was; for the first
    // page that list is empty.
    if (auto* page = view.get()) {
        page->refreshBanner(state_);
    }
    // A 200 without a data list is still accepted and counts as a page of 0 videos.
    const std::int64_t count = answer->data ? static_cast<std::int64_t>(answer->data->size()) : 0;
    if (answer->data) {
        for (auto& video : *answer->data) {
            // Appended in the order received, with no check for duplicates, so rows already shown
            // keep their index.
            state_.videos.push_back(std::move(video));
        }
    }
    state_.lastPage = LoadState<std::size_t>::loaded(static_cast<std::size_t>(count));
    // Without a meta block the cursor is given a total of 0 pages, not an unset total.
    state_.cursor.received(count, answer->meta ? std::optional(answer->meta->pagination.totalPage)
                                               : std::optional<std::int64_t>(0));
    draw();
}

} // namespace orvo
