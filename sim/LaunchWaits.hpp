#pragma once

#include <optional>
#include <string>

namespace orvo::sim {

// The environment variable that names the file a launch's waits are added to (for the start-up
// benchmark, which subtracts from a launch's time only what its main thread waited for).
inline constexpr const char* launchWaitsVariable = "ORVO_LAUNCH_WAITS";

// Appends to the file `path` one line, "text-layout-wait SECONDS": how long this thread was held up
// by the text layout's set-up in all. A problem when the file cannot be written.
std::optional<std::string> writeLaunchWaits(const std::string& path);

} // namespace orvo::sim
