#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/LiveTV/NewLiveTV/Model/NewLiveTVEntity.hpp"
#include "Classes/UI/LiveTV/NewLiveTV/NewLiveTVProtocols.hpp"
#include "Classes/UI/LiveTV/NewLiveTV/NewLiveTVState.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

class NewLiveTVRouter;

// Turns the page's tab names into channel numbers and the interactor's answers into what the page
// shows. Holds the page weakly; owns interactor and router.
class NewLiveTVPresenter
    : public ModulePresenter<NewLiveTVViewProtocol, NewLiveTVInteractorInputProtocol, NewLiveTVRouter>,
      public NewLiveTVPresenterProtocol,
      public NewLiveTVInteractorOutputProtocol {
public:
    // Never filled; kept as the module's record of the answer.
    NewLiveTVEntity entity;

    // A name outside the four tabs asks for nothing.
    void loadChannel(const std::string& tabName) override;
    void getCatchUpLink(std::int64_t id, const std::string& title) override;

    const NewLiveTVState& state() const override { return state_; }
    bool selectTab(int index) override;
    bool selectDay(int index) override;
    bool selectProgramme(int row) override;
    std::optional<bool> togglePlaying(int row) override;

    // A decoded schedule whose meta block is not null, or whose status code is not 0, is a failure
    // ("Internal Error" or its client text); an accepted one goes through the live-flag pass and is
    // shown with its tab, its active days marked and the (last) active day's programmes.
    void scheduleAnswered(NewLiveTVChannelFlags channelFlags,
                          ApiOutcome<NewLiveTVEntityModel> outcome) override;
    // Plays the channel live: the player's id is the link's content id (absent stays absent). A
    // link without data, or an answer without a status block, is not played and says nothing.
    void liveLinkAnswered(ApiOutcome<GetLinkModel> outcome) override;
    // Plays the recording with its title; the content id is 0 when the link carries none. An
    // answer without a status block shows an empty error.
    void catchUpLinkAnswered(const std::string& title, ApiOutcome<GetLinkModel> outcome) override;

private:
    // The link of an answer that may be played, after any failure has been shown; `missingStatus`
    // is the text of an answer without a status block (none: it is dropped silently).
    const GetLinkModel* playable(const ApiOutcome<GetLinkModel>& outcome,
                                 const std::optional<std::string>& missingStatus);
    void showError(const std::string& message);
    void showDay(const NewLiveTVDatum& day);

    NewLiveTVState state_;
};

} // namespace orvo
