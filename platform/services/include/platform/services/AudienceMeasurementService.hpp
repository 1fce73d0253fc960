#pragma once

#include "platform/services/ServiceRecorder.hpp"

#include <string>

namespace platform {

// Stand-in for the audience-measurement SDK's configuration object: a publisher client is added,
// the application is named, then measurement starts.
//
// Recorded calls (method, name, parameters):
//   "addClient"           ""  {"publisher_id": text}
//   "setApplicationName"  ""  {"value": text}
//   "start"               ""  {}
class AudienceMeasurementService : public ServiceRecorder {
public:
    static AudienceMeasurementService& configuration();

    void addClientWithPublisherId(const std::string& publisherId);
    void setApplicationName(const std::string& name);
    void start();

    void reset() { clearCalls(); }

private:
    AudienceMeasurementService() = default;
};

} // namespace platform
