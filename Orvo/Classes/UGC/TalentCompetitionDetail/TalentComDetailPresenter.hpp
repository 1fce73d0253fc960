#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailProtocols.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailState.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class TalentComDetailRouter;

// Owns what a competition's detail page shows. Loads it from a list's record (detail, pinned
// videos, then the first page) or from an id (detail, first page, leaderboard), pages on a long
// enough pull, and walks the join and upload road. Holds the page weakly.
class TalentComDetailPresenter
    : public virtual platform::Object,
      public ModulePresenter<TalentComDetailViewProtocol, TalentComDetailInteractorInputProtocol,
                             TalentComDetailRouter>,
      public TalentComDetailInteractorOutputProtocol {
public:
    // Every page of videos asks for this many.
    static constexpr std::int64_t kVideoPageLength = 100;
    // A pull this many points past the page's end asks for the next page.
    static constexpr double kLoadMorePull = 32;
    // How long after the first page a pull asks for nothing.
    static constexpr double kPagingPause = 0.5;

    // The page's input: a list's record, or an id.
    std::optional<CompetitionTalentEntityModel> competition;
    std::optional<std::int64_t> competitionId;

    const TalentComDetailState& state() const { return state_; }

    // On load, pull-to-refresh and the retry of the empty view.
    void loadData();
    void selectTab(int tag);
    // The user let go `pull` points past the end of the page.
    void pulledPastEnd(double pull);
    void joinTapped();
    // The user confirmed `file` under `videoTitle` in the preview.
    void uploadConfirmed(const platform::URL& file, const std::string& videoTitle);
    // The feed on the grid's videos from `index`: pushed by the router.
    void openVideo(std::size_t index);

    void detailAnswered(ApiOutcome<TalentComDetailEntity> outcome) override;
    void videosAnswered(bool isLoadMore, ApiOutcome<VideoTalentEntity> outcome) override;
    void leaderboardAnswered(ApiOutcome<TalentLeaderEntity> outcome) override;
    void pinnedVideosAnswered(ApiOutcome<PinnedVideoTalentEntity> outcome) override;
    void joinAnswered(std::int64_t competitionId, ApiOutcome<JoinCompetitionModel> outcome) override;
    void uploadDataAnswered(ApiOutcome<CategoryTalentPostEntity> outcome) override;

private:
    void firstPageAnswered(VideoTalentEntity answer);
    void morePageAnswered(ApiOutcome<VideoTalentEntity> outcome);
    void emptyVideos(const std::optional<StatusModel>& status);
    void appendPage(VideoTalentEntity answer);
    void loadingEnded();
    // A failure ends the loading and shows a non-empty text in the grid's error cell.
    void failed(const std::string& message);
    void drawVideos();

    TalentComDetailState state_;
};

} // namespace orvo
