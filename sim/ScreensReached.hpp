#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace orvo::sim {

// The controller classes a script's screens showed: every controller on screen after each command.
class ScreensReached {
public:
    // Records the screens after a script's line. A command that opens a screen directly (not as
    // a person would) ends the recording: nothing shown from then on counts as reached.
    void record(const std::string& line);
    // One class a line, in name order; an error text, or empty.
    std::string write(const std::filesystem::path& file) const;

private:
    std::set<std::string> classes_;
    bool direct_ = false;
};

} // namespace orvo::sim
