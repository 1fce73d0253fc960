#include "Classes/UI/Home/Header/HeaderViewCellInteractor.hpp"

#include "Core/Network/Models/ScheduleModel.hpp"
#include "Core/Network/ResponseParser.hpp"
#include "Core/Storage/CoreDataUtil.hpp"
#include "Extension/Extension+Date.hpp"

namespace orvo {

namespace {

constexpr const char* kChannelEntity = "ChannelEntity";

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
    provider.request(
        HomeApi::schedule{date, channel}, [owner, channel, done](const kits::http::Result& result) {
            if (const auto* answer = result.response(); answer && !result.error()) {
                auto schedule = ResponseParser::shared().decode<ScheduleModel>(*answer);
                if (schedule && schedule->status.code == 0 && schedule->data && !schedule->data->empty()) {
                    CoreDataUtil::shared(owner).saveChannels(kChannelEntity, channel, *schedule->data);
                }
            }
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
