/*
 * Builds the five tabs of the short-video section and steers the selection among them. setupTabs
 * wraps each screen in a navigation controller, makes this object the tab bar's delegate and
 * starts listening for three notifications. A tap passes through shouldSelect, which notes the tab
 * being left, and then didSelect, which logs it and sends a signed-out user back from upload or
 * Profile. The two remembered indexes link these steps with the delayed return after the upload
 * sheet. Each appearance also clears the task badge or starts the requests that decide it.
 */
#include "Classes/UGC/TabBarTalent/TabBarTalentViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Routing/RunningContainer.hpp"
#include "App/TabBar/TabBarLook.hpp"
#include "Classes/CustomView/ImageTabBadge.hpp"
#include "Classes/UGC/TalentCompetition/CompetitionTalentViewController.hpp"
#include "Classes/UGC/TalentHome/HomeTalentViewController.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewViewController.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewViewController.hpp"
#include "Classes/UGC/Upload/UploadTalent/UploadTalentViewController.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "Extension/Extension+UINavigationController.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/LocalizedString.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIImageCatalogue.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UITabBar.hpp"
#include "platform/uikit/UITabBarItem.hpp"

#include <utility>

namespace orvo {

namespace {

constexpr double kTabSwitchDelay = 0.33;
constexpr int kUploadTab = 2;
constexpr int kProfileTab = 4;
constexpr const char* kSignInMessage = "\nto access this feature.";

// A tab's item: its title key (none for upload), images, and whether they are drawn as templates.
struct TabItem {
    const char* titleKey;
    const char* image;
    const char* selectedImage;
    bool templateImages;
};

// A row's position is the tab's index and its tag. The upload and Profile constants, the cases in
// didSelect and the fixed index 1 for Competition all count on this order, so moving a row means
// changing them too.
constexpr TabItem kTabItems[] = {
    {"Home", "ic_ugc_home", "ic_ugc_home_selected", true},
    {"Competition", "ic_ugc_competition", "ic_ugc_competition_selected", true},
    {nullptr, "ic_ugc_upload", nullptr, false},
    {"Search", "ic_ugc_search", nullptr, true},
    {"Profile", "ic_ugc_user", "ic_ugc_user_selected", true},
};

// A null name gives a null image, as for the selected images of upload and Search. An unknown name
// is registered before the final lookup, because that result is dereferenced.
platform::UIImagePtr tabImage(const char* name, bool templateImage) {
    if (!name) {
        return nullptr;
    }
    if (!platform::UIImage::named(name)) {
        // Stand-in artwork: template icons take the tab's tint; the upload button is a red key.
        if (templateImage) {
            platform::UIImage::registerNamed(name, {22, 22});
        } else {
            platform::registerFilledNamedImage(name, {40, 28},
                                               platform::UIColor(250 / 255.0, 38 / 255.0, 47 / 255.0, 1));
        }
    }
    auto image = platform::UIImage::named(name);
    return image->withRenderingMode(templateImage ? platform::UIImage::RenderingMode::alwaysTemplate
                                                  : platform::UIImage::RenderingMode::alwaysOriginal);
}

// The upload tab shows its image alone: its button gets a name that a screen reader and a script
// can use.
void nameUploadButton(platform::UITabBar& bar) {
    int index = 0;
    for (const auto& view : bar.subviews()) {
        auto* button = dynamic_cast<platform::UITabBarButton*>(view.get());
        // The index grows only when the cast succeeds, so other subviews of the bar do not shift
        // the count. The third button, at index 2, is the one named.
        if (button && index++ == kUploadTab) {
            button->setAccessibilityIdentifier("talentTabs.upload");
            return;
        }
    }
}

// The tag picks the row of kTabItems and is also stored on the item. It belongs to the navigation
// controller's item, since that is the controller didSelect receives and reads the tag from.
std::shared_ptr<platform::UINavigationController> makeTab(std::shared_ptr<platform::UIViewController> root,
                                                          int tag) {
    const TabItem& item = kTabItems[tag];
    auto navigation = std::make_shared<platform::UINavigationController>(std::move(root));
    if (item.titleKey) {
        navigation->setTitle(platform::localizedString(platform::Bundle::main(), item.titleKey));
    }
    auto& tabItem = navigation->tabBarItem();
    tabItem.setImage(tabImage(item.image, item.templateImages));
    tabItem.setSelectedImage(tabImage(item.selectedImage, item.templateImages));
    tabItem.setTag(tag);
    return navigation;
}

} // namespace

TabBarTalentViewController::TabBarTalentViewController()
    : hvc1(ModuleBuilder::createHomeTalentModule()), hvc2(ModuleBuilder::createCompetitionTalentModule()),
      hvc3(ModuleBuilder::createUploadTalentModule()), hvc4(ModuleBuilder::createSearchTalentNewModule()),
      hvc5(ModuleBuilder::createUsersTalentNewModule()) {}

void TabBarTalentViewController::viewDidLoad() {
    UITabBarController::viewDidLoad();
    if (auto* navigation = navigationController()) {
        resetNavigationBarAppearance(*navigation);
    }
    setupTabs();
}

void TabBarTalentViewController::replaceProfileTab() {
    auto tabs = viewControllers();
    // Five tabs are needed for index 4 to exist, so a call before setupTabs has filled the list
    // changes nothing.
    if (tabs.size() <= kProfileTab) {
        return;
    }
    // hvc5 has to follow the swap, because showTaskBadge sends the Tasks badge to whatever screen
    // it points to.
    hvc5 = ModuleBuilder::createUsersTalentNewModule();
    tabs[kProfileTab] = makeTab(hvc5, kProfileTab);
    // Read before the list is replaced and put back afterwards, so the user stays on the same tab
    // whatever the replacement does to the selection.
    const auto selected = selectedIndex();
    setViewControllers(std::move(tabs));
    setSelectedIndex(selected);
}

void TabBarTalentViewController::viewWillAppear(bool animated) {
    UITabBarController::viewWillAppear(animated);
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, animated);
    }
    if (!ProfileStore::isSignedIn()) {
        setBadges(*this, {0, 0, 0, 0, 0});
        return;
    }
    // Sends nothing once a task list has been decoded, since that clears `isFirst`. A judge's
    // profile answer stops before the task list, so it leaves the flag set and the profile is
    // requested again at the next appearance.
    fetchMyProfile();
}

void TabBarTalentViewController::viewWillDisappear(bool animated) {
    UITabBarController::viewWillDisappear(animated);
    if (auto* navigation = navigationController()) {
        // The bar stays hidden on the way out as well, so a following screen that needs it must
        // show it itself.
        navigation->setNavigationBarHidden(true, animated);
    }
}

void TabBarTalentViewController::setupTabs() {
    setDelegate(this);
    applyTabBarLook(tabBar());
    hvc2->delegate = this;
    hvc3->delegate = this;
    setViewControllers(
        {makeTab(hvc1, 0), makeTab(hvc2, 1), makeTab(hvc3, 2), makeTab(hvc4, 3), makeTab(hvc5, 4)});
    // Must come after setViewControllers, because it searches the buttons already in the bar.
    nameUploadButton(tabBar());
    setSelectedIndex(0);
    lastIndex = 0;
    lastIndexZAP = 0;

    // The closures hold the tab bar weakly and look it up when they run. A delayed one can outlive
    // the controller and then does nothing.
    platform::WeakRef<TabBarTalentViewController> self(this);
    auto& center = platform::NotificationCenter::defaultCenter();
    observers_.clear();
    observers_.push_back(center.addObserver(kLastIndexZAPSelected, [self](const platform::Notification&) {
        platform::RunLoop::main().asyncAfter(kTabSwitchDelay, [self] {
            if (auto* tabs = self.get()) {
                // The index is read when the delay ends, not when the notification arrives, so a
                // tab tapped in between counts.
                tabs->setSelectedIndex(tabs->lastIndexZAP);
            }
        });
    }));
    observers_.push_back(
        center.addObserver(kUpdatePageToHomeAfterLogin, [self](const platform::Notification&) {
            if (auto* tabs = self.get()) {
                tabs->refreshAfterLogin();
            }
        }));
    observers_.push_back(center.addObserver(kNavigateToCompetion, [self](const platform::Notification&) {
        if (auto* tabs = self.get()) {
            tabs->navigateToCompetitionTab();
        }
    }));
}

void TabBarTalentViewController::navigateToCompetitionTab() {
    platform::WeakRef<TabBarTalentViewController> self(this);
    platform::RunLoop::main().asyncAfter(kTabSwitchDelay, [self] {
        if (auto* tabs = self.get()) {
            tabs->setSelectedIndex(1);
        }
    });
}

bool TabBarTalentViewController::shouldSelect(platform::UITabBarController& tabBarController,
                                              platform::UIViewController& controller) {
    (void)tabBarController, (void)controller;
    // The selection has not changed yet, so this is the tab being left. Leaving Search for upload
    // stores 3 in both fields; leaving upload for Home stores 2 in `lastIndex` and keeps upload
    // out of `lastIndexZAP`.
    lastIndex = selectedIndex();
    if (lastIndex != kUploadTab) {
        lastIndexZAP = lastIndex;
    }
    // Sign-in is not checked here: the tab switches first, and didSelect undoes it if needed.
    return true;
}

void TabBarTalentViewController::didSelect(platform::UITabBarController& tabBarController,
                                           platform::UIViewController& controller) {
    (void)tabBarController;
    const int tag = controller.tabBarItem().tag();
    auto& analytics = AnalyticManager::shared();
    switch (tag) {
    case 0:
        analytics.logZapMenuHomeClicked();
        break;
    case 1:
        analytics.logZapCompetitionClicked();
        break;
    case kUploadTab:
        analytics.logZapUploadClicked();
        break;
    case kProfileTab:
        analytics.logZapProfileDetailClicked();
        break;
    default:
        break; // Search sends nothing
    }
    // A tap on Search makes this 3, while a tap on upload leaves it alone, so it still names a tab
    // the upload sheet can return to.
    if (tag != kUploadTab) {
        lastIndexZAP = tag;
    }
    // Signed out on Search, a tap on upload shows the dialog and selects 3 again, the index
    // shouldSelect stored just before. The tap has been logged by then, refused or not.
    if ((tag == kUploadTab || tag == kProfileTab) && !ProfileStore::isSignedIn()) {
        showCustomDialog(*this, kSignInMessage);
        setSelectedIndex(lastIndex);
    }
}

// Selects the given tab first, then posts the file and the video ID under "content" and
// "video_id". The upload itself is left to whoever observes the notification.
void TabBarTalentViewController::uploadVideo(int tabIndex, const platform::URL& fileURL,
                                             std::int64_t videoId) {
    setSelectedIndex(tabIndex);
    platform::NotificationCenter::defaultCenter().post(
        "uploadServer", platform::UserInfo{{"content", fileURL}, {"video_id", videoId}});
}

void TabBarTalentViewController::showHomeAlert(const std::string& message) {
    setSelectedIndex(0);
    showAlertOverContainer(message);
}

} // namespace orvo
