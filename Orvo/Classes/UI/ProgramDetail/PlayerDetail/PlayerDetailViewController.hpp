#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/CustomView/PagingMenuView.hpp"
#include "Classes/CustomView/SliderCollectionView.hpp"
#include "Classes/UI/Explore/RectangleMedium/RectangleMediumViewController.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailProtocols.hpp"
#include "Classes/UI/ProgramDetail/Rate/RateProtocols.hpp"
#include "Core/Player/NPlayerViewControllerDelegate.hpp"
#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIScrollView.hpp"
#include "platform/uikit/UIStackView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class PlayerDetailPresenter;
class NPlayerViewController;

// The detail page with player of one episode, extra or clip: the item's title and description,
// the actions (rate, my list, share, download), the programme's lists as tabs and the related
// programmes.
class PlayerDetailViewController : public platform::UIViewController,
                                   public PlayerDetailViewProtocol,
                                   public NPlayerViewControllerDelegate,
                                   public RectangleMediumDelegate,
                                   public RateViewDelegate {
public:
    using TypeCell = RectangleMediumViewController::TypeCell;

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

    // The last answers of the programme's detail and of its related programmes.
    std::optional<ProgramDetailModel> programDetailModel;
    std::optional<RecommendationModel> relatedContentModel;

    // The embedded player, made with the page, and the container its view fills.
    std::shared_ptr<NPlayerViewController> FPlayerVC;
    std::shared_ptr<platform::UIView> playerView;
    std::shared_ptr<platform::NSLayoutConstraint> playerHeightView;
    // The kind of the item playing: episode until a link arrives.
    PlayerDetailKind playingType = PlayerDetailKind::episode;

    // The page below the player (made when the view loads): the item's title, the description row
    // and its panel, the action row, the tab container and the related programmes.
    std::shared_ptr<platform::UIScrollView> scrollView;
    std::shared_ptr<platform::UILabel> titlePlayer;
    std::shared_ptr<platform::UIStackView> descriptionView;
    std::shared_ptr<platform::UIImageView> imageDesc;
    std::shared_ptr<platform::UIView> descriptionOpenView;
    std::shared_ptr<platform::NSLayoutConstraint> descHeightOpenView;
    std::shared_ptr<platform::NSLayoutConstraint> viewConstraint;
    std::shared_ptr<platform::UILabel> descriptionLabel;
    std::shared_ptr<platform::UIStackView> ratedView, myListView, shareView, downloadView;
    std::shared_ptr<platform::UIImageView> imageRate, bookmarkImage;
    std::shared_ptr<platform::UIActivityIndicatorView> loadingIndicator;
    std::shared_ptr<platform::UIView> pagerTab;
    std::shared_ptr<platform::NSLayoutConstraint> pagerTabHeight;
    std::shared_ptr<PagingMenuView> pager;
    std::shared_ptr<SliderCollectionView> relatedProgramView;
    std::shared_ptr<platform::NSLayoutConstraint> relatedProgramViewHeight;

    // The tabs: how many of the three list answers have arrived, which are hidden, and the pages
    // built at the third (their kind words, titles and pages in parallel).
    int tabCount = 0;
    bool episodeTabIsHidden = false;
    bool extrasTabIsHidden = false;
    bool clipsTabIsHidden = false;
    std::vector<std::string> tabTitle;
    std::vector<std::string> pagerTabs;
    std::vector<std::shared_ptr<platform::UIViewController>> pagerPages;
    double tabPagerContentHeight = 0;
    double widhtScreen = 0;
    // True while the description panel animates: taps on the row are ignored meanwhile.
    bool animationRunning = false;

    // Empties the stored rating and my-list state, embeds the player, builds the page, then sends
    // the opening requests in order; an item opened with id 0 plays its page address instead
    // (http(s) only).
    void viewDidLoad() override;
    // Hides the pillar row, the tab bar and the navigation bar while the page shows.
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void fitScrollContent();

    void showEpisodeDetail(const LoadState<EpisodeDetailModel>& state) override;
    void showExtrasDetail(const LoadState<ExtrasDetailModel>& state) override;
    void showClipDetail(const LoadState<ClipDetailModel>& state) override;
    // Plays the link as on-demand content with the page's cluster name; the link's item becomes
    // the page's item and the next and previous buttons follow its place in its list.
    void showLink(PlayerDetailKind kind, const GetLinkModel& link) override;
    // Keeps the programme (a film has no episode tab) and probes its three lists for one item each.
    void showProgramInfo(const ProgramDetailModel& model) override;
    void showRelatedPrograms(const RecommendationModel& model) override;
    void showEpisodeList(const EpisodeModel& model) override;
    void showExtrasList(const ExtrasModel& model) override;
    void showClipList(const ClipModel& model) override;
    void setTabHidden(PlayerDetailKind kind) override;
    // Counts a list answer; the third builds the tab strip (at most once).
    void collectTab() override;
    void showRateStatus(const RateModel& model) override;
    void showRateResult(const RateModel& model) override;
    void refreshBookmarkImage() override;

    // The player's buttons.
    void playerDidTapBack() override;
    void playerDidTapFullscreen() override;
    void playerDidTapNext() override;
    void playerDidTapPrev() override;

    // The list pages' callbacks.
    void updateContentHeight(double height) override;
    // The measured height of the list in the tab shown (`reported` while it has none).
    double shownListHeight(double reported) const;
    void didSelectContent(std::optional<std::int64_t> id, int kind, const std::string& title,
                          const std::string& contentName, const std::string& imageUrl,
                          const std::string& pageUrl, TypeAnalytic typeAnalytic) override;
    void showLoginRequired() override;
    void didSelectSeason(std::int64_t season) override;
    void didReloadList(int kind) override;

    // The rate screen's word that the stored rating changed.
    void didChangeRate() override;

    // The actions of the page's rows.
    void expandView();
    void setRate();
    void shareUrl();
    void addBookmark();

    // Ends the current playback and asks for the item's link, then its detail (kind code 1
    // episode, 2 extras, 3 clip; any other does nothing).
    void playContent(std::int64_t itemId, int kindCode);
    void updateNextPrevButtons(TypeCell kind, std::optional<std::int64_t> itemId);
    void playNext();
    void playPrevious();
    void setRateImage(const std::string& status);
    void refreshRateImage();

private:
    void embedPlayer();
    void buildPage();
    void buildActionRow(platform::UIStackView& page);
    void buildDescription(platform::UIStackView& page);
    void buildTabs(platform::UIStackView& page);
    void buildRelated(platform::UIStackView& page);
    void requestOpeningContent();
    void buildPagingMenu();
    void applyRate(const RateModel& model);
    void openRateScreen();
    void sendFullscreenEvent();
    // Draws one state of a detail answer: the clip and extra details take the episode's steps.
    template <class Model> void showDetail(const LoadState<Model>& state);
    // The list page of a kind and the place of an item in it.
    struct ListPlace {
        std::vector<std::optional<std::int64_t>> ids;
        std::size_t index = 0;
    };
    std::optional<ListPlace> placeOf(TypeCell kind, std::optional<std::int64_t> itemId) const;
};

} // namespace orvo
