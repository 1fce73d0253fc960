#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentProtocols.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentState.hpp"

#include <cstddef>
#include <cstdint>

namespace orvo {

class OtherUsersTalentRouter;

// Owns what a creator's profile shows: asks for the profile, then the shown tab page by page,
// follows and unfollows, judges each answer and opens what the user taps. Holds the page weakly;
// owns interactor and router.
class OtherUsersTalentPresenter
    : public ModulePresenter<OtherUsersTalentViewProtocol, OtherUsersTalentInteractorInputProtocol,
                             OtherUsersTalentRouter>,
      public OtherUsersTalentInteractorOutputProtocol {
public:
    const OtherUsersTalentState& state() const { return state_; }

    // The creator to show; called by the factory.
    void open(OtherUsersTalentInput input) { state_.opened = input; }

    // The profile (on opening, on Try Again); once it has come, the shown tab's first page.
    void loadUserProfile();
    // Pull to refresh: the paging starts over and the profile is asked for again.
    void refreshPulled();
    // The tab bar's item `tag` (1 videos, 2 competitions): false for any other; otherwise the
    // tab's first page.
    bool tabSelected(int tag);
    // Follows the creator, or unfollows one the viewer follows.
    void followTapped();
    // The list shows `lastRow` as its last visible item of `section`: near the end of the rows,
    // the next page.
    void rowsShown(int section, int lastRow);
    void itemTapped(int section, std::size_t row);
    void openFollowers();
    void loadMoreHoldEnded();

    // A decoded answer is judged by its status; a transport failure or a body that does not decode
    // ("Internal Error") shows its text. A further page's failure only ends the load-more.
    void profileAnswered(ApiOutcome<OtherUsersTalentProfileEntity> outcome) override;
    void followAnswered(ApiOutcome<OtherUsersTalentProfileEntity> outcome) override;
    void unfollowAnswered(ApiOutcome<OtherUsersTalentProfileEntity> outcome) override;
    void videosAnswered(bool isLoadMore, ApiOutcome<VideoTalentEntity> outcome) override;
    void competitionsAnswered(bool isLoadMore,
                              ApiOutcome<OtherUsersTalentCompetitionEntity> outcome) override;

private:
    void loadShownTab(bool isLoadMore);
    void followChanged(bool following, ApiOutcome<OtherUsersTalentProfileEntity> outcome);
    template <class Row, class Answer> void firstPage(std::vector<Row>& rows, const Answer& answer);
    template <class Row, class Answer> void morePage(std::vector<Row>& rows, const Answer& answer);
    void listFailed(const ApiFailure& failure);
    // A first page replaces the rows (a page of videos holds the load-more while its rows are laid
    // out); a further page adds to them.
    template <class Row, class Answer>
    void listAnswered(bool isLoadMore, const ApiOutcome<Answer>& outcome, std::vector<Row>& rows,
                      bool holdFirstRows);

    OtherUsersTalentState state_;
};

} // namespace orvo
