/*
 * Keeps each named text as one file, with POSIX calls for the bytes and std::filesystem for the
 * folder. A read gathers the whole file in memory; a write fills a hidden temporary beside the
 * target and moves it into place once every byte is in. The marker in the temporary's name ties
 * write to removeStaleTemporaries, which recognises leftovers by it.
 */
#include "Analytics/Measurement/DocumentsTextStore.hpp"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace orvo {

namespace {

constexpr std::string_view temporaryMarker = ".zkda-tmp-";

// One write call may take only part of the text: if 4096 of 10000 bytes go first, the next call
// starts at offset 4096 with 5904 left. Empty text succeeds without a call.
bool writeWhole(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t count = ::write(fd, text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    return true;
}

} // namespace

std::optional<std::string> DocumentsTextStore::read(std::string_view name) const {
    const std::filesystem::path path = folder_ / name;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::string text;
    char buffer[16384];
    for (;;) {
        ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // End of file gives the text, empty for an empty file; a read error drops even what was
        // already gathered.
        if (count <= 0) {
            ::close(fd);
            return count == 0 ? std::optional<std::string>(std::move(text)) : std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
}

bool DocumentsTextStore::write(std::string_view name, const std::string& text) const {
    // A folder that could not be created shows up below as a failing mkostemp.
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    std::string file(1, '.');
    file.append(name).append(temporaryMarker).append("XXXXXX");
    std::string temporary = (folder_ / file).string();
    // For "queue" the name is ".queue.zkda-tmp-XXXXXX"; mkostemp replaces the X's inside this
    // string, which then holds the real path for rename and unlink.
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool written = writeWhole(fd, text);
    const bool closed = ::close(fd) == 0;
    const std::filesystem::path path = folder_ / name;
    if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

void DocumentsTextStore::remove(std::string_view name) const {
    std::error_code ignored;
    std::filesystem::remove(folder_ / name, ignored);
}

void DocumentsTextStore::removeStaleTemporaries() const {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder_, error);
    if (error) {
        return;
    }
    for (const auto& entry : entries) {
        const std::string file = entry.path().filename().string();
        if (file.starts_with(".") && file.find(temporaryMarker) != std::string::npos) {
            std::error_code ignored;
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

} // namespace orvo
