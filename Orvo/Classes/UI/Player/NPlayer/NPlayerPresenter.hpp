#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerInput.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerProtocols.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerState.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace orvo {

class NPlayerRouter;

// The player's presenter: keeps NPlayerState (what the player was opened with, the kind and item
// playing, the session's link, the resume seek and the host's next/previous choice), decides what
// the page does with it, posts the watch position when a session ends, and asks for the ad
// durations when the player loads and applies them to the shared player settings.
class NPlayerPresenter
    : public ModulePresenter<NPlayerViewProtocol, NPlayerInteractorInputProtocol, NPlayerRouter>,
      public NPlayerInteractorOutputProtocol {
public:
    const NPlayerState& state() const { return state_; }

    // What the player is opened (by the factory) or embedded (by a host) with; the kind and item
    // playing start as these.
    void open(NPlayerInput input);
    // What the page does when its view loads.
    NPlayerStart startOnLoad() const;
    // The item the host plays next (its title is kept, not shown).
    void nameItem(std::optional<std::int64_t> id, std::optional<std::string> title);

    // A host's link replaces the session's; the host's next/previous choice starts again.
    void linkHanded(GetLinkModel link, std::optional<std::string> clusterName = std::nullopt);
    // A plain address: the host's next/previous choice starts again; the link stays. Either way a
    // link kept to play again is dropped: the host moved on.
    void addressHanded();
    // The handed link's asset loads as `kind`; then its item is set and the kind plays.
    void linkLoading(NPlayerType kind);
    void linkItemSet(NPlayerType kind);
    // The host stopped the player to play `kind` next.
    void stopped(NPlayerType kind);

    // The first start of an item (not a live kind) seeks once: to the watch position when it is
    // past 0:05, else to 0:05. None when done or not due.
    std::optional<std::int64_t> resumeSeek();
    // The session ended at `seconds`: its link's watch position is posted (an item with an id and
    // a content type; a time that is not finite as 0), the link goes and the next item seeks again.
    // `away`: the screen is away for a while, so the link is kept to play again from that position.
    void sessionEnded(double seconds, bool away = false);
    // Whether the session posts a watch position when it ends (its link has an id and a type).
    bool postsWatchPosition() const;
    // What a disappearance of the player's screen does to the session: a screen away for a while
    // keeps a session that posts nothing (a plain address, a link without id) paused, as if covered.
    NPlayerDisappearance sessionOnDisappear(NPlayerDisappearance disappearance) const;
    // The link kept to play again when the screen is back, taken once.
    std::optional<NPlayerResume> takeResume();

    // The host chose next and previous: kept for a kind that has them (the loading link's kind
    // while it loads); true when the controls show it now (no link loading).
    bool nextPrevChosen(bool showNext, bool showPrev);
    // The choice the controls apply when they are laid out for the kind playing.
    std::optional<std::pair<bool, bool>> controlsNextPrev() const;

    void fetchAdsDuration();

    // The banner delay becomes the first "reload" entry's duration in seconds (0 without one).
    // Only an answer of code 0 applies: an error answer leaves the delay as it was.
    void adsDurationFetched(const AdsDurationEntity& entity) override;

private:
    NPlayerState state_;
};

} // namespace orvo
