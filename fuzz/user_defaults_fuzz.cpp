// The user-defaults file as found on disk: any bytes load without a crash, and what loads can be
// read. (Writing and reopening are fuzzed by store_roundtrip_fuzz.)
#include "ScratchFolder.hpp"
#include "platform/foundation/UserDefaults.hpp"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const std::filesystem::path& storeFolder() {
    return scratchFolder("orvo-defaults-fuzz");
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
