/*
 * Declares the network side of the feed: its requests go out through the one `provider`, and the
 * answers return through the weak `output` of the input protocol, so the interactor does not keep
 * alive the presenter that owns it.
 */
#pragma once

#include "Classes/UGC/TalentVideo/VideoTalentProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

// The feed's requests to the short-video service; each answer is read and handed to the presenter.
class VideoTalentInteractor : public VideoTalentInteractorInputProtocol {
public:
    NetworkManager<ApiConstant> provider;

    void requestFollow(std::int64_t userID) override;
    void requestUnfollow(std::int64_t userID) override;
    void requestView(std::int64_t videoID) override;
    void requestLike(std::int64_t videoID, const std::string& type) override;
    // `page` and `length` go to the endpoint as given; nothing here checks their range.
    void requestCompetitionVideos(std::int64_t competitionID, std::int64_t page,
                                  std::int64_t length) override;
    void requestUserVideos(std::int64_t userID, std::int64_t page, std::int64_t length) override;
    void requestSearchVideos(const std::string& query, std::int64_t page, std::int64_t length) override;
    void requestPlayVideo(std::int64_t videoID) override;
};

} // namespace orvo
