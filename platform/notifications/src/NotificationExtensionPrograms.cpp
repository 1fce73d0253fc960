/*
 * Answers the folder ORVO_EXTENSIONS_DIR names, where the host's constructor looks for both
 * programs.
 */
#include "platform/notifications/NotificationExtensionHost.hpp"

namespace platform {

std::filesystem::path notificationExtensionProgramsFolder() {
    return ORVO_EXTENSIONS_DIR;
}

} // namespace platform
