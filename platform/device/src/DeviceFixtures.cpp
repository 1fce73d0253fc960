/*
 * Returns the fixture folder named by the build's ORVO_DEVICE_FIXTURES.
 */
#include "DeviceFixtures.hpp"

namespace platform {

std::filesystem::path deviceFixturesFolder() {
    return ORVO_DEVICE_FIXTURES;
}

} // namespace platform
