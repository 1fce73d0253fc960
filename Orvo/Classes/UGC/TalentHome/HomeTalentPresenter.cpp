/*
 * Keeps the home's state and has the view redraw from it after a change. The tabs are asked for
 * first; their answer is stored, and the view later calls back to apply it, which starts the
 * selected tab and requests its sections. Each start of a tab raises a generation number that
 * travels with its requests, so that late answers can be told apart. Failures of both requests end
 * in the same handler.
 */
#include "Classes/UGC/TalentHome/HomeTalentPresenter.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Classes/UGC/TalentHome/HomeTalentRouter.hpp"

#include <utility>

namespace orvo {

void HomeTalentPresenter::drawSections() {
    if (auto* home = view.get())
        home->drawSections(state_);
}

void HomeTalentPresenter::viewLoaded() {
    state_.isLoading = true;
    drawSections();
    if (interactor)
        interactor->getHome(1, 0);
}

void HomeTalentPresenter::refreshPulled() {
    if (interactor)
        interactor->getHome(1, 10);
    // Set before drawing: the view ends the pull-to-refresh control on a draw that finds this
    // false.
    state_.isRefreshing = true;
    state_.sections.clear();
    drawSections();
}

void HomeTalentPresenter::homeAnswered(ApiOutcome<HomeTalentEntity> outcome) {
    auto* answer = outcome.model();
    if (!answer) {
        failed(*outcome.failure());
        return;
    }
    // Stored before the view is told, because `applyCompetitions` reads the list from the state.
    // An answer without data counts as an empty list.
    state_.competitions = LoadState<HomeTalentState::Competitions>::loaded(
        answer->data.value_or(HomeTalentState::Competitions{}));
    if (auto* home = view.get())
        home->scheduleCompetitions();
}

void HomeTalentPresenter::applyCompetitions() {
    const auto count = static_cast<std::int64_t>(state_.competitionList().size());
    if (state_.selectedTab < 0 || state_.selectedTab >= count)
        state_.selectedTab = 0; // the remembered tab is gone after a refresh
    if (auto* home = view.get())
        home->drawTabs(state_);
    // Drawing comes after the start, so the grid is reloaded with the old tab's sections already
    // cleared.
    startTab(state_.selectedTab);
    drawSections();
}

void HomeTalentPresenter::tabSelected(std::int64_t index) {
    state_.isLoading = true;
    state_.showsEmpty = false;
    startTab(index);
    drawSections();
}

// A new generation: an answer still in flight for the old tab is dropped when it comes.
void HomeTalentPresenter::startTab(std::int64_t index) {
    // With tab 0 started as generation 1, a tap on tab 1 makes it 2, and an answer carrying 1 no
    // longer matches.
    ++state_.tabGeneration;
    state_.selectedTab = index;
    const auto* competition = state_.selectedCompetition();
    // 0 covers both no selected tab and a tab without an id.
    state_.competitionId = competition ? competition->id.value_or(0) : 0;
    // A new cursor starts the paging over, so nothing of the old tab's position is carried along.
    state_.cursor = PageCursor(HomeTalentState::kSectionPageLength);
    state_.sections.clear();
    requestSections();
}

void HomeTalentPresenter::requestSections() {
    if (!interactor)
        return;
    auto& cursor = state_.cursor;
    // The cursor chooses the page to ask for; when it gives none, no request is made.
    const auto page = cursor.nextPage() == 1 ? cursor.beginFirst() : cursor.beginMore();
    if (page)
        interactor->getHomeCompetition(state_.competitionId, *page, cursor.length(), state_.tabGeneration);
}

void HomeTalentPresenter::pulledPastEnd(double overscroll) {
    const auto& cursor = state_.cursor;
    // With 3 pages in all and page 2 next, a pull of 40 asks for page 2; a pull of 20, a request
    // in flight or a next page of 4 does nothing. Before a total is known, nothing more is asked
    // for.
    if (overscroll < kLoadMorePull || !cursor.totalPage() || *cursor.totalPage() < 2 || cursor.inFlight() ||
        cursor.nextPage() > *cursor.totalPage())
        return;
    state_.isLoadingMore = true;
    drawSections();
    requestSections();
}

void HomeTalentPresenter::stopIndicators() {
    state_.isLoading = false;
    state_.isLoadingMore = false;
    state_.isRefreshing = false;
    // Also runs for good answers: `homeCompetitionAnswered` calls this first and reports the page
    // with `received` afterwards, so keep that order.
    state_.cursor.failed();
}

void HomeTalentPresenter::homeCompetitionAnswered(std::uint64_t generation,
                                                  ApiOutcome<HomeTalentDescriptionEntity> outcome) {
    // Checked before anything else, so a late answer leaves the current tab's spinners and cursor
    // alone.
    if (generation != state_.tabGeneration)
        return;
    auto* answer = outcome.model();
    if (!answer) {
        failed(*outcome.failure());
        return;
    }
    stopIndicators();
    if (answer->status && answer->status->code == 200) {
        const std::int64_t count = answer->data ? static_cast<std::int64_t>(answer->data->size()) : 0;
        state_.showsEmpty = count == 0;
        if (count > 0) {
            for (auto& section : *answer->data)
                state_.sections.push_back(std::move(section));
            // Reported only for a page with sections; without paging data the total passed is 0.
            state_.cursor.received(count, answer->meta ? answer->meta->pagination.totalPage : 0);
        }
    }
    drawSections();
}

void HomeTalentPresenter::failed(const ApiFailure& failure) {
    stopIndicators();
    // After a decode failure the empty view stays as it was and no message is shown.
    if (failure.kind != ApiFailure::Kind::decode) {
        state_.showsEmpty = true;
        if (auto* home = view.get())
            home->showFailure(failure.message);
    }
    drawSections();
}

void HomeTalentPresenter::videoTapped(std::size_t section, std::size_t row) {
    const auto* competition = state_.selectedCompetition();
    // The indexes come from the grid, so they are checked against the sections held now.
    if (!competition || !competition->id || section >= state_.sections.size())
        return;
    const HomeTalentDescriptionModel& tapped = state_.sections[section];
    if (row >= tapped.videos.size())
        return;
    const VideoTalentEntityModel& video = tapped.videos[row];
    AnalyticManager::shared().logZapContentClicked(
        std::to_string(video.author.userID), video.author.displayName, std::to_string(tapped.id), tapped.name,
        std::to_string(video.competition.competitionID), video.competition.title, "home");
    if (router)
        router->pushVideoFeed(tapped.videos, *competition->id, tapped.id, static_cast<std::int64_t>(row),
                              "home");
}

void HomeTalentPresenter::sectionTapped(std::size_t section) {
    const auto* competition = state_.selectedCompetition();
    if (!competition || section >= state_.sections.size())
        return;
    // Logged only once the tap is known to hit an existing section.
    AnalyticManager::shared().logZapTabSubcategoryClicked(state_.sections[section].name);
    if (router)
        router->pushHomeDetail(*competition, state_.sections[section]);
}

void HomeTalentPresenter::closeTapped() {
    if (router)
        router->closeTalent();
}

} // namespace orvo
