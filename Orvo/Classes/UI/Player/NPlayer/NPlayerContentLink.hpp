#pragma once

#include "Classes/UI/Player/ItemCatchUpTV/ItemCatchUpTVView.hpp"
#include "Classes/UI/Player/ProgramVideos/ClipView.hpp"
#include "Classes/UI/Player/ProgramVideos/EpisodeView.hpp"
#include "Classes/UI/Player/ProgramVideos/ExtrasView.hpp"
#include "Core/Network/Models/GetLinkModel.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace orvo {

class ClipPresenter;
class EpisodePresenter;
class ExtrasPresenter;
class ItemCatchUpTVPresenter;
class NPlayerContentHost;

// The content-mode part of the player: a player opened on an item of its own (a deep link, a live
// screen) fetches that item's link by its content type through the episode, extra, clip or
// catch-up presenter, then hands the stream to the player, or shows the error of a refused one.
class NPlayerContentLink : public ItemCatchUpTVView, public EpisodeView, public ExtrasView, public ClipView {
public:
    explicit NPlayerContentLink(NPlayerContentHost* player);
    ~NPlayerContentLink() override;

    // Asks for the link of `item` by its content type ("episode", "extra", "clip" or "catchup",
    // compared exactly); false for any other type, whose player waits for its host.
    bool load(const std::string& contentType, std::int64_t item);

    // An episode, extra or clip link plays with its ad tag; one refused shows the error.
    void showEpisodeLink(const GetLinkModel& link) override { getLinkSuccess(link); }
    void showExtrasLink(const GetLinkModel& link) override { getLinkSuccess(link); }
    void showClipLink(const GetLinkModel& link) override { getLinkSuccess(link); }
    void showEpisodeEmpty() override { showError(); }
    void showExtrasEmpty() override { showError(); }
    void showClipEmpty() override { showError(); }
    void getLinkSuccess(const GetLinkModel& link) override;
    // A refused catch-up link, a failed request and the other answers leave the player empty.
    void getLinkFailure(std::int64_t, const std::string&) override {}
    void showMessage(const std::string&) override {}
    void showFailure(const std::string&) override {}
    // Lists, searches and loading steps are not the player's.
    void showEpisode(const EpisodeModel&) override {}
    void showExtras(const ExtrasModel&) override {}
    void showClip(const ClipModel&) override {}
    void showSearchEpisode(const EpisodeModel&, std::int64_t) override {}
    void showSearchExtras(const ExtrasModel&, std::int64_t) override {}
    void showSearchClip(const ClipModel&, std::int64_t) override {}
    void startLoading() override {}
    void finishLoading() override {}
    void showSignInRequired() override {}

private:
    void showError();

    platform::WeakRef<NPlayerContentHost> player_;
    // The presenter of the item's content type, kept while the player lives.
    std::shared_ptr<EpisodePresenter> episodePresenter_;
    std::shared_ptr<ExtrasPresenter> extrasPresenter_;
    std::shared_ptr<ClipPresenter> clipPresenter_;
    std::shared_ptr<ItemCatchUpTVPresenter> catchUpTVPresenter_;
};

} // namespace orvo
