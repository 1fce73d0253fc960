/*
 * Records the audience-measurement setup calls in the order they are made, without checking that
 * order.
 */
#include "platform/services/AudienceMeasurementService.hpp"
#include "platform/foundation/SharedReset.hpp"

namespace platform {

AudienceMeasurementService& AudienceMeasurementService::configuration() {
    static AudienceMeasurementService instance;
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { instance.reset(); });
    return instance;
}

void AudienceMeasurementService::addClientWithPublisherId(const std::string& publisherId) {
    // Each call adds an entry, so several publishers can be registered and lastCall("addClient")
    // shows only the latest.
    record({"addClient", "", {{"publisher_id", publisherId}}});
}

void AudienceMeasurementService::setApplicationName(const std::string& name) {
    record({"setApplicationName", "", {{"value", name}}});
}

void AudienceMeasurementService::start() {
    record({"start", "", {}});
}

} // namespace platform
