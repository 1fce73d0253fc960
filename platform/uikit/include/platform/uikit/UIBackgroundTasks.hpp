#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>

namespace platform {

using UIBackgroundTaskIdentifier = std::uint64_t;

// The application's background execution time: a task runs until endBackgroundTask with its id.
// The headless system grants every request; expireAll runs the expiry handlers of the tasks still
// running, as the system does when their time is up. UIApplication::reset forgets them all.
class UIBackgroundTasks {
public:
    static UIBackgroundTasks& shared();

    UIBackgroundTaskIdentifier beginBackgroundTask(std::function<void()> expirationHandler);
    void endBackgroundTask(UIBackgroundTaskIdentifier identifier);
    std::size_t runningCount() const { return tasks_.size(); }
    void expireAll();
    void reset() { tasks_.clear(); }

private:
    std::map<UIBackgroundTaskIdentifier, std::function<void()>> tasks_;
    UIBackgroundTaskIdentifier next_ = 1;
};

} // namespace platform
