#pragma once

#include "Classes/UI/LiveTV/NewLiveTV/Model/NewLiveTVEntityModel.hpp"
#include "Core/Network/Models/GetLinkModel.hpp"
#include "platform/uikit/Object.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

class NewLiveTVInteractorOutputProtocol;

// Which of the four channel tabs is marked: true only at the channel's position.
using NewLiveTVChannelFlags = std::array<bool, 4>;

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

// What the page asks of the module.
class NewLiveTVPresenterProtocol {
public:
    virtual ~NewLiveTVPresenterProtocol() = default;

    // A tab name ("Orvo", "Kavi", "Pelo", "Varo"): its schedule, then its live stream.
    virtual void loadChannel(const std::string& tabName) = 0;
    // The recording of a programme the user tapped.
    virtual void getCatchUpLink(std::int64_t id, const std::string& title) = 0;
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

// The answers, on the main queue.
class NewLiveTVInteractorOutputProtocol {
public:
    virtual ~NewLiveTVInteractorOutputProtocol() = default;

    virtual void scheduleLoaded(const NewLiveTVEntityModel& schedule, NewLiveTVChannelFlags channelFlags) = 0;
    virtual void liveLinkSuccess(const GetLinkModel& link) = 0;
    virtual void catchUpLinkSuccess(const GetLinkModel& link, const std::string& title) = 0;
    // Any failure: the transport's description, "Internal Error", or the status's client text.
    virtual void requestFailed(const std::string& message) = 0;
};

} // namespace orvo
