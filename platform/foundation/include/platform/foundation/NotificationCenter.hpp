#pragma once

#include "platform/foundation/UserInfo.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

struct Notification {
    std::string name;
    // Absent when the poster sent none, which observers may treat differently from an empty one.
    std::optional<UserInfo> userInfo;
};

class NotificationRegistry;

// Keeps one observer registered; destroying or removing it ends the observation.
class ObserverToken {
public:
    ObserverToken() = default;
    ~ObserverToken() { remove(); }
    ObserverToken(ObserverToken&& other) noexcept;
    ObserverToken& operator=(ObserverToken&& other) noexcept;
    ObserverToken(const ObserverToken&) = delete;
    ObserverToken& operator=(const ObserverToken&) = delete;

    void remove();
    bool isActive() const;

private:
    friend class NotificationCenter;
    ObserverToken(std::weak_ptr<NotificationRegistry> registry, std::uint64_t id)
        : registry_(std::move(registry)), id_(id) {}

    std::weak_ptr<NotificationRegistry> registry_;
    std::uint64_t id_ = 0;
};

// Named notifications delivered synchronously, on the posting thread, to the observers of that
// name in the order they were added. An observer may add or remove observers (itself included)
// while a notification is delivered: one removed is not called any more, one added is called from
// the next post on.
class NotificationCenter {
public:
    using Block = std::function<void(const Notification&)>;

    static NotificationCenter& defaultCenter();

    NotificationCenter();

    [[nodiscard]] ObserverToken addObserver(const std::string& name, Block block);
    void removeObserver(ObserverToken& token) { token.remove(); }

    void post(const std::string& name) { post(Notification{name, std::nullopt}); }
    void post(const std::string& name, UserInfo userInfo) { post(Notification{name, std::move(userInfo)}); }
    void post(const Notification& notification);

    // Forgets every observer (a fresh installation has none); their tokens become inactive.
    void reset();

private:
    std::shared_ptr<NotificationRegistry> registry_;
};

} // namespace platform
