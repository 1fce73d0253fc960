/*
 * Tracks running background tasks by identifier until they are ended, and can tell them that their
 * time is up.
 */
#include "platform/uikit/UIBackgroundTasks.hpp"

#include <vector>

namespace platform {

UIBackgroundTasks& UIBackgroundTasks::shared() {
    static UIBackgroundTasks tasks;
    return tasks;
}

UIBackgroundTaskIdentifier UIBackgroundTasks::beginBackgroundTask(std::function<void()> expirationHandler) {
    const UIBackgroundTaskIdentifier identifier = next_++;
    tasks_[identifier] = std::move(expirationHandler);
    return identifier;
}

void UIBackgroundTasks::endBackgroundTask(UIBackgroundTaskIdentifier identifier) {
    tasks_.erase(identifier);
}

void UIBackgroundTasks::expireAll() {
    // Handlers usually end their own task, which erases from the map, so the loop walks a copy of
    // the identifiers.
    std::vector<UIBackgroundTaskIdentifier> running;
    for (const auto& task : tasks_) {
        running.push_back(task.first);
    }
    for (auto identifier : running) {
        auto found = tasks_.find(identifier);
        if (found != tasks_.end() && found->second) {
            // The copy keeps the handler alive if it erases its own entry while running.
            auto handler = found->second;
            handler();
        }
    }
}

} // namespace platform
