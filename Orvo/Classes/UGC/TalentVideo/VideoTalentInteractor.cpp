/*
 * Turns each call into one endpoint value for `provider` and a handler that brings the outcome to
 * the presenter. `deliver` gets the weak `output`, the output method to call and the values to
 * hand back, so the presenter can tell which video or author an answer concerns. The three list
 * requests hand back nothing extra: whichever was sent, `videosAnswered` takes the answer.
 */
#include "Classes/UGC/TalentVideo/VideoTalentInteractor.hpp"

#include "Core/Network/Deliver.hpp"

namespace orvo {

namespace {

using Output = VideoTalentInteractorOutputProtocol;

} // namespace

// The `true` returns as `follow` in `followAnswered`, which needs it to know which way to undo a
// refused change.
void VideoTalentInteractor::requestFollow(std::int64_t userID) {
    provider.request(ApiConstant::UGCUserFollow{userID},
                     deliver<VideoTalentEntity>(output, &Output::followAnswered, userID, true));
}

void VideoTalentInteractor::requestUnfollow(std::int64_t userID) {
    provider.request(ApiConstant::UGCUserUnFollow{userID},
                     deliver<VideoTalentEntity>(output, &Output::followAnswered, userID, false));
}

void VideoTalentInteractor::requestView(std::int64_t videoID) {
    provider.request(ApiConstant::UGCUserViews{videoID},
                     deliver<VideoViewEntity>(output, &Output::viewAnswered, videoID));
}

// `type` is used twice: sent to the service, and handed back so that a failed change can be
// reversed.
void VideoTalentInteractor::requestLike(std::int64_t videoID, const std::string& type) {
    provider.request(ApiConstant::UGCUserLikes{videoID, type},
                     deliver<VideoLikeEntity>(output, &Output::likeAnswered, videoID, type));
}

void VideoTalentInteractor::requestCompetitionVideos(std::int64_t competitionID, std::int64_t page,
                                                     std::int64_t length) {
    provider.request(ApiConstant::UGCVideo{competitionID, page, length},
                     deliver<VideoTalentEntity>(output, &Output::videosAnswered));
}

void VideoTalentInteractor::requestUserVideos(std::int64_t userID, std::int64_t page, std::int64_t length) {
    provider.request(ApiConstant::UGCUserVideo{userID, page, length},
                     deliver<VideoTalentEntity>(output, &Output::videosAnswered));
}

void VideoTalentInteractor::requestSearchVideos(const std::string& query, std::int64_t page,
                                                std::int64_t length) {
    provider.request(ApiConstant::UGCSearchVideo{query, page, length},
                     deliver<VideoTalentEntity>(output, &Output::videosAnswered));
}

void VideoTalentInteractor::requestPlayVideo(std::int64_t videoID) {
    provider.request(ApiConstant::UGCPlayVideo{videoID},
                     deliver<VideoTalentEntityObject>(output, &Output::videoAnswered));
}

} // namespace orvo
