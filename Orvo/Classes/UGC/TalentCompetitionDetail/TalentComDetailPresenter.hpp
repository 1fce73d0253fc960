#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailProtocols.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class TalentComDetailRouter;

// Loads a competition's detail page, from a list's record (detail, pinned videos, then the first
// page) or from an id (detail, first page, leaderboard), and keeps the last answers. Holds the
// page weakly.
class TalentComDetailPresenter
    : public ModulePresenter<TalentComDetailViewProtocol, TalentComDetailInteractorInputProtocol,
                             TalentComDetailRouter>,
      public TalentComDetailInteractorOutputProtocol {
public:
    // Every page of videos asks for this many.
    static constexpr std::int64_t kVideoPageLength = 100;

    std::optional<TalentComDetailEntity> detail;
    std::optional<VideoTalentEntity> videos;
    std::optional<TalentLeaderEntity> contestants;
    std::optional<CompetitionTalentEntityModel> competition;
    std::optional<std::int64_t> competitionId;
    std::optional<PinnedVideoTalentEntity> pinnedVideos;

    // On load, pull-to-refresh and the retry of the empty view.
    void loadData();
    // The first page of regular videos behind the pinned ones (record-built pages).
    void loadFirstVideos();
    void loadMoreVideos(std::int64_t page);
    void joinCompetition(std::int64_t competitionId);
    void postUploadData(std::int64_t competitionId, const std::string& videoTitle);
    // The feed on `list` from `index`: pushed by the router.
    void openVideo(std::vector<VideoTalentEntityModel> list, std::int64_t videoID, std::int64_t index);

    void didGetCompetitionDetail(TalentComDetailEntity answer) override;
    void didGetVideos(VideoTalentEntity answer) override;
    void didGetMoreVideos(VideoTalentEntity answer) override;
    void didGetLeaderboard(TalentLeaderEntity answer) override;
    void didGetPinnedVideos(PinnedVideoTalentEntity answer) override;
    void didJoinCompetition(std::int64_t code) override;
    void didPostUploadData(CategoryTalentPostEntity answer) override;
    void didFail(const std::string& message) override;
    void didFailMoreVideos(const std::string& message) override;

private:
    // The competition the page is about, by record or by id.
    std::optional<std::int64_t> pageCompetitionId() const;
};

} // namespace orvo
