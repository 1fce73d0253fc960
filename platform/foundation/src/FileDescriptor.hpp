#pragma once

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include <unistd.h>

namespace platform::detail {

// "operation path: reason" for a failed file operation.
inline std::string fileFailure(const char* operation, const std::filesystem::path& path, int error) {
    return std::string(operation) + " " + path.string() + ": " + std::strerror(error);
}

// A file descriptor that is closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    // Closes now, so that a failing close can be reported.
    int close() {
        int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

} // namespace platform::detail
