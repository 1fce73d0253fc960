#pragma once

#include "Classes/UI/LiveTV/NewLiveTV/ItemContentLiveTVCellDelegate.hpp"
#include "Classes/UI/LiveTV/NewLiveTV/NewLiveTVProtocols.hpp"
#include "Core/Player/NPlayerViewControllerDelegate.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UITableView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <string>
#include <vector>

namespace orvo {

class NPlayerViewController;

// The channel schedule page: an embedded player, four channel tabs, the schedule's days and the
// programmes of the day shown. A programme tap plays its recording; the row on air pauses and
// resumes the player.
class NewLiveTVViewController : public platform::UIViewController,
                                public NewLiveTVViewProtocol,
                                public NPlayerViewControllerDelegate,
                                public ItemContentLiveTVCellDelegate,
                                public platform::UICollectionViewDataSource,
                                public platform::UICollectionViewDelegateFlowLayout,
                                public platform::UITableViewDataSource,
                                public platform::UITableViewDelegate {
public:
    NewLiveTVViewController();

    // Set by the factory; the page draws from its state and never writes it.
    std::shared_ptr<NewLiveTVPresenterProtocol> presenter;

    // The embedded player and the programme list.
    const std::shared_ptr<NPlayerViewController>& player() const { return FPlayerVC_; }
    platform::UITableView& programmeTable() const { return *containerEpgTableView_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    // NewLiveTVViewProtocol (the first two run on the next turn of the main queue)
    void showSchedule(const NewLiveTVEntityModel& schedule, NewLiveTVChannelFlags channelFlags) override;
    void showError(const std::string& message) override;
    void playLink(bool live, const std::string& title, std::optional<std::int64_t> contentId,
                  const GetLinkModel& link) override;

    // NPlayerViewControllerDelegate
    void playerDidTapBack() override;
    void playerDidTapFullscreen() override;
    void playerDidTapNext() override {}
    void playerDidTapPrev() override {}

    // ItemContentLiveTVCellDelegate
    void shareProgramme(int row) override;
    void togglePlayPause(int row) override;

    void selectTab(int index);
    void selectDay(int index);
    void selectProgramme(int row);
    // Player tall in portrait, full height with the strips collapsed in landscape.
    void layoutForOrientation();
    // The share text of row `row` ("Live TV - " or "Catch Up TV - ", channel, title, link).
    std::string shareText(int row) const;

    // Collections
    int numberOfItems(platform::UICollectionView& collectionView, int section) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(platform::UICollectionView& collectionView,
                                                                platform::IndexPath indexPath) override;
    void didSelectItem(platform::UICollectionView& collectionView, platform::IndexPath indexPath) override;
    std::optional<platform::CGSize> sizeForItem(platform::UICollectionView& collectionView,
                                                platform::IndexPath indexPath) override;
    // Table
    int numberOfRows(platform::UITableView& table, int section) override;
    std::shared_ptr<platform::UITableViewCell> cellForRow(platform::UITableView& table,
                                                          platform::IndexPath indexPath) override;
    void didSelectRow(platform::UITableView& table, platform::IndexPath indexPath) override;

private:
    void setupView();
    void applySchedule();
    // The days of the schedule shown (none before one is loaded).
    const std::vector<NewLiveTVDatum>& days() const;
    void layoutAreas();
    // Scrolls the programme list so that `row` sits in its middle (as far as the list scrolls).
    void scrollRowToMiddle(int row);

    // The channel tabs' titles.
    const std::vector<std::string> dataTV_{"Orvo", "Kavi", "Pelo", "Varo"};
    std::shared_ptr<NPlayerViewController> FPlayerVC_;
    std::shared_ptr<platform::UIView> FPlayerView_;
    std::shared_ptr<platform::UICollectionView> containerTvCollectionView_;
    std::shared_ptr<platform::UICollectionView> containerDateCollectionView_;
    std::shared_ptr<platform::UITableView> containerEpgTableView_;
    double FPlayerViewHeight_ = 260;
    double containerTvHeight_ = 47;
    double containerDateHeight_ = 65;
    double widthScreen_ = 0;
};

} // namespace orvo
