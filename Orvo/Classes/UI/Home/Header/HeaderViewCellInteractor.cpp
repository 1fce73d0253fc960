/*
 * Checks a channel's cached rows against the wanted date and requests a new schedule when they
 * differ. The answer passes through `storeSchedule` into the cache before `output` is told. Both
 * steps use the container owner given at construction.
 */
#include "Classes/UI/Home/Header/HeaderViewCellInteractor.hpp"

#include "Core/Network/Deliver.hpp"
#include "Core/Network/Models/ScheduleModel.hpp"
#include "Core/Storage/CoreDataUtil.hpp"
#include "Extension/Extension+Date.hpp"

namespace orvo {

namespace {

constexpr const char* kChannelEntity = "ChannelEntity";

// A good answer with rows becomes the channel's cached schedule; anything else changes nothing.
void storeSchedule(const std::shared_ptr<PersistentContainerOwner>& owner, const std::string& channel,
                   const ApiOutcome<ScheduleModel>& outcome) {
    const ScheduleModel* schedule = outcome.model();
    // Skips an answer with missing or empty data, so it never writes an empty schedule.
    if (schedule && schedule->data && !schedule->data->empty()) {
        CoreDataUtil::shared(owner).saveChannels(kChannelEntity, channel, *schedule->data);
    }
}

} // namespace

bool HeaderViewCellInteractor::refreshSchedule(const std::string& channel, const std::string& date) {
    auto& cache = CoreDataUtil::shared(cacheOwner_);
    const auto rows = cache.getChannels(kChannelEntity, channel);
    // The first row's date stands for the whole cached set; no rows, or a first row without a
    // date, leads to a request.
    if (!rows.empty() && rows.front().channelDate == date) {
        return false;
    }
    if (!rows.empty() && rows.front().channelDate) {
        cache.deleteChannels(kChannelEntity, *rows.front().channelDate);
    }
    // Captures the owner and channel by value instead of `this`, so storing does not depend on the
    // interactor's members.
    const auto store = [owner = cacheOwner_, channel](const ApiOutcome<ScheduleModel>& outcome) {
        storeSchedule(owner, channel, outcome);
    };
    provider.request(
        HomeApi::schedule{date, channel},
        deliverAfter<ScheduleModel>(store, output, &HeaderScheduleOutput::scheduleAnswered, channel));
    return true;
}

void HeaderViewCellInteractor::refreshToday() {
    const std::string today = currentDateString("yyyy-MM-dd");
    for (const char* channel : {"orvo", "kavi", "pelotv", "varo"}) {
        refreshSchedule(channel, today);
    }
}

} // namespace orvo
