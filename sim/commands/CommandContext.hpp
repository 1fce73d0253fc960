#pragma once

#include <filesystem>

namespace orvo {
class AppDelegate;
}
namespace demo_service {
class InProcessService;
}

namespace orvo::sim {

class Shell;
class ScreenChecker;

// What a command acts on: the shell it runs in and, in `orvo --demo`, the running app.
struct CommandContext {
    Shell& shell;
    // The application object; null in the gallery, which hosts no app.
    AppDelegate* app = nullptr;
    // True when time moves only through the shell (scripts): `wait` then advances the virtual clock.
    bool virtualClock = false;
    // Where screenshots with a relative path go; the working folder when empty.
    std::filesystem::path screenshotFolder;
    // The demo service the app talks to; null in the gallery.
    demo_service::InProcessService* service = nullptr;
    // Checks each screen `screen` and `screenshot` show (scripts only); null when nothing checks.
    ScreenChecker* checker = nullptr;
};

} // namespace orvo::sim
