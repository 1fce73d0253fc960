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

    std::shared_ptr<NewLiveTVPresenterProtocol> presenter;

    std::shared_ptr<platform::UIView> FPlayerView;
    std::shared_ptr<platform::UICollectionView> containerTvCollectionView;
    std::shared_ptr<platform::UICollectionView> containerDateCollectionView;
    std::shared_ptr<platform::UITableView> containerEpgTableView;
    double FPlayerViewHeight = 260;
    double containerTvHeight = 47;
    double containerDateHeight = 65;

    std::vector<std::string> dataTV{"Orvo", "Kavi", "Pelo", "Varo"};
    std::vector<bool> isActiveBorderTV{true, false, false, false};
    std::string firstChannel = "Orvo";
    std::vector<NewLiveTVDatum> dateData;
    std::vector<bool> activeDates;
    std::vector<NewLiveTVEpg> epgData;
    std::vector<NewLiveTVEpg> tempEpgData;
    std::shared_ptr<NPlayerViewController> FPlayerVC;
    double widthScreen = 0;
    bool isPlayPlayer = true;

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
    void applySchedule(const NewLiveTVEntityModel& schedule, NewLiveTVChannelFlags channelFlags);
    void layoutAreas();
    // Scrolls the programme list so that `row` sits in its middle (as far as the list scrolls).
    void scrollRowToMiddle(int row);
};

} // namespace orvo
