#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailProtocols.hpp"
#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailState.hpp"

#include <cstdint>
#include <string>
#include <utility>

namespace orvo {

class HomeTalentDetailRouter;

// Owns what a competition category's grid shows: asks for its pages, one at a time, as the user
// pulls past the end, judges each answer, and opens the feed on a tapped video. Holds the page
// weakly.
class HomeTalentDetailPresenter
    : public ModulePresenter<HomeTalentDetailViewProtocol, HomeTalentDetailInteractorInputProtocol,
                             HomeTalentDetailRouter>,
      public HomeTalentDetailInteractorOutputProtocol {
public:
    // A pull this many points past the grid's end asks for the next page.
    static constexpr double kLoadMorePull = 32;

    // The page's input, kept in the state; called by the factory.
    void open(HomeTalentDetailInput input) { state_.opened = std::move(input); }
    const HomeTalentDetailState& state() const { return state_; }

    // The ids every request asks for: from the link, or from the tapped tab and section.
    std::int64_t listCompetitionID() const;
    std::int64_t listCategoryID() const;
    // The navigation bar's title.
    std::string title() const;

    void loadFirstPage();
    // The user let go `overscroll` points past the end of the grid.
    void pulledPastEnd(double overscroll);
    // Opens the feed on the whole list at `row`.
    void openVideo(std::int64_t row);

    // A page that is not a 200, did not come or did not read adds nothing: the same page is asked
    // for next time.
    void detailVideosAnswered(ApiOutcome<HomeTalentDetailEntity> outcome) override;

private:
    void draw();

    HomeTalentDetailState state_;
};

} // namespace orvo
