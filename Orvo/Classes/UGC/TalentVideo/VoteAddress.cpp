/*
 * Builds the vote page's address twice from one list of query items, first without the token and
 * then with it, so both copies agree on everything else.
 */
#include "Classes/UGC/TalentVideo/VoteAddress.hpp"

#include "Core/Network/Environment.hpp"
#include "Core/Network/QueryItem.hpp"

#include <vector>

namespace orvo {

VoteAddress VoteAddress::make(std::int64_t contestantID, std::int64_t competitionID, std::int64_t userID,
                              std::int64_t videoID, const std::string& token) {
    const std::string page = shortVideoWebBase() + "/vote";
    std::vector<QueryItem> items{{"platform", "ios"},
                                 {"contestant_id", std::to_string(contestantID)},
                                 {"competition_id", std::to_string(competitionID)},
                                 {"user_id", std::to_string(userID)},
                                 {"video_id", std::to_string(videoID)}};
    VoteAddress vote;
    // Order matters here: this copy is made while the list holds five items, and the token becomes
    // the sixth just below. Swapping the steps would put the token into the address meant for
    // logs.
    vote.withoutToken = appendingQueryItems(page, items);
    items.push_back(QueryItem::credential("token", token));
    vote.address = appendingQueryItems(page, items);
    return vote;
}

} // namespace orvo
