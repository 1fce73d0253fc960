#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailProtocols.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailState.hpp"

#include <cstdint>
#include <string>

namespace orvo {

class ProgramDetailRouter;

// Carries the programme page's requests to the interactor and turns the answers into what the page
// shows. Holds the page weakly; owns interactor and router. It keeps what the page shows
// (ProgramDetailState) and writes the stored rating and my-list state ("isProgramRated",
// "isBookmarked").
class ProgramDetailPresenter
    : public ModulePresenter<ProgramDetailViewProtocol, ProgramDetailInteractorInputProtocol,
                             ProgramDetailRouter>,
      public ProgramDetailInteractorOutputProtocol {
public:
    const ProgramDetailState& state() const { return state_; }

    // The programme and where it was opened from (the factory's inputs).
    void open(ProgramDetailInput input);
    // The page has loaded: the stored rating, my-list and season state are emptied and the detail,
    // related, rating and my-list requests go in that order. A loaded detail then sends the probes.
    void viewLoaded();
    // The rate screen stored the programme's new rating.
    void rateChanged();
    // The episode tab chose `season`.
    void seasonChosen(std::int64_t season);

    // Shows the detail as loading and asks for it.
    void getProgramDetail(std::int64_t programId);
    void getRelated(std::int64_t programId);
    void getRate(std::int64_t id, const std::string& type);
    void rate(std::int64_t id, const std::string& type, const std::string& status);
    void getBookmarkPageBy(std::int64_t id, const std::string& type);
    void addBookmarkPage(std::int64_t id, const std::string& type);
    void removeBookmarkPage(std::int64_t id, const std::string& type);
    // The four one-item probes, sent together.
    void probeTabs(std::int64_t programId);

    // A failure shows its text; a decoded answer with status code 0 is the programme (a film has no
    // episode tab), and the probes follow while the page is there.
    void programDetailAnswered(ApiOutcome<ProgramDetailModel> outcome) override;
    // Only an answer with status code 0 reaches the page.
    void relatedAnswered(ApiOutcome<RecommendationModel> outcome) override;
    // Code 0 stores the rating and shows it; anything else changes nothing.
    void rateAnswered(ApiOutcome<RateModel> outcome) override;
    // Code 0 says the programme is in the user's list: "add" is stored and shown.
    void bookmarkChecked(ApiOutcome<CheckMyListModel> outcome) override;
    // Code 0 stores and shows "add" or "remove"; an addition answered with code 13 asks for a
    // signed-in user; anything else changes nothing.
    void bookmarkChanged(ProgramBookmarkChange change, ApiOutcome<MyListModel> outcome) override;
    // Every probe answer counts once: a list of code 0 says whether it has an item; anything else
    // (no connection, a refusal, an answer that does not decode) finds nothing. The fourth decides
    // the tabs; the episode probe's first item is the one the play button opens.
    void episodeProbeAnswered(ApiOutcome<EpisodeModel> outcome) override;
    void extrasProbeAnswered(ApiOutcome<ExtrasModel> outcome) override;
    void clipProbeAnswered(ApiOutcome<ClipModel> outcome) override;
    void photoProbeAnswered(ApiOutcome<PhotoModel> outcome) override;

private:
    void probeAnswered(ProgramTab tab, const ProgramProbeResult& result);
    bool isMovie() const;

    ProgramDetailState state_;
};

} // namespace orvo
