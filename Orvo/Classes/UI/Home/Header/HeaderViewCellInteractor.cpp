#include "Classes/UI/Home/Header/HeaderViewCellInteractor.hpp"

#include "Core/Network/Models/ScheduleModel.hpp"
#include "Core/Network/ResponseHandling.hpp"
#include "Core/Storage/CoreDataUtil.hpp"
#include "Extension/Extension+Date.hpp"

namespace orvo {

namespace {

constexpr const char* kChannelEntity = "ChannelEntity";

// A good answer with rows becomes the channel's cached schedule; anything else changes nothing.
void storeSchedule(const std::shared_ptr<PersistentContainerOwner>& owner, const std::string& channel,
                   const ApiOutcome<ScheduleModel>& outcome) {
    const ScheduleModel* schedule = outcome.model();
    if (schedule && schedule->data && !schedule->data->empty()) {
        CoreDataUtil::shared(owner).saveChannels(kChannelEntity, channel, *schedule->data);
    }
}

} // namespace

void HeaderViewCellInteractor::refreshSchedule(const std::string& channel, const std::string& date,
                                               std::function<void()> done) {
    auto& cache = CoreDataUtil::shared(cacheOwner_);
    const auto rows = cache.getChannels(kChannelEntity, channel);
    if (!rows.empty() && rows.front().channelDate == date) {
        if (done) {
            done();
        }
        return;
    }
    if (!rows.empty() && rows.front().channelDate) {
        cache.deleteChannels(kChannelEntity, *rows.front().channelDate);
    }
    auto owner = cacheOwner_;
    // The schedule is stored whoever still listens, so the answer has no output to hand on to.
    provider.request(HomeApi::schedule{date, channel},
                     [owner, channel, done](const kits::http::Result& result) {
                         storeSchedule(owner, channel, readAnswer<ScheduleModel>(result));
                         if (done) {
                             done();
                         }
                     });
}

void HeaderViewCellInteractor::refreshToday() {
    const std::string today = currentDateString("yyyy-MM-dd");
    for (const char* channel : {"orvo", "kavi", "pelotv", "varo"}) {
        refreshSchedule(channel, today);
    }
}

} // namespace orvo
