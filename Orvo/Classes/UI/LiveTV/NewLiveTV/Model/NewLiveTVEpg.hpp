#pragma once

#include "Classes/UI/LiveTV/NewLiveTV/Model/NewLiveTVChannel.hpp"
#include "Classes/UI/LiveTV/NewLiveTV/Model/NewLiveTVTypeEnum.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One programme of a schedule day. After the live-flag pass `live` is the programme's state:
// true on air, false past (its recording plays), absent upcoming.
struct NewLiveTVEpg {
    std::int64_t id = 0;
    std::string s;
    std::string e;
    std::string title;
    std::string date;
    NewLiveTVChannel channel = NewLiveTVChannel::orvo;
    NewLiveTVTypeEnum type = NewLiveTVTypeEnum::catchup;
    std::optional<bool> live;
    std::string shareLink;

    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("id", &NewLiveTVEpg::id), kits::json::key("s", &NewLiveTVEpg::s),
        kits::json::key("e", &NewLiveTVEpg::e), kits::json::key("title", &NewLiveTVEpg::title),
        kits::json::key("date", &NewLiveTVEpg::date), kits::json::key("channel", &NewLiveTVEpg::channel),
        kits::json::key("type", &NewLiveTVEpg::type), kits::json::key("live", &NewLiveTVEpg::live),
        kits::json::key("share_link", &NewLiveTVEpg::shareLink));

    bool operator==(const NewLiveTVEpg&) const = default;
};

} // namespace orvo
