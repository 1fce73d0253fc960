#pragma once

#include "Options.hpp"

#include <optional>
#include <string>

namespace orvo::sim {

// Where the app's own lines go: a file descriptor to put in standard output's place, and what the
// shell says of it as it starts (nothing when the lines stay on standard error).
struct AppLog {
    int fd = -1;
    std::string announce;
};

// The file --log names; without it, a new file in the temporary folder when a person types the
// commands, or standard error for a script (whose runner reads the app's lines there). None, with a
// problem, when the file cannot be made.
std::optional<AppLog> openAppLog(const Options& options, std::string& problem);

} // namespace orvo::sim
