/*
 * Fetches stories with one of two queries and hands both answers to the same static handler. The
 * handler gets the presenter as an argument and works on it alone: it either marks the section
 * unavailable or passes the story groups to the cell.
 */
#include "Classes/UI/Home/Lineup/CellSliderStoryInteractor.hpp"

#include "Classes/UI/Home/Lineup/LineupGraphQLClient.hpp"
#include "Core/Network/DeliverGraphQL.hpp"
#include "GraphQL/Operations/StoryCategoryQuery.hpp"
#include "GraphQL/Operations/StoryQuery.hpp"

namespace orvo {

// The flag is cleared before the home page updates its list, so the update already finds the
// section unavailable.
void CellSliderStoryInteractor::markUnavailable(CellSliderStoryPresenter& presenter) {
    if (presenter.entity) {
        presenter.entity->isStoryCellAvailable = false;
    }
    if (auto* home = presenter.delegate.get()) {
        home->updateList();
    }
}

template <class Data>
void CellSliderStoryInteractor::storiesAnswered(CellSliderStoryPresenter& presenter,
                                                ApiOutcome<GraphQLAnswer<Data>> outcome) {
    const auto* answer = outcome.model();
    // Each step yields nothing if the one before it did, so a failed fetch, GraphQL errors and a
    // missing status all end as an absent code and share one failure branch.
    const auto stories = answer && !answer->hasErrors() ? answer->data.stories() : std::nullopt;
    const auto status = stories ? stories->status() : std::nullopt;
    const auto code = status ? status->fragments().statusData().code() : std::nullopt;
    if (!code || *code != 0) {
        markUnavailable(presenter);
        return;
    }
    std::vector<graphql::StoryData> groups;
    if (const auto data = stories->data()) {
        for (const auto& datum : *data) {
            // Entries of the list can be null; they are skipped, and the rest keep their order.
            if (datum) {
                groups.push_back(datum->fragments().storyData());
            }
        }
    }
    const auto meta = stories->meta();
    // Groups without meta have no picture base: treated as an empty list.
    if (groups.empty() || !meta) {
        return;
    }
    // The presenter keeps the first non-empty answer only, while the cell below is given each new
    // one.
    if (presenter.groups.empty()) {
        presenter.groups = groups;
        presenter.meta = meta->fragments().metaData();
    }
    if (auto* cell = presenter.cellSliderStoryDelegate.get()) {
        cell->showStories(groups, meta->fragments().metaData());
    }
}

void CellSliderStoryInteractor::fetchStories(std::int64_t page, std::int64_t pageSize, bool isSubCategory,
                                             std::int64_t categoryId) {
    // Page, page size and category only reach the category query; the plain story query takes no
    // arguments and ignores them.
    if (isSubCategory) {
        fetchGraphQL(lineupGraphQLClient(), graphql::StoryCategoryQuery(categoryId, page, pageSize), output,
                     &storiesAnswered<graphql::StoryCategoryQuery::Data>);
        return;
    }
    fetchGraphQL(lineupGraphQLClient(), graphql::StoryQuery{}, output,
                 &storiesAnswered<graphql::StoryQuery::Data>);
}

} // namespace orvo
