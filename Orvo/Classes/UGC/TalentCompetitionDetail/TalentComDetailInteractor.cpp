/*
 * Turns each call of the detail page into one network request and routes its decoded answer to the
 * matching method of the output. Nothing is returned to the caller, so results and failures arrive
 * later through those methods.
 */
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailInteractor.hpp"

#include "Core/Network/Deliver.hpp"

namespace orvo {

namespace {

using Output = TalentComDetailInteractorOutputProtocol;
constexpr auto kDecoded = AnswerReading::decoded;

} // namespace

// Every answer is read whatever its status block says: the presenter judges it.
void TalentComDetailInteractor::getCompetitionDetail(std::int64_t competitionId) {
    provider.request(ApiConstant::UGCCompetitionDetail{competitionId},
                     deliver<TalentComDetailEntity, kDecoded>(output, &Output::detailAnswered));
}

// isLoadMore is not sent to the service; it travels with the answer so that videosAnswered can
// tell a further page from a first one.
void TalentComDetailInteractor::getVideos(std::int64_t competitionId, std::int64_t page, std::int64_t length,
                                          bool isLoadMore) {
    provider.request(ApiConstant::UGCVideo{competitionId, page, length},
                     deliver<VideoTalentEntity, kDecoded>(output, &Output::videosAnswered, isLoadMore));
}

void TalentComDetailInteractor::getLeaderboard(std::int64_t competitionId) {
    provider.request(ApiConstant::UGCCompetitionLeader{competitionId},
                     deliver<TalentLeaderEntity, kDecoded>(output, &Output::leaderboardAnswered));
}

// The id is handed back with the answer, so the presenter knows which competition was joined.
void TalentComDetailInteractor::joinCompetition(std::int64_t competitionId) {
    provider.request(ApiConstant::UGCJoinCompetition{competitionId},
                     deliver<JoinCompetitionModel, kDecoded>(output, &Output::joinAnswered, competitionId));
}

// No id comes back here: the presenter's join state already holds what the upload needs.
void TalentComDetailInteractor::postUploadData(std::int64_t competitionId, const std::string& videoTitle) {
    provider.request(ApiConstant::UGCCompetitionPost{competitionId, videoTitle},
                     deliver<CategoryTalentPostEntity, kDecoded>(output, &Output::uploadDataAnswered));
}

void TalentComDetailInteractor::getPinnedVideos(std::int64_t competitionId) {
    provider.request(ApiConstant::UGCPinnedVideo{competitionId},
                     deliver<PinnedVideoTalentEntity, kDecoded>(output, &Output::pinnedVideosAnswered));
}

} // namespace orvo
