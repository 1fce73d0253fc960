/*
 * Keeps image bytes as files in one folder and an index of them in memory. The index is order_, a
 * list with the latest use at the front, entries_, which maps a file name to its place in that
 * list, and totalSize_, the sum of the listed sizes. The constructor rebuilds it from the folder;
 * store() and data() then move what they handle to the front, and trim() deletes from the back
 * while the total is over the limit. The three parts must change together, so single entries leave
 * through forget().
 */
#include "kits/imagecache/DiskImageCache.hpp"

#include "platform/foundation/SHA256.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <vector>

namespace kits::imagecache {
namespace fs = std::filesystem;

namespace {

constexpr const char* fileSuffix = ".image";

// Writes the high half of each byte first, so 0xA7 becomes "a7". The unsigned type keeps byte >> 4
// within 0 to 15.
std::string hex(const platform::Data& digest) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char byte : digest) {
        out += digits[byte >> 4];
        out += digits[byte & 0xF];
    }
    return out;
}

// On false a partly written file may remain; store() deletes it.
bool writeWhole(const fs::path& path, const std::string& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    std::size_t written = 0;
    // write() may take fewer bytes than it was given, so the loop goes on from where the last call
    // stopped.
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    // Not flushed to the disk: the rename keeps a killed process from leaving half a file, and a
    // file that a power loss damaged is dropped and fetched again when it is read.
    return ::close(fd) == 0;
}

} // namespace

DiskImageCache::DiskImageCache(fs::path folder, std::uint64_t sizeLimit, std::uint64_t maxFileSize)
    : folder_(std::move(folder)), sizeLimit_(sizeLimit), maxFileSize_(maxFileSize) {
    loadIndex();
}

// Hashing gives a name of fixed length without slashes, whatever the address holds. The file name
// is also the key in entries_.
fs::path DiskImageCache::pathFor(const std::string& address) const {
    return folder_ / (hex(platform::sha256(address)) + fileSuffix);
}

// The files already there, oldest use last. Anything that is not a file of ours is left alone;
// temporary files of an interrupted write are removed.
void DiskImageCache::loadIndex() {
    std::error_code error;
    fs::create_directories(folder_, error);
    struct Found {
        std::string name;
        std::uint64_t size;
        fs::file_time_type used;
    };
    std::vector<Found> found;
    for (const auto& item : fs::directory_iterator(folder_, error)) {
        const std::string name = item.path().filename().string();
        if (name.ends_with(".tmp")) {
            fs::remove(item.path(), error);
            continue;
        }
        if (!name.ends_with(fileSuffix) || !item.is_regular_file(error))
            continue;
        found.push_back({name, item.file_size(error), item.last_write_time(error)});
    }
    // Equal times are ordered by name, so the result does not depend on the order the folder is
    // listed in.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.used != b.used ? a.used > b.used : a.name < b.name;
    });
    for (const Found& file : found) {
        order_.push_back({file.name, file.size});
        entries_[file.name] = std::prev(order_.end());
        totalSize_ += file.size;
    }
    // The limit may be lower than the folder's present size.
    trim();
}

// Asks the index only; a file deleted from outside still counts until data() fails to read it.
bool DiskImageCache::contains(const std::string& address) const {
    return entries_.count(pathFor(address).filename().string()) > 0;
}

std::optional<std::string> DiskImageCache::data(const std::string& address) {
    const fs::path path = pathFor(address);
    const std::string name = path.filename().string();
    if (!entries_.count(name))
        return std::nullopt;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    // The size is checked before the buffer is allocated.
    if (error || size > maxFileSize_) {
        remove(address);
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) {
        remove(address);
        return std::nullopt;
    }
    touch(name);
    // The write time stands for the last use, which loadIndex() sorts by at the next start.
    fs::last_write_time(path, fs::file_time_type::clock::now(), error);
    return bytes;
}

bool DiskImageCache::store(const std::string& address, const std::string& bytes) {
    if (bytes.size() > maxFileSize_ || bytes.size() > sizeLimit_)
        return false;
    std::error_code error;
    fs::create_directories(folder_, error);
    const fs::path path = pathFor(address);
    // In the same folder, so the rename stays within one file system and replaces an older file in
    // one step.
    const fs::path temporary = fs::path(path).concat(".tmp");
    if (!writeWhole(temporary, bytes)) {
        fs::remove(temporary, error);
        return false;
    }
    fs::rename(temporary, path, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    const std::string name = path.filename().string();
    // Replacing 300 bytes with 200 must first take off the 300, or both would count.
    forget(name);
    order_.push_front({name, bytes.size()});
    entries_[name] = order_.begin();
    totalSize_ += bytes.size();
    trim();
    return true;
}

void DiskImageCache::remove(const std::string& address) {
    const fs::path path = pathFor(address);
    std::error_code error;
    fs::remove(path, error);
    forget(path.filename().string());
}

void DiskImageCache::removeAll() {
    std::error_code error;
    for (const Entry& entry : order_)
        fs::remove(folder_ / entry.name, error);
    order_.clear();
    entries_.clear();
    totalSize_ = 0;
}

void DiskImageCache::touch(const std::string& name) {
    auto it = entries_.find(name);
    if (it != entries_.end())
        order_.splice(order_.begin(), order_, it->second);
}

// Changes the index only, not the file. The size is read before the list node it lives in is
// erased.
void DiskImageCache::forget(const std::string& name) {
    auto it = entries_.find(name);
    if (it == entries_.end())
        return;
    totalSize_ -= it->second->size;
    order_.erase(it->second);
    entries_.erase(it);
}

void DiskImageCache::trim() {
    std::error_code error;
    // With a limit of 100 and sizes 50, 40, 30 from front to back, the 30 goes and the loop stops
    // at 90.
    while (totalSize_ > sizeLimit_ && !order_.empty()) {
        const Entry last = order_.back();
        fs::remove(folder_ / last.name, error);
        forget(last.name);
    }
}

} // namespace kits::imagecache
