#include "Classes/UI/Home/Horizontal/HomeHorizontalCellInteractor.hpp"

#include "Classes/UI/Home/Lineup/LineupGraphQLClient.hpp"
#include "GraphQL/Operations/HomePageLineupContentsQuery.hpp"
#include "platform/foundation/RunLoop.hpp"

#include <iostream>

namespace orvo {

void HomeHorizontalCellInteractor::fetchLineupPage(std::int64_t lineupId, std::int64_t page,
                                                   std::int64_t pageSize) {
    std::cerr << "HomeHorizontalLandscapeCellInteractor 2 = " << lineupId << "\n";
    fetchPage(lineupId, page, pageSize);
}

void HomeHorizontalCellInteractor::fetchPage(std::int64_t lineupId, std::int64_t page,
                                             std::int64_t pageSize) {
    std::weak_ptr<HomeHorizontalCellInteractorOutputProtocol> weakOutput = output;
    auto* client = lineupGraphQLClient();
    if (client == nullptr) {
        platform::RunLoop::main().async([weakOutput] {
            if (auto target = weakOutput.lock()) {
                target->hideEmptySection();
            }
        });
        return;
    }
    const graphql::HomePageLineupContentsQuery query(page, pageSize, lineupId);
    client->fetch(
        query,
        [weakOutput](const kits::graphql::FetchResult<graphql::HomePageLineupContentsQuery::Data>& result) {
            auto target = weakOutput.lock();
            if (!target) {
                return;
            }
            const auto* answer = result.result();
            const auto block = answer && answer->data ? answer->data->lineup_contents() : std::nullopt;
            if (result.error() != nullptr || !block) {
                target->hideEmptySection();
                return;
            }
            const auto contents = block->fragments().lineupContentData();
            const auto status = contents.status();
            const auto code = status ? status->fragments().statusData().code() : std::nullopt;
            if (code && *code != 0) {
                target->hideEmptySection();
                return;
            }
            std::optional<graphql::MetaData> meta;
            if (const auto metum = contents.meta()) {
                meta = metum->fragments().metaData();
            }
            target->lineupPageLoaded(contents.data(), std::move(meta));
        });
}

} // namespace orvo
