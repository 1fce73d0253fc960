#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailProtocols.hpp"
#include "Core/Player/NPlayerViewControllerDelegate.hpp"
#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

class PlayerDetailPresenter;
class NPlayerViewController;

// The detail page with player of one episode, extra, clip or catch-up recording.
class PlayerDetailViewController : public platform::UIViewController,
                                   public PlayerDetailViewProtocol,
                                   public NPlayerViewControllerDelegate {
public:
    PlayerDetailViewController();

    std::shared_ptr<PlayerDetailPresenter> presenter;
    std::optional<std::int64_t> id;
    std::optional<std::string> titleString;
    std::optional<std::string> urlString;
    std::optional<std::string> contentType;
    std::optional<std::int64_t> programID;
    std::optional<TypeAnalytic> typeAnalytic;
    std::any assetData;
    std::optional<std::int64_t> tabSelected;
    std::optional<bool> isFromActionCLick;
    std::optional<std::string> clusterName;
    // The share text: the item's share link once its detail has loaded.
    std::optional<std::string> userShare;

    // The embedded player, made with the page, and the container its view fills.
    std::shared_ptr<NPlayerViewController> FPlayerVC;
    std::shared_ptr<platform::UIView> playerView;
    // The kind of the item playing: episode until a link arrives.
    PlayerDetailKind playingType = PlayerDetailKind::episode;

    // The item's title (the embedded player shows it too), its summary, and the indicator shown
    // while the detail loads. Made when the view loads.
    std::shared_ptr<platform::UILabel> titlePlayer;
    std::shared_ptr<platform::UILabel> descriptionLabel;
    std::shared_ptr<platform::UIActivityIndicatorView> loadingIndicator;

    // Embeds the player, then asks for the item's detail and its link by content type; an item
    // opened with id 0 plays its page address instead (http(s) only).
    void viewDidLoad() override;

    void showEpisodeDetail(const LoadState<EpisodeDetailModel>& state) override;
    void showExtrasDetail(const LoadState<ExtrasDetailModel>& state) override;
    void showClipDetail(const LoadState<ClipDetailModel>& state) override;
    // Plays the link as on-demand content with the page's cluster name; the link's item becomes
    // the page's item.
    void showLink(PlayerDetailKind kind, const GetLinkModel& link) override;

    // The player's buttons: back leaves the page (the player has ended its session).
    void playerDidTapBack() override;
    void playerDidTapFullscreen() override {}
    void playerDidTapNext() override {}
    void playerDidTapPrev() override {}

private:
    void buildDetailViews();
    void embedPlayer();
    void requestOpeningContent();
    // Draws one state of a detail answer: the clip and extra details take the episode's steps.
    template <class Model> void showDetail(const LoadState<Model>& state);
};

} // namespace orvo
