// The user-defaults file as found on disk: any bytes load without a crash, and what loads can be
// read. (Saving is left out: each save syncs the file to disk, which would bound the run's speed
// by the disk.)
#include "platform/foundation/UserDefaults.hpp"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A folder of this process's own, removed at exit (the path is never destroyed, so the exit
// handler can still read it).
const std::filesystem::path& storeFolder() {
    static const auto* folder = [] {
        auto* path = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                               ("orvo-defaults-fuzz-" + std::to_string(::getpid())));
        std::filesystem::create_directories(*path);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(storeFolder(), ignored);
        });
        return path;
    }();
    return *folder;
}

std::filesystem::path storeFile() {
    return storeFolder() / "fuzz.json";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = storeFile();
    // An unreadable store is set aside beside it; drop the last one so the next is set aside
    // under the same name.
    auto aside = path;
    aside += ".corrupt";
    std::filesystem::remove(aside);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    platform::UserDefaults defaults(path);
    (void)defaults.string("token");
    (void)defaults.string("loginNew");
    return 0;
}
