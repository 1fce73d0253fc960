#pragma once

#include "Classes/UI/Home/HomeNew/HomeNewProtocols.hpp"
#include "Classes/UI/Home/Lineup/HomeNewOPlusSectionControllerDelegate.hpp"
#include "Classes/UI/Home/Lineup/HomeNewSectionControllerDelegate.hpp"
#include "kits/listdiff/ListAdapter.hpp"
#include "kits/listdiff/ListAdapterDataSource.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

class HeaderViewCellInteractor;

class HomeNewPresenter;

// Posted with user info "channel" (text) to open that channel on the live-TV tab.
inline constexpr const char* kGoToLiveTV = "GoToLiveTV";

// The home page (also a category's page): one vertical list of sections, one per lineup, each
// filled by its own section module.
class HomeNewViewController : public platform::UIViewController,
                              public HomeNewViewProtocol,
                              public HomeNewSectionControllerDelegate,
                              public HomeNewOPlusSectionControllerDelegate,
                              public kits::listdiff::ListAdapterDataSource,
                              public platform::UICollectionViewDelegate {
public:
    HomeNewViewController();
    ~HomeNewViewController() override;

    std::shared_ptr<HomeNewPresenter> presenter;

    void viewDidLoad() override;
    // The home page is shown with the pill bar of the pillar container above it; its banner ad is
    // asked for again.
    void viewWillAppear(bool animated) override;
    // The list's last section stays above the tab bar that covers the page's foot.
    void viewDidLayoutSubviews() override;
    // "GoToLiveTV": stores the channel under "selectedChannel" and selects the live-TV tab.
    void goToLiveTV(const platform::Notification& notification);

    platform::UICollectionView* collectionView() const { return collectionView_.get(); }
    kits::listdiff::ListAdapter& adapter() { return *adapter_; }

    // HomeNewViewProtocol
    void updateList() override;
    void showLineupsFailure(const std::string& message) override;

    // HomeNewSectionControllerDelegate
    void showPopUpMessage(const std::string& message) override;
    void showSectionToast(const std::string& message) override;
    // The web pages a tap opens ask the pillar container to sign in or register.
    void openLineupItem(const LandscapeLargeCollectionCellEntity& item) override;
    void removeEmptySection(const kits::listdiff::ListDiffable& section) override;
    // On the navigation controller of the home router's view controller.
    void pushScreen(std::shared_ptr<platform::UIViewController> screen, bool animated) override;
    void openWebLink(const std::string& link, std::int64_t mandatoryLogin,
                     const std::string& displayType) override;
    void pushNavigationWithType(ContentTapItem item) override;

    // HomeNewOPlusSectionControllerDelegate: the live-TV sheet, over the home page.
    void showLiveTVModal(const LiveTypeData& item, const std::optional<graphql::MetaData>& meta) override;

    // ListAdapterDataSource: the presenter's sections, each with the module of its entity's class.
    kits::listdiff::ListDiffableList objects(kits::listdiff::ListAdapter& adapter) override;
    kits::listdiff::ListSectionControllerPtr
    sectionControllerFor(kits::listdiff::ListAdapter& adapter,
                         const kits::listdiff::ListDiffablePtr& object) override;
    // The last section coming on screen asks for the next page of lineups.
    void willDisplayCell(platform::UICollectionView& collectionView, platform::UICollectionViewCell& cell,
                         platform::IndexPath indexPath) override;

private:
    void fitListBetweenBars();
    void refreshScheduleCache();
    // A category's page, as its presenter was opened.
    bool isSubCategory() const;

    platform::ObserverToken goToLiveTVObserver_;
    // Keeps the live-TV schedule cache on today's day (the header's schedule).
    std::unique_ptr<HeaderViewCellInteractor> scheduleCache_;
    std::shared_ptr<platform::UICollectionView> collectionView_;
    std::shared_ptr<kits::listdiff::ListAdapter> adapter_;
};

} // namespace orvo
