#include "Classes/UI/Home/HomeNew/HomeNewPresenter.hpp"

#include "Classes/UI/Home/HomeNew/HomeLineupSections.hpp"
#include "Classes/UI/Home/Lineup/LineupPage.hpp"

#include <algorithm>

namespace orvo {

namespace {

graphql::LineupsData::Datum pseudoLineup(const char* type) {
    graphql::LineupsData::Datum::Args args;
    args.lineup_type = type;
    args.display_type = "default";
    return graphql::LineupsData::Datum::make(args);
}

} // namespace

void HomeNewPresenter::viewDidLoad() {
    isLoading = true;
    if (interactor) {
        interactor->fetchLineups(page, categoryId);
    }
}

void HomeNewPresenter::loadNextPageIfAny() {
    if (isLoading || page > totalPage || !interactor) {
        return;
    }
    isLoading = true;
    interactor->fetchLineups(page, categoryId);
}

void HomeNewPresenter::appendLineups(const std::vector<graphql::LineupsData::Datum>& lineups,
                                     const std::optional<graphql::MetaData>& meta) {
    std::vector<graphql::LineupsData::Datum> all;
    if (sections.empty()) {
        all = {pseudoLineup("HEADER"), pseudoLineup("SLIDER_STORY"), pseudoLineup("STICKY")};
    }
    all.insert(all.end(), lineups.begin(), lineups.end());
    for (const auto& lineup : all) {
        if (auto section = sectionEntityForLineup(lineup, meta, static_cast<std::int64_t>(sections.size()))) {
            sections.push_back(std::move(section));
        }
    }
}

void HomeNewPresenter::removeEmptySection(const kits::listdiff::ListDiffable& section) {
    const auto found =
        std::find_if(sections.begin(), sections.end(),
                     [&](const kits::listdiff::ListDiffablePtr& entry) { return entry.get() == &section; });
    if (found == sections.end()) {
        return;
    }
    sections.erase(found);
    if (auto* page = view.get()) {
        page->updateList();
    }
}

void HomeNewPresenter::lineupsLoaded(std::vector<graphql::LineupsData::Datum> lineups,
                                     std::optional<graphql::MetaData> meta) {
    isLoading = false;
    totalPage = totalPageOf(meta);
    page += 1;
    appendLineups(lineups, meta);
    if (auto* home = view.get()) {
        home->updateList();
    }
}

void HomeNewPresenter::lineupsFailed(const std::string& message) {
    isLoading = false;
    if (auto* home = view.get()) {
        home->showLineupsFailure(message);
    }
}

} // namespace orvo
