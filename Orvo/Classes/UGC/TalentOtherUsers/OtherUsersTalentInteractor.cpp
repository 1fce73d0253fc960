/*
 * Sends the creator profile requests and routes each answer to its own method of `output`.
 * `deliver` ties together the model to decode, the reading mode and the output method, so nothing
 * is kept here between a request and its answer. The status code is left for the presenter to
 * check, which is how a refusal's client message can still reach the page.
 */
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentInteractor.hpp"

#include "Core/Network/Deliver.hpp"

namespace orvo {

namespace {

using Output = OtherUsersTalentInteractorOutputProtocol;
// Shared by the five requests, so that all of them hand over a decoded model even when its status
// block reports a refusal.
constexpr auto kDecoded = AnswerReading::decoded;

} // namespace

// Every answer is read whatever its status block says: the presenter judges it.
void OtherUsersTalentInteractor::followUser(std::int64_t userID) {
    provider.request(ApiConstant::UGCUserFollow{userID},
                     deliver<OtherUsersTalentProfileEntity, kDecoded>(output, &Output::followAnswered));
}

void OtherUsersTalentInteractor::unfollowUser(std::int64_t userID) {
    provider.request(ApiConstant::UGCUserUnFollow{userID},
                     deliver<OtherUsersTalentProfileEntity, kDecoded>(output, &Output::unfollowAnswered));
}

void OtherUsersTalentInteractor::getUserProfile(std::int64_t userID) {
    provider.request(ApiConstant::UGCUserProfile{userID},
                     deliver<OtherUsersTalentProfileEntity, kDecoded>(output, &Output::profileAnswered));
}

void OtherUsersTalentInteractor::getUserVideos(std::int64_t userID, std::int64_t page, std::int64_t length,
                                               bool isLoadMore) {
    // `isLoadMore` is not part of the request; it travels with the callback and comes back to
    // `videosAnswered`, which uses it to choose between replacing the rows and appending to them.
    provider.request(ApiConstant::UGCUserVideo{userID, page, length},
                     deliver<VideoTalentEntity, kDecoded>(output, &Output::videosAnswered, isLoadMore));
}

void OtherUsersTalentInteractor::getUserCompetitions(std::int64_t userID, std::int64_t page,
                                                     std::int64_t length, bool isLoadMore) {
    provider.request(ApiConstant::UGCUserCompetition{userID, page, length},
                     deliver<OtherUsersTalentCompetitionEntity, kDecoded>(
                         output, &Output::competitionsAnswered, isLoadMore));
}

} // namespace orvo
