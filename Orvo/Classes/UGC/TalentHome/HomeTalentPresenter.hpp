#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentHome/HomeTalentProtocols.hpp"
#include "Classes/UGC/TalentHome/HomeTalentState.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

namespace orvo {

class HomeTalentRouter;

// Owns what the short-video home shows: asks for the competition tabs, then the selected tab's
// sections page by page, judges each answer and opens what the user taps. Holds the home weakly.
class HomeTalentPresenter
    : public ModulePresenter<HomeTalentViewProtocol, HomeTalentInteractorInputProtocol, HomeTalentRouter>,
      public HomeTalentInteractorOutputProtocol {
public:
    // A pull this many points past the grid's end asks for the next page.
    static constexpr double kLoadMorePull = 32;

    const HomeTalentState& state() const { return state_; }

    // The tabs (page 1, length 0).
    void viewLoaded();
    // Pull to refresh: the tabs again (page 1, length 10), keeping the selected one; the sections
    // shown go.
    void refreshPulled();
    // The tabs received: a remembered tab that is gone falls back to the first; the selected
    // tab's first page of sections is asked for.
    void applyCompetitions();
    // A tab tapped: its first page of sections.
    void tabSelected(std::int64_t index);
    // The user let go `overscroll` points past the end of the grid.
    void pulledPastEnd(double overscroll);
    // A tap on the video at `row` of `section` opens the feed on that section's videos.
    void videoTapped(std::size_t section, std::size_t row);
    // A tap on the header of `section` opens its whole list.
    void sectionTapped(std::size_t section);
    // Leaves the section.
    void closeTapped();

    void homeAnswered(ApiOutcome<HomeTalentEntity> outcome) override;
    // A page asked for a tab no longer shown is dropped; a page that is not a 200 adds nothing; an
    // empty one shows the empty view.
    void homeCompetitionAnswered(std::uint64_t generation,
                                 ApiOutcome<HomeTalentDescriptionEntity> outcome) override;

private:
    void requestSections();
    void startTab(std::int64_t index);
    void stopIndicators();
    // A client or status failure shows the empty view and its text; an undecodable answer only
    // stops the indicators.
    void failed(const ApiFailure& failure);
    void drawSections();

    HomeTalentState state_;
};

} // namespace orvo
