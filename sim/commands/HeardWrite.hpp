#pragma once

#include <boost/json/object.hpp>

#include <cstdint>
#include <string>

namespace demo_service {
class InProcessService;
}

namespace orvo::sim {

struct HeardWrite {
    std::uint64_t position = 0;
    // Empty when every listener of the app that follows the collection has the write.
    std::string late;
};

// An operator's write to the demo service's document store, as a step of a walk: runs the app until
// each of its listeners of the collection has applied the write (a long poll answered on the
// service's threads and read on the app's loop, which a later step would otherwise race on a loaded
// machine), then settles the screen (and with it what the listeners' deliveries sent).
HeardWrite writeHeard(demo_service::InProcessService& service, const std::string& collection, std::string id,
                      boost::json::object fields);

} // namespace orvo::sim
