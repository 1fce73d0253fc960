#pragma once

#include "Classes/UI/LiveTV/NewLiveTV/Model/NewLiveTVEntityModel.hpp"
#include "Classes/UI/LiveTV/NewLiveTV/NewLiveTVState.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/GetLinkModel.hpp"
#include "platform/uikit/Object.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

class NewLiveTVInteractorOutputProtocol;

// What the channel schedule page shows of the module's answers. The presenter holds it weakly.
class NewLiveTVViewProtocol : public virtual platform::Object {
public:
    virtual ~NewLiveTVViewProtocol() = default;

    // The schedule after the live-flag pass, and the channel tab to mark.
    virtual void showSchedule(const NewLiveTVEntityModel& schedule, NewLiveTVChannelFlags channelFlags) = 0;
    // A failed request: the text for the alert.
    virtual void showError(const std::string& message) = 0;
    // Plays the link in the embedded player: live or as a recording (whose title the player shows).
    virtual void playLink(bool live, const std::string& title, std::optional<std::int64_t> contentId,
                          const GetLinkModel& link) = 0;
};

// What the page asks of the module, and the state it draws from.
class NewLiveTVPresenterProtocol {
public:
    virtual ~NewLiveTVPresenterProtocol() = default;

    virtual const NewLiveTVState& state() const = 0;
    // A tab name ("Orvo", "Kavi", "Pelo", "Varo"): its schedule, then its live stream.
    virtual void loadChannel(const std::string& tabName) = 0;
    // The recording of a programme the user tapped.
    virtual void getCatchUpLink(std::int64_t id, const std::string& title) = 0;
    // The tab at `index` (0 to 3) is marked at once and its channel asked for; false outside.
    virtual bool selectTab(int index) = 0;
    // The day at `index` is the only one marked and its programmes are shown; false outside.
    virtual bool selectDay(int index) = 0;
    // The row tapped takes the playing mark and its recording is asked for; false outside.
    virtual bool selectProgramme(int row) = 0;
    // The play/pause control of `row`: only the row marked as playing toggles the player; the
    // player's new state, or none.
    virtual std::optional<bool> togglePlaying(int row) = 0;
};

// The requests; the interactor holds the presenter weakly.
class NewLiveTVInteractorInputProtocol {
public:
    virtual ~NewLiveTVInteractorInputProtocol() = default;

    std::weak_ptr<NewLiveTVInteractorOutputProtocol> output;

    // GET v2 /epg?channel=code with "appierid", for channel number 1 to 4.
    virtual void getSchedule(int channel) = 0;
    // GET v1 /live-event/{channel}/url with "appierid".
    virtual void getLiveLink(int channel) = 0;
    // GET v1 /epg/{id} with "appierid".
    virtual void getCatchUpLink(std::int64_t id, const std::string& title) = 0;
};

// The answers, on the main queue; the presenter judges each.
class NewLiveTVInteractorOutputProtocol {
public:
    virtual ~NewLiveTVInteractorOutputProtocol() = default;

    // The schedule asked for with the tab `channelFlags` marks.
    virtual void scheduleAnswered(NewLiveTVChannelFlags channelFlags,
                                  ApiOutcome<NewLiveTVEntityModel> outcome) = 0;
    virtual void liveLinkAnswered(ApiOutcome<GetLinkModel> outcome) = 0;
    virtual void catchUpLinkAnswered(const std::string& title, ApiOutcome<GetLinkModel> outcome) = 0;
};

} // namespace orvo
