/*
 * Fetches a page of lineups and reduces the GraphQL answer to one of two calls on the output. The
 * home and category queries share the same lineups fragment, so a single template handles both
 * answers. A page counts as loaded just when the request succeeded, the lineups block is present
 * and its status code is 0.
 */
#include "Classes/UI/Home/HomeNew/HomeNewInteractor.hpp"

#include "Classes/UI/Home/Lineup/LineupGraphQLClient.hpp"
#include "Core/Network/DeliverGraphQL.hpp"
#include "GraphQL/Operations/CategoryLineupsQuery.hpp"
#include "GraphQL/Operations/HomePageLineupsQuery.hpp"

namespace orvo {

namespace {

constexpr std::int64_t kLineupsPageSize = 5;

// Hands a lineups page (status 0) or its failure text to the output.
template <class Data>
void homeLineupsAnswered(HomeNewInteractorOutputProtocol& output, ApiOutcome<GraphQLAnswer<Data>> outcome) {
    // Checked first, because the code below dereferences the model.
    if (const auto* failure = outcome.failure()) {
        output.lineupsFailed(failure->message);
        return;
    }
    const auto lineups = outcome.model()->data.lineups();
    if (!lineups) {
        output.lineupsFailed(kInternalError);
        return;
    }
    const auto page = lineups->fragments().lineupsData();
    const auto status = page.status();
    // A missing status is a failure as well, reported with empty text; a non-zero code passes on
    // the server's client message if there is one.
    if (!status || status->fragments().statusData().code() != 0) {
        output.lineupsFailed(status ? status->fragments().statusData().message_client().value_or("") : "");
        return;
    }
    std::vector<graphql::LineupsData::Datum> items;
    for (const auto& lineup :
         page.data().value_or(std::vector<std::optional<graphql::LineupsData::Datum>>{})) {
        // Null entries are dropped, so the output may receive fewer than five lineups from a full
        // page.
        if (lineup) {
            items.push_back(*lineup);
        }
    }
    std::optional<graphql::MetaData> meta;
    if (const auto block = page.meta()) {
        meta = block->fragments().metaData();
    }
    output.lineupsLoaded(std::move(items), std::move(meta));
}

} // namespace

void HomeNewInteractor::fetchLineups(std::int64_t page, std::optional<std::int64_t> categoryId) {
    // Handing over a weak pointer means a pending request does not keep the output alive.
    std::weak_ptr<HomeNewInteractorOutputProtocol> weakOutput = output;
    if (categoryId) {
        fetchGraphQL(lineupGraphQLClient(),
                     graphql::CategoryLineupsQuery(*categoryId, page, kLineupsPageSize), weakOutput,
                     &homeLineupsAnswered<graphql::CategoryLineupsQuery::Data>);
        return;
    }
    fetchGraphQL(lineupGraphQLClient(), graphql::HomePageLineupsQuery(page, kLineupsPageSize), weakOutput,
                 &homeLineupsAnswered<graphql::HomePageLineupsQuery::Data>);
}

} // namespace orvo
