#pragma once

#include "App/LaunchOptions.hpp"
#include "Core/Storage/LazyPersistentContainer.hpp"
#include "Core/Storage/PersistentContainerOwner.hpp"
#include "ScreenKit/Base/OrientationLockOwner.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "platform/services/UserNotificationCenter.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIResponder.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <boost/json/object.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

class PillarViewController;

// A user activity the system hands on (a link to the service's web site opened in the app).
struct UserActivity {
    static constexpr const char* browsingWeb = "NSUserActivityTypeBrowsingWeb";
    std::string activityType;
    std::optional<std::string> webpageURL;
};

// The application object: owns the window, the root pillar container and the cache container,
// runs the launch sequence and answers the system's callbacks. The host keeps it alive and makes
// it the application's delegate (see launchApplication).
class AppDelegate : public platform::UIResponder,
                    public platform::UIApplicationDelegate,
                    public platform::UserNotificationCenterDelegate,
                    public PersistentContainerOwner,
                    public ScreenChromeOwner,
                    public OrientationLockOwner {
public:
    AppDelegate();
    ~AppDelegate() override;

    // The delegate of the shared application when it is an AppDelegate.
    static AppDelegate* current();

    std::shared_ptr<platform::UIWindow> window;
    // Made before launch and never replaced.
    std::shared_ptr<PillarViewController> pillarVc;
    // The first-launch flag as it stood when the process started.
    bool launchedBefore = false;
    // The signed-in user as told to the crash reporter.
    std::optional<std::string> userId;
    // The cache container "OrvoTVModel", made on first use.
    std::shared_ptr<platform::PersistentContainer> persistentContainer() override;
    // The pillar container, for the screens (ScreenChrome).
    ScreenChrome* screenChrome() override;

    // The launch sequence; answers true.
    bool didFinishLaunching(platform::UIApplication& application,
                            const std::optional<LaunchOptions>& launchOptions);

    // The first screen: the introduction on the very first launch (storing "launchedBefore"),
    // else the pillar container in a navigation controller; the launch notification's deep link
    // and the version check follow 1.0 s later.
    void setRootView(std::optional<bool> animated, const std::optional<LaunchOptions>& launchOptions);

    // The tracking-permission step; the version check passes whether the explanation may show.
    virtual void requestTrackingPermission(bool showSettingsAlert);
    virtual void showTrackingSettingsAlert(bool showSettingsAlert);
    void handleTrackingStatus(int status, bool showSettingsAlert);

    // Makes this the notification centre's delegate and asks for alert, sound and badge
    // permission; the answer is only printed.
    void requestNotificationPermission();

    // Universal links (see UniversalLinkRouter).
    virtual bool handleUniversalLink(const UserActivity& activity);

    // Notifications and opened URLs.
    // Completes with the new-data fetch result (always).
    void didReceiveRemoteNotification(const boost::json::object& payload,
                                      const std::function<void()>& completion);
    bool openURL(const std::string& url, const std::map<std::string, std::string>& options);
    bool openURL(const std::string& url, const std::optional<std::string>& sourceApplication,
                 const std::optional<std::string>& annotation);
    bool continueUserActivity(const UserActivity& activity);

    // platform::UIApplicationDelegate
    // The device token goes to the push SDK as received; it is never printed.
    void didRegisterForRemoteNotifications(platform::UIApplication& application,
                                           const std::string& deviceToken) override;
    void didFailToRegisterForRemoteNotifications(platform::UIApplication& application,
                                                 const std::string& errorDescription) override;
    void applicationWillTerminate(platform::UIApplication& application) override;
    void applicationDidBecomeActive(platform::UIApplication& application) override;
    std::optional<unsigned> supportedInterfaceOrientations(platform::UIApplication& application,
                                                           platform::UIWindow* window) override;

    // platform::UserNotificationCenterDelegate
    void willPresentNotification(platform::UserNotificationCenter& center,
                                 const boost::json::object& userInfo,
                                 std::function<void(unsigned options)> completion) override;
    void didReceiveNotificationResponse(platform::UserNotificationCenter& center,
                                        const boost::json::object& userInfo,
                                        std::function<void()> completion) override;

private:
    void startMeasurementAndPush();
    void configureKeyboardManager();
    void setUpUserIdentity();
    void startAudienceMeasurement();
    void scheduleLaunchDeepLink(const std::optional<LaunchOptions>& launchOptions);

    LazyPersistentContainer persistentContainer_;
};

// The host's part of process entry: makes the application object, makes it the shared
// application's delegate and runs its launch. The host keeps the result for the process's life.
std::shared_ptr<AppDelegate>
launchApplication(const std::optional<LaunchOptions>& launchOptions = std::nullopt);

} // namespace orvo
