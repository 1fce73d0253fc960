/*
 * Fetches the link of a content item and passes the outcome to the player. load() picks a
 * presenter by content type and gives it this object to answer to; getLinkSuccess() then hands the
 * stream and its ad tag to the player, and showError() asks it for the error. The player is held
 * weakly, so an answer after its end is dropped.
 */
#include "Classes/UI/Player/NPlayer/NPlayerContentLink.hpp"

#include "Classes/UI/Player/ItemCatchUpTV/ItemCatchUpTVPresenter.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerContentHost.hpp"
#include "Classes/UI/Player/ProgramVideos/ClipPresenter.hpp"
#include "Classes/UI/Player/ProgramVideos/EpisodePresenter.hpp"
#include "Classes/UI/Player/ProgramVideos/ExtrasPresenter.hpp"

namespace orvo {

NPlayerContentLink::NPlayerContentLink(NPlayerContentHost* player) : player_(player) {}

NPlayerContentLink::~NPlayerContentLink() = default;

bool NPlayerContentLink::load(const std::string& contentType, std::int64_t item) {
    if (contentType == "episode") {
        // Stored before the request is made, so the presenter is owned here while it works.
        episodePresenter_ = std::make_shared<EpisodePresenter>(this);
        episodePresenter_->getEpisodeLink(item);
    } else if (contentType == "extra") {
        extrasPresenter_ = std::make_shared<ExtrasPresenter>(this);
        extrasPresenter_->getExtrasLink(item);
    } else if (contentType == "clip") {
        clipPresenter_ = std::make_shared<ClipPresenter>(this);
        clipPresenter_->getClipLink(item);
    } else if (contentType == "catchup") {
        catchUpTVPresenter_ = std::make_shared<ItemCatchUpTVPresenter>(this);
        catchUpTVPresenter_->getLink(item);
    } else {
        // An unknown type makes no presenter and requests nothing; the caller learns it from the
        // result.
        return false;
    }
    return true;
}

void NPlayerContentLink::getLinkSuccess(const GetLinkModel& link) {
    auto* player = player_.get();
    if (!player) {
        return;
    }
    if (link.data) {
        player->playContentUrl(link.data->url, link.data->vmap);
    } else {
        player->playContentUrl(std::nullopt, std::nullopt);
    }
}

void NPlayerContentLink::showError() {
    if (auto* player = player_.get()) {
        player->showContentError();
    }
}

} // namespace orvo
