#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailProtocols.hpp"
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

// The detail page with player of one episode, extra, clip or catch-up recording.
class PlayerDetailViewController : public platform::UIViewController, public PlayerDetailViewProtocol {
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

    // The item's title (where the embedded player shows it), its summary, and the indicator shown
    // while the detail loads. Made when the view loads.
    std::shared_ptr<platform::UILabel> titlePlayer;
    std::shared_ptr<platform::UILabel> descriptionLabel;
    std::shared_ptr<platform::UIActivityIndicatorView> loadingIndicator;

    // Asks for the item's detail by content type ("episode" so far).
    void viewDidLoad() override;

    void showEpisodeDetail(const LoadState<EpisodeDetailModel>& state) override;

private:
    void buildDetailViews();
};

} // namespace orvo
