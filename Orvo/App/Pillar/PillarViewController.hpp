#pragma once

#include "App/Pillar/PillarType.hpp"
#include "App/Upload/UploadHost.hpp"
#include "Classes/UGC/UploadStatus/UploadStatusVideo.hpp"
#include "Classes/UI/Account/LoginNew/CallBackLoginNewDelegate.hpp"
#include "Classes/UI/WebView/SmartWKWebViewControllerDelegate.hpp"
#include "Core/Network/Models/VideoTalentEntityModel.hpp"
#include "Extension/ScreenSizeUtil.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "ScreenKit/Base/ContainerNotifications.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class PillarPresenter;
class ProgressBarView;
class TabBarViewController;
class TrendingWebViewController;
class FennoWebViewController;
class TabBarTalentViewController;

// The root container that every screen lives in: a search row and a row of five pills over a
// content area holding the active pillar's screen. Made once by ModuleBuilder::createPillarModule
// and kept by the application object (its `pillarVc`) at the root of the window's navigation
// controller.
//
// For scripts and tests: the pills are labelled "Video+", "News+", "Radio+", "ZAP", "Games+"
// (identifiers "pill.video", "pill.news", "pill.radio", "pill.ugc", "pill.games"); the search
// button has the identifier "pillar.search". The video pillar is TabBarViewController, whose tabs
// are titled "Home", "Live Event", "Live TV", "ROZUDU", "Account".
class PillarViewController : public BaseViewController,
                             public platform::UICollectionViewDataSource,
                             public platform::UICollectionViewDelegateFlowLayout,
                             public SmartWKWebViewControllerDelegate,
                             public CallBackLoginNewDelegate,
                             public UploadHost,
                             public ScreenChrome {
public:
    PillarViewController();
    ~PillarViewController() override;

    // Outlets, connected by the interface file.
    platform::WeakRef<platform::UIView> mainView;
    platform::WeakRef<platform::UIView> pillarView;
    platform::WeakRef<platform::UIView> searchRowView;
    platform::WeakRef<platform::UIButton> searchButton;
    platform::WeakRef<platform::UILabel> searchLabel;
    platform::WeakRef<platform::UIView> pillRowView;
    platform::WeakRef<platform::UICollectionView> pillColView;
    std::shared_ptr<platform::NSLayoutConstraint> mainViewTopConstraint;
    platform::WeakRef<ProgressBarView> progressUploadView;

    // Top offset of the content area while the pill bar shows.
    double mainViewTopConstraintConstant = 71;
    // The address handed in by doLoginWithFirstUrl.
    std::string wkwebviewURL;
    std::shared_ptr<PillarPresenter> presenter;

    // Upload host state (the upload itself is driven by the upload host).
    std::weak_ptr<platform::Timer> timer;
    std::int64_t videoID = 0;
    VideoTalentEntityModel listVideoObject;
    std::optional<UploadStatusVideo> statusVideo;
    bool isPlaying = false;
    // A published upload not yet opened: the content area moves down by the upload bar.
    bool uploadShown() const;

    // Index of the selected pill. Setting it selects that pill (centred) without switching.
    int selectedCollection() const { return selectedCollection_; }
    void setSelectedCollection(int index);
    // Setting it switches to that pillar.
    PillarType selectedPillarGames() const { return selectedPillarGames_; }
    void setSelectedPillarGames(PillarType type);
    // The pillar whose screen is shown.
    PillarType activePillar() const { return activePillar_; }

    // Hides or shows the pill bar and moves the content area (also when the value is unchanged).
    bool isPillarHidden() const override { return isPillarHidden_; }
    void setPillarHidden(bool hidden) override;
    // Set by the short-video screens; the container does not read it.
    bool isTabBarTalentHidden = false;

    // The pillars' screens, made on first use and kept.
    const std::shared_ptr<TabBarViewController>& videoVc();
    const std::shared_ptr<TrendingWebViewController>& newsVc();
    const std::shared_ptr<FennoWebViewController>& radioVc();
    const std::shared_ptr<TabBarTalentViewController>& ugcVc();

    // Shows `type`'s screen; games opens the games page outside the app and keeps the pillar.
    void selectPillar(PillarType type);
    void searchButtonTapped();
    void didChangePilarToNews(const platform::Notification& notification);
    // The content area's offset for the upload bar (run by the upload host).
    void adjustTopForUploadBar();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // Upload bar (the container is an upload host while it is on screen). The bar's button has
    // the identifier "upload.action".
    void showUploadBar(const UploadBar& bar) override;
    void openUploadedVideo(std::int64_t videoID) override;
    void uploadButtonTapped();

    // Pills.
    int numberOfItems(platform::UICollectionView& collectionView, int section) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(platform::UICollectionView& collectionView,
                                                                platform::IndexPath indexPath) override;
    void didSelectItem(platform::UICollectionView& collectionView, platform::IndexPath indexPath) override;
    // A pill's size on a screen of the given width class: 60, 60, 68 or 70 points wide, 21 high.
    static platform::CGSize pillSize(ScreenWidthClass widthClass);
    std::optional<platform::CGSize> sizeForItem(platform::UICollectionView& collectionView,
                                                platform::IndexPath indexPath) override;

    // In-app browser requests.
    void doRegister() override;
    void doLoginWithFirstUrl(const std::string& url) override;

private:
    void setupView();
    void selectPill(int index, unsigned scrollPosition);
    std::shared_ptr<platform::UIViewController> childFor(PillarType type);

    int selectedCollection_ = 0;
    PillarType selectedPillarGames_ = PillarType::games;
    PillarType activePillar_ = PillarType::video;
    bool isPillarHidden_ = false;
    std::shared_ptr<TabBarViewController> videoVc_;
    std::shared_ptr<TrendingWebViewController> newsVc_;
    std::shared_ptr<FennoWebViewController> radioVc_;
    std::shared_ptr<TabBarTalentViewController> ugcVc_;
    std::vector<platform::ObserverToken> observers_;
    platform::WeakRef<platform::UIButton> uploadButton_;
    UploadBarAction uploadAction_ = UploadBarAction::none;
};

} // namespace orvo
