/*
 * Holds the state of the single application object: its windows, its life cycle, opened addresses
 * and push registration. Life cycle changes run through setApplicationState, which passes through
 * the inactive state and tells the delegate before posting the matching notification. Entering the
 * background and terminating both finish by writing the stores out, after the listeners have had
 * their chance to save. Windows and the delegate are held by references that may go empty, so they
 * are looked up at the time of use.
 */
#include "platform/uikit/UIApplication.hpp"

#include "platform/foundation/Keychain.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/SharedReset.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/uikit/UIBackgroundTasks.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <algorithm>
#include <cctype>
#include <random>

namespace platform {

UIApplication& UIApplication::shared() {
    static UIApplication application;
    // A static initialiser runs once, so repeated calls to shared register the reset a single
    // time.
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { application.reset(); });
    return application;
}

std::vector<UIWindow*> UIApplication::windows() const {
    std::vector<UIWindow*> alive;
    for (const auto& ref : windows_)
        if (UIWindow* w = ref.get())
            alive.push_back(w);
    return alive;
}

void UIApplication::addWindow(UIWindow& window) {
    // Entries of destroyed windows are dropped here, which keeps the list from growing; windows
    // skips those that die later.
    std::erase_if(windows_, [](const WeakRef<UIWindow>& ref) { return !ref; });
    for (const auto& ref : windows_)
        if (ref.get() == &window)
            return;
    windows_.push_back(&window);
}

// Moves step by step. From active to background the state becomes inactive, then background; from
// background to active it becomes inactive, then active. Setting the current state again notifies
// nobody.
void UIApplication::setApplicationState(UIApplicationState state) {
    if (state == state_)
        return;
    // The state is changed before each call to notify, so listeners that read it see the new
    // value.
    auto notify = [this](const char* name, void (UIApplicationDelegate::*callback)(UIApplication&)) {
        if (UIApplicationDelegate* d = delegate_.get())
            (d->*callback)(*this);
        NotificationCenter::defaultCenter().post(name);
    };
    UIApplicationState from = state_;
    if (from == UIApplicationState::active) {
        state_ = UIApplicationState::inactive;
        notify("UIApplicationWillResignActiveNotification",
               &UIApplicationDelegate::applicationWillResignActive);
    }
    if (state == UIApplicationState::background && state_ != UIApplicationState::background) {
        state_ = UIApplicationState::background;
        notify("UIApplicationDidEnterBackgroundNotification",
               &UIApplicationDelegate::applicationDidEnterBackground);
        synchronizeStores();
        return;
    }
    // Leaving the background passes through inactive, even when active is the target.
    if (state_ == UIApplicationState::background) {
        state_ = UIApplicationState::inactive;
        notify("UIApplicationWillEnterForegroundNotification",
               &UIApplicationDelegate::applicationWillEnterForeground);
    }
    if (state == UIApplicationState::active) {
        state_ = UIApplicationState::active;
        notify("UIApplicationDidBecomeActiveNotification",
               &UIApplicationDelegate::applicationDidBecomeActive);
    }
}

void UIApplication::terminate() {
    if (UIApplicationDelegate* d = delegate_.get())
        d->applicationWillTerminate(*this);
    NotificationCenter::defaultCenter().post("UIApplicationWillTerminateNotification");
    // Written last, so that values saved by the delegate or by observers during termination are
    // included.
    synchronizeStores();
}

void UIApplication::synchronizeStores() {
    // As the system does: what the app wrote reaches the disk before it may be stopped.
    UserDefaults::synchronizeStandard();
    Keychain::synchronizeStandard();
}

void UIApplication::open(const std::string& url, std::map<std::string, std::string> options,
                         std::function<void(bool)> completion) {
    bool opens = canOpenURL(url);
    // The options are moved into the record, and addresses that are refused leave no trace in it.
    if (opens)
        opened_.push_back({url, std::move(options)});
    // The completion runs before open returns, and also receives false for a refused address.
    if (completion)
        completion(opens);
}

// Judges the scheme alone and does not look at the rest. "HTTPS:x" yields "https" and passes,
// while ":x" and text without a colon fail.
bool UIApplication::canOpenURL(const std::string& url) const {
    auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0)
        return false;
    std::string scheme;
    for (char c : url.substr(0, colon)) {
        // The cast matters because the character functions are undefined for negative char values,
        // which bytes above 127 can be.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return false;
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Addresses that would run or read something on the device itself are never handed out.
    return scheme != "javascript" && scheme != "file" && scheme != "data";
}

unsigned UIApplication::supportedInterfaceOrientations(UIWindow* window) {
    // The delegate's answer wins; without one, the window's root controller decides, and portrait
    // is the last resort.
    if (UIApplicationDelegate* d = delegate_.get())
        if (auto mask = d->supportedInterfaceOrientations(*this, window))
            return *mask;
    if (window && window->rootViewController())
        return window->rootViewController()->supportedInterfaceOrientations();
    return orientationPortrait;
}

void UIApplication::registerForRemoteNotifications() {
    // The token is 32 random bytes, created on first use and kept until reset, so repeated
    // registrations report the same one.
    if (deviceToken_.empty()) {
        std::random_device random;
        for (int i = 0; i < 32; ++i)
            deviceToken_ += static_cast<char>(random() & 0xff);
    }
    // Error and token are copied now, so the queued callback reports the outcome as it stood at
    // this call, even if the fields change before it runs.
    std::optional<std::string> error = registrationError_;
    std::string token = deviceToken_;
    registeredForRemote_ = !error;
    RunLoop::main().async([this, error = std::move(error), token = std::move(token)] {
        // The delegate is looked up at delivery, so one set after the request still gets the
        // answer.
        UIApplicationDelegate* d = delegate_.get();
        if (!d)
            return;
        if (error)
            d->didFailToRegisterForRemoteNotifications(*this, *error);
        else
            d->didRegisterForRemoteNotifications(*this, token);
    });
}

void UIApplication::reset() {
    delegate_.reset();
    windows_.clear();
    keyWindow_.reset();
    // Assigned directly instead of through setApplicationState, so a reset sends no life cycle
    // callbacks.
    state_ = UIApplicationState::active;
    opened_.clear();
    networkActivity_ = false;
    idleTimerDisabled_ = false;
    registeredForRemote_ = false;
    deviceToken_.clear();
    registrationError_.reset();
    UIBackgroundTasks::shared().reset();
}

} // namespace platform
