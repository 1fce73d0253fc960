#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentComments/TalentCommentsProtocols.hpp"
#include "Classes/UGC/TalentComments/TalentCommentsState.hpp"

#include <cstdint>
#include <string>

namespace orvo {

class TalentCommentsRouter;

// Owns what the comments screen shows: asks for the tab's list page by page and probes for the
// judges' comments, posts a comment and judges each answer. A post counts as done only with
// status 200; an undecodable list answer only stops the indicator; a failed probe removes the
// judges' tab. Holds the screen weakly.
class TalentCommentsPresenter
    : public ModulePresenter<TalentCommentsViewProtocol, TalentCommentsInteractorInputProtocol,
                             TalentCommentsRouter>,
      public TalentCommentsInteractorOutputProtocol {
public:
    // A pull this many points past the list's end asks for the next page.
    static constexpr double kLoadMorePull = 32;

    // The screen's input, kept in the state; called by the factory.
    void open(TalentCommentsInput input) { state_.opened = input; }

    const TalentCommentsState& state() const { return state_; }

    // The judges' probe (page 1, length 10) and the users' first page.
    void viewLoaded();
    // The user let go `overscroll` points past the end of the list.
    void pulledPastEnd(double overscroll);
    // A tab tapped: false when it is the one shown; otherwise its list from the first page.
    bool tabSelected(bool judges);
    // Sends `text` (a page on its way does not hold it back).
    void sendTapped(const std::string& text);

    // A page of generation `generation`: dropped when a later list was asked for since.
    void userCommentsAnswered(std::uint64_t generation, ApiOutcome<TalentCommentsEntity> outcome) override;
    void judgeCommentsAnswered(std::uint64_t generation,
                               ApiOutcome<TalentCommentJudgeEntity> outcome) override;
    void commentPostAnswered(ApiOutcome<TalentCommentsEntity> outcome) override;
    void judgeProbeAnswered(ApiOutcome<TalentCommentJudgeEntity> outcome) override;

private:
    void requestFirstPage();
    void requestPage(std::int64_t page);
    void listFailed();
    void draw();
    void drawPost();

    TalentCommentsState state_;
};

} // namespace orvo
