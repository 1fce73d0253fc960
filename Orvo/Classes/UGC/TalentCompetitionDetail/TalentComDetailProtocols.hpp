#pragma once

#include "App/Upload/CompetitionJoin.hpp"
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
struct TalentComDetailState;

// What a competition's detail page draws of its state. The presenter holds the page weakly.
class TalentComDetailViewProtocol : public virtual platform::Object {
public:
    virtual ~TalentComDetailViewProtocol() = default;

    // The spinner, and the page hidden behind it while loading.
    virtual void drawLoading(const TalentComDetailState& state) = 0;
    virtual void drawDetail(const TalentComDetailEntityModel& detail) = 0;
    virtual void drawVideos(const TalentComDetailState& state) = 0;
    virtual void drawLeaderboard(const TalentComDetailState& state) = 0;
    virtual void drawTab(const TalentComDetailState& state) = 0;
    // A step of the join and upload road.
    virtual void drawJoinStep(const CompetitionJoin::Step& step) = 0;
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

// The answers, on the main queue, read whatever their status block says.
class TalentComDetailInteractorOutputProtocol {
public:
    virtual ~TalentComDetailInteractorOutputProtocol() = default;

    virtual void detailAnswered(ApiOutcome<TalentComDetailEntity> outcome) = 0;
    virtual void videosAnswered(bool isLoadMore, ApiOutcome<VideoTalentEntity> outcome) = 0;
    virtual void leaderboardAnswered(ApiOutcome<TalentLeaderEntity> outcome) = 0;
    virtual void pinnedVideosAnswered(ApiOutcome<PinnedVideoTalentEntity> outcome) = 0;
    virtual void joinAnswered(std::int64_t competitionId, ApiOutcome<JoinCompetitionModel> outcome) = 0;
    virtual void uploadDataAnswered(ApiOutcome<CategoryTalentPostEntity> outcome) = 0;
};

} // namespace orvo
