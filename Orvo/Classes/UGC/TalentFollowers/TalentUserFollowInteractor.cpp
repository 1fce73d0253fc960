/*
 * Sends the follower and following requests and hands either answer to the presenter through one
 * shared callback, with a flag telling which list it belongs to.
 */
#include "Classes/UGC/TalentFollowers/TalentUserFollowInteractor.hpp"

#include "Core/Network/Deliver.hpp"

namespace orvo {

namespace {

using Output = TalentUserFollowInteractorOutputProtocol;

} // namespace

void TalentUserFollowInteractor::getFollowers(std::int64_t userID, std::int64_t page, std::int64_t length) {
    // The trailing true reaches followListAnswered as isFollowers, so the presenter judges this
    // answer by the followers' rules.
    provider.request(ApiConstant::UGCUserFollowers{userID, page, length},
                     deliver<UserSearchTalentNewEntity, AnswerReading::decoded>(
                         output, &Output::followListAnswered, true));
}

void TalentUserFollowInteractor::getFollowings(std::int64_t userID, std::int64_t page, std::int64_t length) {
    provider.request(ApiConstant::UGCUserFollowings{userID, page, length},
                     deliver<UserSearchTalentNewEntity, AnswerReading::decoded>(
                         output, &Output::followListAnswered, false));
}

} // namespace orvo
