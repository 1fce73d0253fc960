#include "Classes/UGC/TalentVideo/VideoTalentInteractor.hpp"

#include "Core/Network/DeliverOutcome.hpp"

#include <utility>

namespace orvo {

namespace {

using Output = VideoTalentInteractorOutputProtocol;

auto follow(std::weak_ptr<Output> output, std::int64_t userID, bool follow) {
    return deliverOutcome<VideoTalentEntity, Output>(
        std::move(output), [userID, follow](Output& out, ApiOutcome<VideoTalentEntity> outcome) {
            out.followAnswered(userID, follow, std::move(outcome));
        });
}

auto videos(std::weak_ptr<Output> output) {
    return deliverOutcome<VideoTalentEntity, Output>(
        std::move(output),
        [](Output& out, ApiOutcome<VideoTalentEntity> outcome) { out.videosAnswered(std::move(outcome)); });
}

} // namespace

void VideoTalentInteractor::requestFollow(std::int64_t userID) {
    provider.request(ApiConstant::UGCUserFollow{userID}, follow(output, userID, true));
}

void VideoTalentInteractor::requestUnfollow(std::int64_t userID) {
    provider.request(ApiConstant::UGCUserUnFollow{userID}, follow(output, userID, false));
}

void VideoTalentInteractor::requestView(std::int64_t videoID) {
    provider.request(
        ApiConstant::UGCUserViews{videoID},
        deliverOutcome<VideoViewEntity, Output>(output, [](Output& out, ApiOutcome<VideoViewEntity> outcome) {
            out.viewAnswered(std::move(outcome));
        }));
}

void VideoTalentInteractor::requestLike(std::int64_t videoID, const std::string& type) {
    provider.request(ApiConstant::UGCUserLikes{videoID, type},
                     deliverOutcome<VideoLikeEntity, Output>(
                         output, [videoID, type](Output& out, ApiOutcome<VideoLikeEntity> outcome) {
                             out.likeAnswered(videoID, type, std::move(outcome));
                         }));
}

void VideoTalentInteractor::requestCompetitionVideos(std::int64_t competitionID, std::int64_t page,
                                                     std::int64_t length) {
    provider.request(ApiConstant::UGCVideo{competitionID, page, length}, videos(output));
}

void VideoTalentInteractor::requestUserVideos(std::int64_t userID, std::int64_t page, std::int64_t length) {
    provider.request(ApiConstant::UGCUserVideo{userID, page, length}, videos(output));
}

void VideoTalentInteractor::requestSearchVideos(const std::string& query, std::int64_t page,
                                                std::int64_t length) {
    provider.request(ApiConstant::UGCSearchVideo{query, page, length}, videos(output));
}

void VideoTalentInteractor::requestPlayVideo(std::int64_t videoID) {
    provider.request(ApiConstant::UGCPlayVideo{videoID},
                     deliverOutcome<VideoTalentEntityObject, Output>(output, &Output::videoAnswered));
}

} // namespace orvo
