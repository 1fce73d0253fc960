#pragma once

#include "Classes/UGC/TalentCategory/Model/CategoryTalentPostEntity.hpp"
#include "Classes/UGC/TalentCompetition/Model/CompetitionTalentEntityModel.hpp"
#include "Classes/UGC/TalentCompetitionDetail/Model/TalentComDetailEntity.hpp"
#include "Classes/UGC/TalentCompetitionDetail/Model/TalentLeaderEntity.hpp"
#include "Core/Network/Models/VideoTalentEntity.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvo {

class TalentComDetailInteractorOutputProtocol;

// What a competition's detail page shows of its answers. The presenter holds the page weakly.
class TalentComDetailViewProtocol : public virtual platform::Object {
public:
    virtual ~TalentComDetailViewProtocol() = default;

    virtual void showLoading(bool isLoading) = 0;
    // A non-empty message replaces the grid with the error cell.
    virtual void showError(const std::string& message) = 0;
    virtual void showLoadMoreLoading(bool isLoading) = 0;
    virtual void showLoadMoreError(const std::string& message) = 0;
    virtual void showDetail(const TalentComDetailEntityModel& detail) = 0;
    virtual void showPinnedVideos(PinnedVideoTalentEntity answer) = 0;
    virtual void showVideos(VideoTalentEntity answer) = 0;
    virtual void appendVideos(VideoTalentEntity answer) = 0;
    virtual void showLeaderboard(const std::vector<TalentLeaderEntityModel>& rows) = 0;
    virtual void showJoinResult(std::int64_t code) = 0;
    virtual void startUpload(CategoryTalentPostEntity answer) = 0;
};

// The page's requests. The record forms read only the record's id.
class TalentComDetailInteractorInputProtocol {
public:
    virtual ~TalentComDetailInteractorInputProtocol() = default;

    std::weak_ptr<TalentComDetailInteractorOutputProtocol> output;

    virtual void getCompetitionDetail(std::int64_t competitionId) = 0;
    virtual void getVideos(std::int64_t competitionId, std::int64_t page, std::int64_t length,
                           bool isLoadMore) = 0;
    virtual void getLeaderboard(std::int64_t competitionId) = 0;
    virtual void joinCompetition(std::int64_t competitionId) = 0;
    virtual void postUploadData(std::int64_t competitionId, const std::string& videoTitle) = 0;
    virtual void getPinnedVideos(std::int64_t competitionId) = 0;
};

// The answers, on the main queue. A detail, pinned or page answer that does not decode comes as a
// failure ("Internal Error") so that the page leaves its loading state.
class TalentComDetailInteractorOutputProtocol {
public:
    virtual ~TalentComDetailInteractorOutputProtocol() = default;

    virtual void didGetCompetitionDetail(TalentComDetailEntity answer) = 0;
    virtual void didGetVideos(VideoTalentEntity answer) = 0;
    virtual void didGetMoreVideos(VideoTalentEntity answer) = 0;
    virtual void didGetLeaderboard(TalentLeaderEntity answer) = 0;
    virtual void didGetPinnedVideos(PinnedVideoTalentEntity answer) = 0;
    virtual void didJoinCompetition(std::int64_t code) = 0;
    virtual void didPostUploadData(CategoryTalentPostEntity answer) = 0;
    virtual void didFail(const std::string& message) = 0;
    virtual void didFailMoreVideos(const std::string& message) = 0;
};

} // namespace orvo
