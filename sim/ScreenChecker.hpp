#pragma once

#include "Shell.hpp"
#include "check/VisibilityCheck.hpp"
#include "check/VisibilityExceptions.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo::sim {

// Runs the visibility check on each screen a script shows. Findings the exceptions file lets
// pass are left out; the others go to standard error, and in strict mode fail the command.
class ScreenChecker {
public:
    // The app's localisation keys come from the main bundle; the exceptions from their file
    // (an error when it does not read).
    static std::optional<ScreenChecker> make(bool strict, std::string& error);

    // Checks the screen as it is now (settled); `answer` is what the command answered so far,
    // `shown` the screen's picture when the command painted it already.
    CommandResult check(CommandResult answer, std::shared_ptr<const platform::ImageBitmap> shown = nullptr);

private:
    ScreenChecker(bool strict, VisibilityExceptions exceptions)
        : strict_(strict), exceptions_(std::move(exceptions)) {}

    bool strict_;
    VisibilityExceptions exceptions_;
    VisibilityCheck check_;
};

} // namespace orvo::sim
