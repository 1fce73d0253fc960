#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/LiveTV/NewLiveTV/Model/NewLiveTVEntity.hpp"
#include "Classes/UI/LiveTV/NewLiveTV/NewLiveTVProtocols.hpp"

#include <cstdint>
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

    void scheduleLoaded(const NewLiveTVEntityModel& schedule, NewLiveTVChannelFlags channelFlags) override;
    // Plays the channel live: the player's id is the link's content id (absent stays absent). A
    // link without data is not played.
    void liveLinkSuccess(const GetLinkModel& link) override;
    // Plays the recording with its title; the content id is 0 when the link carries none.
    void catchUpLinkSuccess(const GetLinkModel& link, const std::string& title) override;
    void requestFailed(const std::string& message) override;
};

} // namespace orvo
