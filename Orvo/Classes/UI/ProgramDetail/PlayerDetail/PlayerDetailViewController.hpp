#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/CustomView/PagingMenuView.hpp"
#include "Classes/UI/Explore/RectangleMedium/RectangleMediumViewController.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailNib.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailProtocols.hpp"
#include "Classes/UI/ProgramDetail/Rate/RateProtocols.hpp"
#include "Core/Player/NPlayerViewControllerDelegate.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstddef>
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
// programmes. It draws what its presenter decides; its views come from its interface file.
class PlayerDetailViewController : public platform::UIViewController,
                                   public PlayerDetailViewProtocol,
                                   public NPlayerViewControllerDelegate,
                                   public RectangleMediumDelegate,
                                   public RateViewDelegate {
public:
    using TypeCell = RectangleMediumViewController::TypeCell;

    PlayerDetailViewController();

    std::shared_ptr<PlayerDetailPresenter> presenter;
    // The embedded player, made with the page.
    const std::shared_ptr<NPlayerViewController> FPlayerVC;

    // The interface file hands over the page's views once they are built.
    void connect(PlayerDetailOutlets outlets);
    const PlayerDetailOutlets& outlets() const { return outlets_; }
    // The tab strip, once built: its titles and pages in parallel (a lone tab has an empty
    // companion), and the menu that shows them.
    const std::vector<std::string>& pagerTabs() const { return pagerTabs_; }
    const std::vector<std::shared_ptr<platform::UIViewController>>& pagerPages() const { return pagerPages_; }
    PagingMenuView* pager() const { return pager_.get(); }
    // True while the description panel animates: taps on the row are ignored meanwhile.
    bool isAnimatingDescription() const { return animationRunning_; }

    // Embeds the player and lets the presenter send the opening requests.
    void viewDidLoad() override;
    // Hides the pillar row, the tab bar and the navigation bar while the page shows.
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

    void drawDetail(const LoadState<PlayerItemDetail>& detail) override;
    // Plays the link as on-demand content with the page's cluster name; the next and previous
    // buttons follow the item's place in its list.
    void playLink(PlayerDetailKind kind, const GetLinkModel& link) override;
    void playAddress(const std::string& address) override;
    void drawRelated(const RecommendationModel& related) override;
    void drawTabs(const std::vector<PlayerDetailKind>& kinds, std::size_t selected) override;
    void drawRating(const std::string& status) override;
    void drawBookmark(bool inList) override;
    void showSignInRequired() override;

    // The player's buttons.
    void playerDidTapBack() override;
    void playerDidTapFullscreen() override;
    void playerDidTapNext() override;
    void playerDidTapPrev() override;

    // The list pages' callbacks.
    void updateContentHeight(double height) override;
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

private:
    // The list page of a kind and the place of an item in it.
    struct ListPlace {
        std::vector<std::optional<std::int64_t>> ids;
        std::size_t index = 0;
    };

    void embedPlayer();
    void fitScrollContent();
    void buildPagingMenu(std::size_t selected);
    // The measured height of the list in the tab shown (`reported` while it has none).
    double shownListHeight(double reported) const;
    // Ends the current playback and asks for another item (kind code 1 episode, 2 extras, 3 clip;
    // any other does nothing).
    void playContent(std::int64_t itemId, int kindCode);
    void updateNextPrevButtons(TypeCell kind, std::optional<std::int64_t> itemId);
    void playNeighbour(int step);
    std::optional<ListPlace> placeOf(TypeCell kind, std::optional<std::int64_t> itemId) const;

    PlayerDetailOutlets outlets_;
    std::shared_ptr<PagingMenuView> pager_;
    std::vector<std::string> pagerTabs_;
    std::vector<std::shared_ptr<platform::UIViewController>> pagerPages_;
    double tabPagerContentHeight_ = 0;
    double screenWidth_ = 0;
    bool animationRunning_ = false;
};

} // namespace orvo
