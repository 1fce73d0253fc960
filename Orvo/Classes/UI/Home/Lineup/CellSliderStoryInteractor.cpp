#include "Classes/UI/Home/Lineup/CellSliderStoryInteractor.hpp"

#include "Classes/UI/Home/Lineup/LineupGraphQLClient.hpp"
#include "GraphQL/Operations/StoryCategoryQuery.hpp"
#include "GraphQL/Operations/StoryQuery.hpp"

namespace orvo {

void CellSliderStoryInteractor::markUnavailable(CellSliderStoryPresenter& presenter) {
    if (presenter.entity) {
        presenter.entity->isStoryCellAvailable = false;
    }
    if (auto* home = presenter.delegate.get()) {
        home->updateList();
    }
}

template <class Stories>
void CellSliderStoryInteractor::deliver(const std::weak_ptr<CellSliderStoryPresenter>& output,
                                        const std::optional<Stories>& stories, bool failed) {
    auto presenter = output.lock();
    if (!presenter) {
        return;
    }
    const auto status = stories ? stories->status() : std::nullopt;
    const auto code = status ? status->fragments().statusData().code() : std::nullopt;
    if (failed || !code || *code != 0) {
        markUnavailable(*presenter);
        return;
    }
    std::vector<graphql::StoryData> groups;
    if (const auto data = stories->data()) {
        for (const auto& datum : *data) {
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
    if (presenter->groups.empty()) {
        presenter->groups = groups;
        presenter->meta = meta->fragments().metaData();
    }
    if (auto* cell = presenter->cellSliderStoryDelegate.get()) {
        cell->showStories(groups, meta->fragments().metaData());
    }
}

void CellSliderStoryInteractor::fetchStories(std::int64_t page, std::int64_t pageSize, bool isSubCategory,
                                             std::int64_t categoryId) {
    auto* client = lineupGraphQLClient();
    const auto weakOutput = output;
    if (client == nullptr) {
        if (auto presenter = weakOutput.lock()) {
            markUnavailable(*presenter);
        }
        return;
    }
    if (isSubCategory) {
        graphql::StoryCategoryQuery query(categoryId, page, pageSize);
        client->fetch(
            query, [weakOutput](const kits::graphql::FetchResult<graphql::StoryCategoryQuery::Data>& result) {
                const auto* answer = result.result();
                const bool failed =
                    answer == nullptr || (answer->errors && !answer->errors->empty()) || !answer->data;
                deliver(weakOutput, failed ? std::nullopt : answer->data->stories(), failed);
            });
        return;
    }
    graphql::StoryQuery query;
    client->fetch(query, [weakOutput](const kits::graphql::FetchResult<graphql::StoryQuery::Data>& result) {
        const auto* answer = result.result();
        const bool failed =
            answer == nullptr || (answer->errors && !answer->errors->empty()) || !answer->data;
        deliver(weakOutput, failed ? std::nullopt : answer->data->stories(), failed);
    });
}

} // namespace orvo
