#pragma once

#include "Classes/UI/Home/Lineup/LineupGraphQLClient.hpp"
#include "Classes/UI/Home/Lineup/LineupPage.hpp"
#include "Classes/UI/Home/Lineup/LineupSectionProtocols.hpp"
#include "platform/foundation/RunLoop.hpp"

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
        const auto query = Family::makeQuery(lineupId, page);
        std::weak_ptr<Output> weakOutput = this->output;
        auto* client = lineupGraphQLClient();
        if (client == nullptr) {
            platform::RunLoop::main().async([weakOutput] {
                if (auto output = weakOutput.lock()) {
                    output->lineupPageFailed(kServerInProblem);
                }
            });
            return;
        }
        client->fetch(query, [weakOutput, clusterName = std::move(clusterName)](
                                 const kits::graphql::FetchResult<typename Query::Data>& result) {
            auto output = weakOutput.lock();
            if (!output) {
                return;
            }
            if (const auto* error = result.error()) {
                output->lineupPageFailed(error->localizedDescription);
                return;
            }
            const auto& data = result.result()->data;
            auto answer =
                data ? Family::readPage(*data, clusterName) : LineupAnswer<Item>::failure("Internal Error");
            if (answer.delivered) {
                output->lineupPageLoaded(std::move(answer.items), std::move(answer.meta));
            } else {
                output->lineupPageFailed(answer.message);
            }
        });
    }
};

} // namespace orvo
