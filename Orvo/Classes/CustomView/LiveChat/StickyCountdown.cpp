/*
 * Splits the seconds left into padded hours, minutes and seconds.
 */
#include "Classes/CustomView/LiveChat/StickyCountdown.hpp"

namespace orvo {

namespace {

std::string twoDigits(std::int64_t part) {
    if (part < 1) {
        return "00";
    }
    return part < 10 ? "0" + std::to_string(part) : std::to_string(part);
}

} // namespace

StickyCountdown StickyCountdown::between(std::int64_t currentDate, std::int64_t endDate) {
    const std::int64_t left = endDate - currentDate;
    // 3725 seconds give "01", "02", "05"; a passed end makes no part positive, so all read "00".
    return {twoDigits(left / 3600), twoDigits(left % 3600 / 60), twoDigits(left % 60)};
}

} // namespace orvo
