#pragma once

#include "demo_service/RecordedRequest.hpp"
#include "demo_service/Response.hpp"

#include <cstdint>

namespace demo_service {

// The channel schedule (GET /api/v2/epg) in a fixture file names fixed days. The service dates it
// around the day it answers, in its own zone (UTC+7, no daylight saving): the fixture's active
// day becomes today and the other days keep their distance from it (their day of the month, their
// short Indonesian day name and each programme's "date"); today's programme on air at `now` is
// the one marked live, every other programme is not. Other answers, and bodies that are not such a
// schedule, are left as they are.
void redateChannelSchedule(const RecordedRequest& request, Response& response, std::int64_t nowSeconds);

} // namespace demo_service
