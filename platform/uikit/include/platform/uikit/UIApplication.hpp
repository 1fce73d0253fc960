#pragma once

#include "platform/uikit/UIResponder.hpp"
#include "platform/uikit/UIViewController.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class UIApplication;
class UIWindow;

enum class UIApplicationState { active, inactive, background };

// The application object's delegate; every operation has the phone's default.
class UIApplicationDelegate : public virtual Object {
public:
    virtual void applicationDidBecomeActive(UIApplication& application) { (void)application; }
    virtual void applicationWillResignActive(UIApplication& application) { (void)application; }
    virtual void applicationDidEnterBackground(UIApplication& application) { (void)application; }
    virtual void applicationWillEnterForeground(UIApplication& application) { (void)application; }
    virtual void applicationWillTerminate(UIApplication& application) { (void)application; }
    // The answer to registerForRemoteNotifications: this installation's device token (its bytes as
    // the push service issued them), or why there is none.
    virtual void didRegisterForRemoteNotifications(UIApplication& application,
                                                   const std::string& deviceToken) {
        (void)application, (void)deviceToken;
    }
    virtual void didFailToRegisterForRemoteNotifications(UIApplication& application,
                                                         const std::string& errorDescription) {
        (void)application, (void)errorDescription;
    }
    // The orientations the app allows in `window`; nullopt leaves it to the window's controllers.
    virtual std::optional<unsigned> supportedInterfaceOrientations(UIApplication& application,
                                                                   UIWindow* window) {
        return ((void)application, (void)window, std::nullopt);
    }
};

// An address the app asked the system to open, with the options it passed.
struct OpenedURL {
    std::string url;
    std::map<std::string, std::string> options;
};

// The one application object: its windows, its state, and what it asked of the system (addresses
// to open are recorded, not opened).
class UIApplication : public UIResponder {
public:
    static UIApplication& shared();

    UIApplicationDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(UIApplicationDelegate* delegate) { delegate_ = delegate; }

    // The windows that are alive, in the order they were first shown.
    std::vector<UIWindow*> windows() const;
    UIWindow* keyWindow() const { return keyWindow_.get(); }

    UIApplicationState applicationState() const { return state_; }
    // Moves to `state` with the delegate's callbacks and the matching notifications
    // ("UIApplicationDidBecomeActiveNotification", ...), as the system does. Going to the
    // background also puts the user defaults and the keychain on the disk.
    void setApplicationState(UIApplicationState state);
    // The process is about to end: the delegate's applicationWillTerminate, then
    // "UIApplicationWillTerminateNotification", then the user defaults and the keychain are put on
    // the disk.
    void terminate();

    // Records the request; the completion, if any, is told whether the address was opened.
    // javascript:, file: and data: addresses (and text without a scheme) are refused, not recorded.
    void open(const std::string& url, std::map<std::string, std::string> options = {},
              std::function<void(bool)> completion = {});
    bool canOpenURL(const std::string& url) const;
    const std::vector<OpenedURL>& openedURLs() const { return opened_; }

    // Asks the system's push service for the device token; the delegate is answered on the main
    // queue. The token is the same for every registration of one installation.
    void registerForRemoteNotifications();
    void unregisterForRemoteNotifications() { registeredForRemote_ = false; }
    bool isRegisteredForRemoteNotifications() const { return registeredForRemote_; }
    // The push service's side, set by the host: the token it issues (32 random bytes, made on first
    // use, unless set), or the error it answers every registration with.
    void setRemoteNotificationDeviceToken(std::string bytes) { deviceToken_ = std::move(bytes); }
    void setRemoteNotificationRegistrationError(std::optional<std::string> description) {
        registrationError_ = std::move(description);
    }

    bool isNetworkActivityIndicatorVisible() const { return networkActivity_; }
    void setNetworkActivityIndicatorVisible(bool visible) { networkActivity_ = visible; }
    bool isIdleTimerDisabled() const { return idleTimerDisabled_; }
    void setIdleTimerDisabled(bool disabled) { idleTimerDisabled_ = disabled; }

    // The orientations allowed in `window`: the delegate's answer, else the root controller's.
    unsigned supportedInterfaceOrientations(UIWindow* window);

    // Back to a fresh state (no windows, nothing recorded, active), between tests.
    void reset();

private:
    friend class UIWindow;
    UIApplication() = default;
    void addWindow(UIWindow& window);
    static void synchronizeStores();
    void setKeyWindow(UIWindow* window) { keyWindow_ = window; }

    WeakRef<UIApplicationDelegate> delegate_;
    std::vector<WeakRef<UIWindow>> windows_;
    WeakRef<UIWindow> keyWindow_;
    UIApplicationState state_ = UIApplicationState::active;
    std::vector<OpenedURL> opened_;
    bool networkActivity_ = false;
    bool idleTimerDisabled_ = false;
    bool registeredForRemote_ = false;
    std::string deviceToken_;
    std::optional<std::string> registrationError_;
};

} // namespace platform
