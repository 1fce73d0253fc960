#pragma once

#include <cstdint>
#include <filesystem>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>

namespace kits::imagecache {

// Picture files by address in one folder, one file per address, named after the SHA-256 digest
// of the address (so an address never becomes a path). Files are written whole (temporary file,
// rename), so a killed process leaves the old file or the new one; writes do not wait for the disk
// (a file a power loss damaged does not decode, and the downloader drops it and fetches the picture
// again). The folder is bounded in bytes:
// storing past the limit removes the least recently used files first; reading a file makes it
// the most recently used (its modification time, so the order outlives the process).
class DiskImageCache {
public:
    DiskImageCache(std::filesystem::path folder, std::uint64_t sizeLimit, std::uint64_t maxFileSize);

    // The stored bytes, or nothing when there is no file (or it cannot be read whole, or has
    // grown past the file limit, in which case it is removed).
    std::optional<std::string> data(const std::string& address);
    // Stores the bytes; false when they could not be written (the old file then stays).
    bool store(const std::string& address, const std::string& bytes);
    void remove(const std::string& address);
    void removeAll();

    bool contains(const std::string& address) const;
    std::uint64_t totalSize() const { return totalSize_; }
    std::uint64_t sizeLimit() const { return sizeLimit_; }
    const std::filesystem::path& folder() const { return folder_; }
    // The file an address is kept in.
    std::filesystem::path pathFor(const std::string& address) const;

private:
    struct Entry {
        std::string name;
        std::uint64_t size = 0;
    };
    using Order = std::list<Entry>; // most recently used first

    void loadIndex();
    void touch(const std::string& name);
    void forget(const std::string& name);
    void trim();

    std::filesystem::path folder_;
    std::uint64_t sizeLimit_;
    std::uint64_t maxFileSize_;
    std::uint64_t totalSize_ = 0;
    Order order_;
    std::unordered_map<std::string, Order::iterator> entries_;
};

} // namespace kits::imagecache
