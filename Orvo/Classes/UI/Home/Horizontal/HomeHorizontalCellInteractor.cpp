/*
 * Fetches one page of a lineup's contents through GraphQL and sorts the answer into two outcomes
 * for the output: the page's items with their metadata, or a call to hide the row. fetchLineupPage
 * leads to fetchPage, which starts the request, and lineupContentsAnswered later receives the
 * outcome and makes a single output call.
 */
#include "Classes/UI/Home/Horizontal/HomeHorizontalCellInteractor.hpp"

#include "Classes/UI/Home/Lineup/LineupGraphQLClient.hpp"
#include "Core/Network/DeliverGraphQL.hpp"
#include "GraphQL/Operations/HomePageLineupContentsQuery.hpp"

#include <iostream>

namespace orvo {

namespace {

using LineupContentsData = graphql::HomePageLineupContentsQuery::Data;

// Any failure, a missing block or a status code other than 0 hides the row; else the page.
void lineupContentsAnswered(HomeHorizontalCellInteractorOutputProtocol& output,
                            ApiOutcome<GraphQLAnswer<LineupContentsData>> outcome) {
    // An outcome without a model and an answer without the block both end as the same empty
    // optional.
    const auto block = outcome.model() ? outcome.model()->data.lineup_contents() : std::nullopt;
    if (!block) {
        output.hideEmptySection();
        return;
    }
    const auto contents = block->fragments().lineupContentData();
    const auto status = contents.status();
    const auto code = status ? status->fragments().statusData().code() : std::nullopt;
    // An absent code counts as success: only a present, non-zero one hides the row.
    if (code && *code != 0) {
        output.hideEmptySection();
        return;
    }
    std::optional<graphql::MetaData> meta;
    if (const auto metum = contents.meta()) {
        meta = metum->fragments().metaData();
    }
    output.lineupPageLoaded(contents.data(), std::move(meta));
}

} // namespace

void HomeHorizontalCellInteractor::fetchLineupPage(std::int64_t lineupId, std::int64_t page,
                                                   std::int64_t pageSize) {
    std::cerr << "HomeHorizontalLandscapeCellInteractor 2 = " << lineupId << "\n";
    fetchPage(lineupId, page, pageSize);
}

void HomeHorizontalCellInteractor::fetchPage(std::int64_t lineupId, std::int64_t page,
                                             std::int64_t pageSize) {
    // The request gets the output weakly, so a page on its way does not keep the presenter alive.
    std::weak_ptr<HomeHorizontalCellInteractorOutputProtocol> weakOutput = output;
    fetchGraphQL(lineupGraphQLClient(), graphql::HomePageLineupContentsQuery(page, pageSize, lineupId),
                 weakOutput, &lineupContentsAnswered);
}

} // namespace orvo
