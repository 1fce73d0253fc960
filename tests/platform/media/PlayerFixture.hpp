#pragma once

#include "support/DemoServiceFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/media/AVPlayer.hpp"

#include <memory>
#include <string>
#include <vector>

namespace media_test {

// Player tests against the demo service, on the virtual clock.
class PlayerFixture : public support::DemoServiceFixture {
protected:
    static std::shared_ptr<platform::AVPlayerItem> makeItem(const std::string& address) {
        return std::make_shared<platform::AVPlayerItem>(*platform::URL::parse(address));
    }

    // Waits (real time) until the item has loaded or failed.
    bool waitUntilLoaded(const platform::AVPlayerItem& item) {
        return loop().runUntil([&] { return item.status() != platform::AVPlayerItem::Status::unknown; },
                               support::kWaitTimeoutSeconds);
    }
    // Waits until the item has nothing in flight that it wants now.
    bool waitUntilBuffered(const platform::AVPlayerItem& item, double until) {
        return loop().runUntil([&] { return item.loadedTimeRangeEnd() >= until - 1e-9; },
                               support::kWaitTimeoutSeconds);
    }
    double clockSince(double start) { return loop().now() - start; }

    // The paths of the demo service's requests, in order.
    std::vector<std::string> requestedPaths() {
        std::vector<std::string> paths;
        for (const auto& request : demo().requests()) {
            paths.push_back(request.path);
        }
        return paths;
    }
    std::size_t countRequests(const std::string& path) {
        std::size_t count = 0;
        for (const auto& request : demo().requests()) {
            count += request.path == path ? 1 : 0;
        }
        return count;
    }
};

// Records the item notifications of the default centre.
class ItemNotifications {
public:
    ItemNotifications() {
        for (const char* name : {platform::AVPlayerItem::didPlayToEndTimeNotification,
                                 platform::AVPlayerItem::playbackStalledNotification,
                                 platform::AVPlayerItem::newErrorLogEntryNotification,
                                 platform::AVPlayerItem::failedToPlayToEndTimeNotification}) {
            tokens_.push_back(platform::NotificationCenter::defaultCenter().addObserver(
                name,
                [this](const platform::Notification& notification) { names.push_back(notification.name); }));
        }
    }
    std::size_t count(const std::string& name) const {
        std::size_t n = 0;
        for (const auto& seen : names) {
            n += seen == name ? 1 : 0;
        }
        return n;
    }
    std::vector<std::string> names;

private:
    std::vector<platform::ObserverToken> tokens_;
};

} // namespace media_test
