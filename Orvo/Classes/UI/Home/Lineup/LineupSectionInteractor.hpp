#pragma once

#include "Classes/UI/Home/Lineup/LineupGraphQLClient.hpp"
#include "Classes/UI/Home/Lineup/LineupPage.hpp"
#include "Classes/UI/Home/Lineup/LineupSectionProtocols.hpp"
#include "Core/Network/DeliverGraphQL.hpp"

#include <cstdint>
#include <string>
#include <utility>

namespace orvo {

// Asks the family's query for one page of a lineup through the app's GraphQL client (default
// cache policy, answers on the main queue) and hands the mapped page to the presenter. A
// transport or client failure reports its description; a page whose status is not 0 reports
// the page's "message_client".
template <class Family>
class LineupSectionInteractor : public LineupInteractorInputProtocol<typename Family::Item> {
public:
    using Item = typename Family::Item;
    using Output = LineupInteractorOutputProtocol<Item>;
    using Query = decltype(Family::makeQuery(0, 0));

    void fetchLineupPage(std::int64_t lineupId, std::int64_t page, std::string clusterName) override {
        std::weak_ptr<Output> weakOutput = this->output;
        fetchGraphQL(lineupGraphQLClient(), Family::makeQuery(lineupId, page), weakOutput, &pageAnswered,
                     std::move(clusterName));
    }

private:
    static void pageAnswered(Output& output, const std::string& clusterName,
                             ApiOutcome<GraphQLAnswer<typename Query::Data>> outcome) {
        auto answer = outcome.failure() ? LineupAnswer<Item>::failure(outcome.failure()->message)
                                        : Family::readPage(outcome.model()->data, clusterName);
        if (answer.delivered) {
            output.lineupPageLoaded(std::move(answer.items), std::move(answer.meta));
        } else {
            output.lineupPageFailed(answer.message);
        }
    }
};

} // namespace orvo
