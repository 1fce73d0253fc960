#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <string>
#include <tuple>

namespace orvo {

// One queued measurement event, as the collector receives it inside a batch.
struct MeasurementEvent {
    std::int64_t tsclient = 0; // milliseconds since 1970 when the event was queued
    std::string sessid;        // session id of the measured video
    std::string group;         // always "video_measure"
    std::string label;
    std::string value;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("tsclient", &MeasurementEvent::tsclient),
                                                     kits::json::key("sessid", &MeasurementEvent::sessid),
                                                     kits::json::key("group", &MeasurementEvent::group),
                                                     kits::json::key("label", &MeasurementEvent::label),
                                                     kits::json::key("value", &MeasurementEvent::value));

    bool operator==(const MeasurementEvent&) const = default;
};

} // namespace orvo
