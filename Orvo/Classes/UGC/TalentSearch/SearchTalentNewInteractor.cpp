/*
 * Turns the search's calls into network requests and history reads or writes, and sends what comes
 * back to the output. The load-more flag, or the user id with the new follow state, travels along
 * with the network request so that the output can match the answer to what was asked. Saving the
 * history gives no answer.
 */
#include "Classes/UGC/TalentSearch/SearchTalentNewInteractor.hpp"

#include "Classes/UGC/TalentSearch/SearchHistory.hpp"
#include "Core/Network/Deliver.hpp"

namespace orvo {

namespace {

using Output = SearchTalentNewInteractorOutputProtocol;

} // namespace

void SearchTalentNewInteractor::searchUser(const std::string& query, std::int64_t page, std::int64_t length,
                                           bool isLoadMore) {
    provider.request(ApiConstant::UGCSearchUser{query, page, length},
                     deliver<UserSearchTalentNewEntity>(output, &Output::userSearchAnswered, isLoadMore));
}

void SearchTalentNewInteractor::searchVideo(const std::string& query, std::int64_t page, std::int64_t length,
                                            bool isLoadMore) {
    provider.request(ApiConstant::UGCSearchVideo{query, page, length},
                     deliver<VideoTalentEntity>(output, &Output::videoSearchAnswered, isLoadMore));
}

// Reads and answers within the call; with no output left, the store is not read at all.
void SearchTalentNewInteractor::getHistory() {
    if (auto out = output.lock())
        out->historyRead(SearchHistory::read());
}

void SearchTalentNewInteractor::saveHistory(const std::vector<SearchHistoryEntry>& entries) {
    SearchHistory::save(entries);
}

// The true handed along arrives as `following` in followAnswered, so one output method serves both
// this and unfollowUser.
void SearchTalentNewInteractor::followUser(std::int64_t userId) {
    provider.request(ApiConstant::UGCUserFollow{userId},
                     deliver<OtherUsersTalentProfileEntity>(output, &Output::followAnswered, userId, true));
}

void SearchTalentNewInteractor::unfollowUser(std::int64_t userId) {
    provider.request(ApiConstant::UGCUserUnFollow{userId},
                     deliver<OtherUsersTalentProfileEntity>(output, &Output::followAnswered, userId, false));
}

} // namespace orvo
