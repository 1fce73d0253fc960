#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// A folder of this fuzz process's own under the temporary folder ("<prefix>-<pid>"), made on first
// use and removed at exit (the path is never destroyed, so the exit handler can still read it).
inline const std::filesystem::path& scratchFolder(const char* prefix) {
    static const auto* folder = [prefix] {
        auto* path = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                               (std::string(prefix) + "-" + std::to_string(::getpid())));
        std::filesystem::create_directories(*path);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(scratchFolder(nullptr), ignored);
        });
        return path;
    }();
    return *folder;
}
