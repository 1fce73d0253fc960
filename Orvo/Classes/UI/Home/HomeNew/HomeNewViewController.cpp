/*
 * Shows one scrolling list of home sections. The presenter owns the section entities, this
 * controller hands them to a list adapter as its data source, and makeHomeSectionController turns
 * an entity into the section module that draws it, with this controller as the module's delegate.
 * Changes in the presenter come back through updateList, while cells coming on screen report their
 * section index to the presenter. Taps inside sections arrive at the delegate methods and mostly
 * leave through the presenter's router. The presenter has to be set before the view loads, because
 * viewDidLoad is where it gets started.
 */
#include "Classes/UI/Home/HomeNew/HomeNewViewController.hpp"

#include "App/Routing/OpenLineupContent.hpp"
#include "App/Routing/OpenLineupWebLink.hpp"
#include "App/Routing/RunningContainer.hpp"
#include "App/Routing/ShowLiveTVModal.hpp"
#include "Classes/UI/Home/Header/HeaderViewCellInteractor.hpp"
#include "Classes/UI/Home/HomeNew/CommonHelper.hpp"
#include "Classes/UI/Home/HomeNew/HomeNewPresenter.hpp"
#include "Classes/UI/Home/HomeNew/HomeNewRouter.hpp"
#include "Classes/UI/Home/HomeNew/HomeSectionBuilders.hpp"
#include "Core/Storage/ApplicationContainerOwner.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "ScreenKit/Base/TitledScreenNib.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "ScreenKit/Helpers/TabBarEdge.hpp"
#include "kits/listdiff/ListAdapterUpdater.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UITabBarController.hpp"

#include <algorithm>
#include <iostream>
#include <memory>
#include <utility>

namespace orvo {

HomeNewViewController::HomeNewViewController() : platform::UIViewController("HomeNewViewController") {
    registerTitledScreenNib(nibName(), "Home");
}

void HomeNewViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    // The observer's callback outlives this call, so it holds the page weakly: the subscription
    // does not keep the page alive, and a notification that finds the page gone does nothing.
    platform::WeakRef<HomeNewViewController> self(this);
    goToLiveTVObserver_ = platform::NotificationCenter::defaultCenter().addObserver(
        kGoToLiveTV, [self](const platform::Notification& note) {
            if (self) {
                self->goToLiveTV(note);
            }
        });
    // Done before the adapter is connected, so that the cells' interface files are known by the
    // time a section asks for its first cell.
    registerHomeSectionNibs();
    view()->setBackgroundColor(platform::UIColor::rgb255(0x1E, 0x1E, 0x1E));
    collectionView_ = std::make_shared<platform::UICollectionView>(
        view()->bounds(), std::make_shared<platform::UICollectionViewFlowLayout>());
    collectionView_->setBackgroundColor(platform::UIColor::rgb255(0x1E, 0x1E, 0x1E));
    collectionView_->setAccessibilityIdentifier("home.list");
    view()->addSubview(collectionView_);
    adapter_ = std::make_shared<kits::listdiff::ListAdapter>(
        std::make_shared<kits::listdiff::ListAdapterUpdater>(), this);
    adapter_->setDataSource(this);
    adapter_->collectionViewDelegate = this;
    adapter_->setCollectionView(collectionView_.get());
    // Comes last so that the list and its adapter are in place for whatever the presenter reports
    // while it starts.
    if (presenter) {
        presenter->viewDidLoad();
    }
}

// Defined here and not in the header, because scheduleCache_ is a unique_ptr to a class the header
// only declares; destroying it needs the full class, which this source file includes.
HomeNewViewController::~HomeNewViewController() = default;

// Without a presenter the answer is false, so the page then behaves as the home page.
bool HomeNewViewController::isSubCategory() const {
    return presenter && presenter->state().input.isSubCategory;
}

// The header's schedule: once the page shows its first sections, today's schedules of the four
// channels are cached for live TV.
void HomeNewViewController::refreshScheduleCache() {
    // Called for each cell that comes on screen, so a filled scheduleCache_ also serves as the
    // mark that the refresh has been started. Category pages never start it.
    if (scheduleCache_ || isSubCategory()) {
        return;
    }
    // With no container owner scheduleCache_ stays empty, and the next cell to be shown tries
    // again.
    if (auto owner = applicationContainerOwner()) {
        scheduleCache_ = std::make_unique<HeaderViewCellInteractor>(std::move(owner));
        scheduleCache_->refreshToday();
    }
}

void HomeNewViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(false);
    }
    // The pillar container's search and pills stand above the home page; a category page keeps
    // its bar with the back button.
    if (auto* navigation = navigationController(); navigation && !isSubCategory()) {
        navigation->setNavigationBarHidden(true, animated);
    }
    CommonHelper::shared().loadHomeMiddleBanner(*this, this);
}

void HomeNewViewController::viewDidLayoutSubviews() {
    UIViewController::viewDidLayoutSubviews();
    // Until viewDidLoad has made the list there is nothing to fit.
    if (!collectionView_) {
        return;
    }
    fitListBetweenBars();
}

// The list lies between the top of the safe area (the status bar, when the page starts under it in
// a window of its own) and the tab bar, as a list does on the phone beside opaque bars: what
// scrolls past either edge is cut there, never drawn under a bar that takes the taps on it.
void HomeNewViewController::fitListBetweenBars() {
    const platform::CGRect bounds = view()->bounds();
    const double top = view()->safeAreaInsets().top;
    const double bottom = bottomAboveTabBar(*this);
    // Here bottom is a y position in the view, not an inset: with top 47 and bottom 761 the list
    // is 714 points high. Should bottom lie above top, the height is held at 0 instead of going
    // negative.
    collectionView_->setFrame({0, top, bounds.size.width, std::max(0.0, bottom - top)});
}

void HomeNewViewController::goToLiveTV(const platform::Notification& notification) {
    if (notification.userInfo) {
        // The channel is stored before the tab changes, so the live-TV tab can find it when it
        // comes up. A notification without a channel keeps the stored one and still changes the
        // tab.
        if (auto channel = notification.userInfo->string("channel")) {
            Defaults::set(DefaultsKeys::selectedChannel, *channel);
        }
    }
    if (auto* tabs = tabBarController()) {
        // Tabs count from 0, so this is the third one.
        tabs->setSelectedIndex(2);
    }
}

void HomeNewViewController::updateList() {
    std::cout << "updateList called\n";
    platform::WeakRef<HomeNewViewController> self(this);
    // The update is queued on the main run loop, so it runs after the caller has finished and the
    // adapter reads the sections as they are by then. Both the page and its adapter are checked
    // again, since the page may be gone when the turn comes.
    platform::RunLoop::main().async([self] {
        if (self && self->adapter_) {
            self->adapter_->performUpdates(true);
        }
    });
}

void HomeNewViewController::showLineupsFailure(const std::string& message) {
    showToast(*this, message);
}

void HomeNewViewController::showPopUpMessage(const std::string& message) {
    showCustomDialog(*this, message);
}

void HomeNewViewController::showSectionToast(const std::string& message) {
    showToast(*this, message);
}

void HomeNewViewController::openLineupItem(const LandscapeLargeCollectionCellEntity& item) {
    // The router is dereferenced below, so a tap without a presenter or router is dropped.
    if (!presenter || !presenter->router) {
        return;
    }
    openLineupContent(item, containerBrowserDelegate(), isSubCategory(), *presenter->router);
}

void HomeNewViewController::showLiveTVModal(const LiveTypeData& item,
                                            const std::optional<graphql::MetaData>& meta) {
    // The namespace has to be spelled out: inside the class the plain name finds this method and
    // hides the free function.
    orvo::showLiveTVModal(*this, item, meta);
}

void HomeNewViewController::removeEmptySection(const kits::listdiff::ListDiffable& section) {
    if (presenter) {
        presenter->removeEmptySection(section);
    }
}

void HomeNewViewController::pushScreen(std::shared_ptr<platform::UIViewController> screen, bool animated) {
    // Either link of the chain may be absent, and the router's reference may be empty; home is
    // then null and the screen is dropped without being pushed.
    auto* home = presenter && presenter->router ? presenter->router->viewController.get() : nullptr;
    if (home != nullptr && home->navigationController() != nullptr) {
        home->navigationController()->pushViewController(std::move(screen), animated);
    }
}

void HomeNewViewController::openWebLink(const std::string& link, std::int64_t mandatoryLogin,
                                        const std::string& displayType) {
    auto* home = presenter && presenter->router ? presenter->router->viewController.get() : nullptr;
    if (home == nullptr) {
        return;
    }
    // Only the value 1 demands a login; 0, 2 or any other number passes false.
    openLineupWebLink(link, mandatoryLogin == 1, displayType, containerBrowserDelegate(), *home);
}

void HomeNewViewController::pushNavigationWithType(ContentTapItem item) {
    if (presenter && presenter->router) {
        presenter->router->pushNavigationWithType(std::move(item));
    }
}

kits::listdiff::ListDiffableList HomeNewViewController::objects(kits::listdiff::ListAdapter&) {
    // A section's position in this list is the index that willDisplayCell later hands to the
    // presenter.
    return presenter ? presenter->state().sections : kits::listdiff::ListDiffableList{};
}

kits::listdiff::ListSectionControllerPtr
HomeNewViewController::sectionControllerFor(kits::listdiff::ListAdapter&,
                                            const kits::listdiff::ListDiffablePtr& object) {
    // The entity is dereferenced unchecked, so the presenter's sections must not hold a null
    // pointer.
    return makeHomeSectionController(*object, this);
}

void HomeNewViewController::willDisplayCell(platform::UICollectionView&, platform::UICollectionViewCell&,
                                            platform::IndexPath indexPath) {
    refreshScheduleCache();
    if (presenter) {
        presenter->sectionWillShow(indexPath.section);
    }
}

} // namespace orvo
