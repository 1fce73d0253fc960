/*
 * Keeps the home page's section list and paging state between the interactor and the view. Loading
 * the view or reaching the last section leads to `requestPage`; the answer updates the state, adds
 * sections and has the view diff its list. `open` must run before the first request, since the
 * input decides which category is fetched.
 */
#include "Classes/UI/Home/HomeNew/HomeNewPresenter.hpp"

#include "Classes/UI/Home/HomeNew/HomeLineupSections.hpp"
#include "Classes/UI/Home/Lineup/LineupPage.hpp"

#include <algorithm>
#include <utility>

namespace orvo {

namespace {

graphql::LineupsData::Datum pseudoLineup(const char* type) {
    graphql::LineupsData::Datum::Args args;
    args.lineup_type = type;
    args.display_type = "default";
    return graphql::LineupsData::Datum::make(args);
}

} // namespace

void HomeNewPresenter::open(HomeNewInput input) {
    state_.input = std::move(input);
}

void HomeNewPresenter::viewDidLoad() {
    requestPage();
}

void HomeNewPresenter::sectionWillShow(int section) {
    // With eight sections, showing index 7 may request a page and index 6 does not.
    if (!interactor || section + 1 != static_cast<int>(state_.sections.size()) || !state_.canLoadNextPage()) {
        return;
    }
    requestPage();
}

void HomeNewPresenter::requestPage() {
    // Set before the fetch, so that an answer delivered at once is not overwritten by the loading
    // state.
    state_.lineups = LoadState<std::size_t>::loading();
    if (interactor) {
        interactor->fetchLineups(state_.page, state_.categoryId());
    }
}

void HomeNewPresenter::appendLineups(const std::vector<graphql::LineupsData::Datum>& lineups,
                                     const std::optional<graphql::MetaData>& meta) {
    std::vector<graphql::LineupsData::Datum> all;
    // True for the first page, so the fixed sections appear even if it brings no lineups; later
    // pages just append.
    if (state_.sections.empty()) {
        all = {pseudoLineup("HEADER"), pseudoLineup("SLIDER_STORY"), pseudoLineup("STICKY")};
    }
    all.insert(all.end(), lineups.begin(), lineups.end());
    for (const auto& lineup : all) {
        if (auto section =
                sectionEntityForLineup(lineup, meta, static_cast<std::int64_t>(state_.sections.size()))) {
            state_.sections.push_back(std::move(section));
        }
    }
}

void HomeNewPresenter::removeEmptySection(const kits::listdiff::ListDiffable& section) {
    auto& sections = state_.sections;
    const auto found =
        std::find_if(sections.begin(), sections.end(),
                     [&](const kits::listdiff::ListDiffablePtr& entry) { return entry.get() == &section; });
    if (found == sections.end()) {
        return;
    }
    // Drops the list's pointer, which may be the last one, so `section` must not be used after
    // this.
    sections.erase(found);
    if (auto* page = view.get()) {
        page->updateList();
    }
}

void HomeNewPresenter::lineupsLoaded(std::vector<graphql::LineupsData::Datum> lineups,
                                     std::optional<graphql::MetaData> meta) {
    state_.lineups = LoadState<std::size_t>::loaded(lineups.size());
    state_.totalPage = totalPageOf(meta);
    // Advanced before the view updates, so a `sectionWillShow` that follows asks for the next
    // page. After a failure the number stays, and the next request repeats the same page.
    state_.page += 1;
    appendLineups(lineups, meta);
    if (auto* home = view.get()) {
        home->updateList();
    }
}

void HomeNewPresenter::lineupsFailed(const std::string& message) {
    state_.lineups = LoadState<std::size_t>::failed(message);
    if (auto* home = view.get()) {
        home->showLineupsFailure(message);
    }
}

} // namespace orvo
