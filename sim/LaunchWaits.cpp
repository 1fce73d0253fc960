/*
 * Adds one measured figure to a text file, reporting failure to open, write or close alike.
 */
#include "LaunchWaits.hpp"

#include "platform/uikit/TextLayoutPreparation.hpp"

#include <cstdio>

namespace orvo::sim {

std::optional<std::string> writeLaunchWaits(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (file == nullptr)
        return "cannot write the launch's waits to " + path;
    const bool written = std::fprintf(file, "text-layout-wait %.6f\n", platform::textLayoutWaitSeconds()) > 0;
    // fclose is tested first so that it runs even after a failed print; buffered text may fail
    // only here.
    if (std::fclose(file) != 0 || !written)
        return "cannot write the launch's waits to " + path;
    return std::nullopt;
}

} // namespace orvo::sim
