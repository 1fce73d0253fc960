#include "Classes/UGC/TalentVideo/VideoTalentPresenter.hpp"

#include <cstdio>
#include <utility>

namespace orvo {

namespace {

bool isTransport(const ApiFailure* failure) {
    return failure && failure->kind != ApiFailure::Kind::decode;
}

} // namespace

bool VideoTalentPresenter::reportedTransportFailure(const ApiFailure* failure) {
    if (!isTransport(failure)) {
        return false;
    }
    if (auto* feed = view.get()) {
        feed->hideLoading();
        feed->showError(failure->message);
    }
    return true;
}

void VideoTalentPresenter::followAnswered(std::int64_t userID, bool follow,
                                          ApiOutcome<VideoTalentEntity> outcome) {
    if (!outcome.isSuccess()) {
        reportedTransportFailure(outcome.failure());
        if (auto* feed = view.get()) {
            feed->restoreFollow(userID, follow, "");
        }
        return;
    }
    if (auto* feed = view.get()) {
        feed->hideLoading();
        if (follow) {
            feed->showFollowResult(userID, std::move(*outcome.model()));
        } else {
            feed->showUnfollowResult(userID, std::move(*outcome.model()));
        }
    }
}

void VideoTalentPresenter::viewAnswered(ApiOutcome<VideoViewEntity> outcome) {
    if (!outcome.isSuccess()) {
        reportedTransportFailure(outcome.failure());
        return;
    }
    if (auto* feed = view.get()) {
        feed->hideLoading();
        const auto& status = outcome.model()->status;
        std::printf("%lld\n", static_cast<long long>(status ? status->code : 0));
    }
}

void VideoTalentPresenter::likeAnswered(std::int64_t videoID, const std::string& type,
                                        ApiOutcome<VideoLikeEntity> outcome) {
    if (!outcome.isSuccess()) {
        reportedTransportFailure(outcome.failure());
        if (auto* feed = view.get()) {
            feed->restoreLike(videoID, type, "");
        }
        return;
    }
    if (auto* feed = view.get()) {
        feed->hideLoading();
        feed->showLikeResult(videoID, type, std::move(*outcome.model()));
    }
}

void VideoTalentPresenter::videosAnswered(ApiOutcome<VideoTalentEntity> outcome) {
    if (!outcome.isSuccess()) {
        reportedTransportFailure(outcome.failure());
        return;
    }
    if (auto* feed = view.get()) {
        feed->hideLoading();
        feed->showVideos(std::move(outcome.model()->data));
    }
}

void VideoTalentPresenter::videoAnswered(ApiOutcome<VideoTalentEntityObject> outcome) {
    if (!outcome.isSuccess()) {
        reportedTransportFailure(outcome.failure());
        return;
    }
    if (auto* feed = view.get()) {
        feed->showVideo(std::move(*outcome.model()));
    }
}

} // namespace orvo
