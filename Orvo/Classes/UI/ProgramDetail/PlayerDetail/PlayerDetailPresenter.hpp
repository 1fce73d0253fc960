#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailProtocols.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailState.hpp"

#include <cstdint>

namespace orvo {

class PlayerDetailRouter;
struct PlayerDetailInput;

// Decides what the player detail page asks for and what each answer means, keeps the page's state
// and tells the page what to draw. Holds the page weakly; owns interactor and router. Besides its
// state it writes the stored rating ("isProgramRated"), my-list state ("isBookmarked") and the
// programme's disclaimer flag ("isShowAltura"), which the rate screen and the list pages read.
class PlayerDetailPresenter : public ModulePresenter<PlayerDetailViewProtocol,
                                                     PlayerDetailInteractorInputProtocol, PlayerDetailRouter>,
                              public PlayerDetailInteractorOutputProtocol {
public:
    const PlayerDetailState& state() const { return state_; }
    // The item the page opens on; set before its view loads.
    void open(PlayerDetailInput input);

    // The page's view has loaded: the stored rating and my-list state are not known for this item
    // yet; then the opening requests, in order (the programme's only when the page was not opened
    // from an action), and the item's stream (its own address when its id is 0).
    void viewDidLoad();
    // Plays another item of the programme: its link, then its detail. The content type stays.
    void play(PlayerDetailKind kind, std::int64_t itemId);
    // The rate action: sign in first; a rated item goes back to "INDIFFERENT"; else the rate screen.
    void rateTapped();
    // The rate screen closed: the icon follows the stored rating.
    void rateChanged();
    // The my-list action: adds an item known not to be in the list, removes any other.
    void bookmarkTapped();
    // The player went full screen or the description opened: the analytics event.
    void fullscreenShown();

    void episodeAnswered(ApiOutcome<EpisodeDetailModel> outcome) override;
    void extrasAnswered(ApiOutcome<ExtrasDetailModel> outcome) override;
    void clipAnswered(ApiOutcome<ClipDetailModel> outcome) override;
    // A link that decodes is played, whatever its status; its item becomes the page's item.
    void linkAnswered(PlayerDetailKind kind, ApiOutcome<GetLinkModel> outcome) override;
    // The programme, whatever its status: a film shows no episode tab; its three lists are probed.
    void programAnswered(ApiOutcome<ProgramDetailModel> outcome) override;
    void relatedAnswered(ApiOutcome<RecommendationModel> outcome) override;
    // A rating answer counts only with status code 0: a refusal leaves the rating as it was.
    void rateStatusAnswered(ApiOutcome<RateModel> outcome) override;
    void rateSentAnswered(ApiOutcome<RateModel> outcome) override;
    // Code 0 says the item is in the user's list: "add" is stored and the icon redrawn.
    void bookmarkCheckAnswered(ApiOutcome<CheckMyListModel> outcome) override;
    // Code 0 stores "add" or "remove" and redraws the icon; another code changes nothing.
    void bookmarkChangeAnswered(BookmarkChange change, ApiOutcome<MyListModel> outcome) override;
    // A probe without items, or one that failed, hides its tab; each counts towards the strip.
    void episodeListAnswered(ApiOutcome<EpisodeModel> outcome) override;
    void extrasListAnswered(ApiOutcome<ExtrasModel> outcome) override;
    void clipListAnswered(ApiOutcome<ClipModel> outcome) override;

private:
    void askDetail(PlayerDetailKind kind, std::int64_t itemId);
    void askProgramme();
    template <class Model> void detailAnswered(ApiOutcome<Model> outcome);
    template <class Model> void listAnswered(PlayerDetailKind kind, const ApiOutcome<Model>& outcome);
    void collectTab();
    void applyRating(const ApiOutcome<RateModel>& outcome);
    void storeBookmark(const char* change);

    PlayerDetailState state_;
};

} // namespace orvo
