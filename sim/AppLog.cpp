/*
 * Chooses the descriptor for the app's log, trying the named file first, then standard error for a
 * script, then a new temporary file.
 */
#include "AppLog.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace orvo::sim {

std::optional<AppLog> openAppLog(const Options& options, std::string& problem) {
    if (options.log) {
        // An existing file is emptied at open; mode 0600 takes effect only when the file is
        // created.
        int fd = ::open(options.log->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) {
            problem = "cannot write the log " + *options.log + ": " + std::strerror(errno);
            return std::nullopt;
        }
        return AppLog{fd, {}};
    }
    if (options.script)
        return AppLog{STDERR_FILENO, {}};
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error)
        folder = "/tmp";
    std::string path = (folder / "orvo-XXXXXX.log").string();
    // The 4 is the length of ".log", which mkstemps leaves alone while it overwrites the X's
    // inside path, so the announcement below shows the real name.
    int fd = ::mkstemps(path.data(), 4);
    if (fd < 0) {
        problem = "cannot make a log file in " + folder.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    return AppLog{fd, "orvo: the app's log goes to " + path + " (--log FILE names another)"};
}

} // namespace orvo::sim
