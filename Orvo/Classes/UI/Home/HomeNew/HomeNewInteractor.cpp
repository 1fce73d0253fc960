#include "Classes/UI/Home/HomeNew/HomeNewInteractor.hpp"

#include "Classes/UI/Home/Lineup/LineupGraphQLClient.hpp"
#include "GraphQL/Operations/CategoryLineupsQuery.hpp"
#include "GraphQL/Operations/HomePageLineupsQuery.hpp"
#include "platform/foundation/RunLoop.hpp"

namespace orvo {

namespace {

constexpr std::int64_t kLineupsPageSize = 5;

// Hands a lineups page (status 0) or its failure text to the output.
template <class Data>
void deliver(const std::weak_ptr<HomeNewInteractorOutputProtocol>& weakOutput,
             const kits::graphql::FetchResult<Data>& result) {
    auto output = weakOutput.lock();
    if (!output) {
        return;
    }
    if (const auto* error = result.error()) {
        output->lineupsFailed(error->localizedDescription);
        return;
    }
    const auto& data = result.result()->data;
    const auto lineups = data ? data->lineups() : std::nullopt;
    if (!lineups) {
        output->lineupsFailed("Internal Error");
        return;
    }
    const auto page = lineups->fragments().lineupsData();
    const auto status = page.status();
    if (!status || status->fragments().statusData().code() != 0) {
        output->lineupsFailed(status ? status->fragments().statusData().message_client().value_or("") : "");
        return;
    }
    std::vector<graphql::LineupsData::Datum> items;
    for (const auto& lineup :
         page.data().value_or(std::vector<std::optional<graphql::LineupsData::Datum>>{})) {
        if (lineup) {
            items.push_back(*lineup);
        }
    }
    std::optional<graphql::MetaData> meta;
    if (const auto block = page.meta()) {
        meta = block->fragments().metaData();
    }
    output->lineupsLoaded(std::move(items), std::move(meta));
}

} // namespace

void HomeNewInteractor::fetchLineups(std::int64_t page, std::optional<std::int64_t> categoryId) {
    std::weak_ptr<HomeNewInteractorOutputProtocol> weakOutput = output;
    auto* client = lineupGraphQLClient();
    if (client == nullptr) {
        platform::RunLoop::main().async([weakOutput] {
            if (auto out = weakOutput.lock()) {
                out->lineupsFailed(kServerInProblem);
            }
        });
        return;
    }
    if (categoryId) {
        client->fetch(graphql::CategoryLineupsQuery(*categoryId, page, kLineupsPageSize),
                      [weakOutput](const auto& result) { deliver(weakOutput, result); });
        return;
    }
    client->fetch(graphql::HomePageLineupsQuery(page, kLineupsPageSize),
                  [weakOutput](const auto& result) { deliver(weakOutput, result); });
}

} // namespace orvo
