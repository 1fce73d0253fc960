#pragma once

#include "Core/Network/HomeApi.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "Core/Storage/PersistentContainerOwner.hpp"

#include <memory>
#include <string>

namespace orvo {

// Keeps the schedule cache of one channel on the current day: when the cached rows are of another
// day they go and the day's schedule is fetched and stored; a cache already of that day sends
// nothing. A failed or refused answer changes nothing.
class HeaderViewCellInteractor {
public:
    explicit HeaderViewCellInteractor(std::shared_ptr<PersistentContainerOwner> cacheOwner)
        : cacheOwner_(std::move(cacheOwner)) {}

    // `date` is "yyyy-MM-dd"; `done` runs once the cache is settled (at once when nothing is sent).
    void refreshSchedule(const std::string& channel, const std::string& date,
                         std::function<void()> done = {});

    // Today's schedule of the four channels.
    void refreshToday();

    NetworkManager<HomeApi> provider;

private:
    std::shared_ptr<PersistentContainerOwner> cacheOwner_;
};

} // namespace orvo
