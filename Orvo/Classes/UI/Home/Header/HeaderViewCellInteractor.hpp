#pragma once

#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/HomeApi.hpp"
#include "Core/Network/Models/ScheduleModel.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "Core/Storage/PersistentContainerOwner.hpp"

#include <memory>
#include <string>

namespace orvo {

// Who hears a schedule refresh's answer, after it has been stored.
class HeaderScheduleOutput {
public:
    virtual ~HeaderScheduleOutput() = default;
    virtual void scheduleAnswered(std::string channel, ApiOutcome<ScheduleModel> outcome) = 0;
};

// Keeps the schedule cache of one channel on the current day: when the cached rows are of another
// day they go and the day's schedule is fetched and stored; a cache already of that day sends
// nothing. A failed or refused answer changes nothing. An answer is stored whoever still listens;
// `output` (held weakly, none on the home page) hears it after that.
class HeaderViewCellInteractor {
public:
    explicit HeaderViewCellInteractor(std::shared_ptr<PersistentContainerOwner> cacheOwner)
        : cacheOwner_(std::move(cacheOwner)) {}

    // `date` is "yyyy-MM-dd". True when a request went out; false when the cache is of that day.
    bool refreshSchedule(const std::string& channel, const std::string& date);

    // Today's schedule of the four channels.
    void refreshToday();

    NetworkManager<HomeApi> provider;
    std::weak_ptr<HeaderScheduleOutput> output;

private:
    std::shared_ptr<PersistentContainerOwner> cacheOwner_;
};

} // namespace orvo
