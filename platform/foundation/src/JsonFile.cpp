#include "JsonFile.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::string failure(const char* operation, const std::filesystem::path& path, int error) {
    return std::string(operation) + " " + path.string() + ": " + std::strerror(error);
}

// A file descriptor that is closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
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

// Reads the whole file; nullopt with `error` set when it cannot be read.
std::optional<std::string> readAll(const std::filesystem::path& path, int& error) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        error = errno;
        return std::nullopt;
    }
    std::string text;
    char buffer[16384];
    for (;;) {
        ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            error = errno;
            return std::nullopt;
        }
        if (count == 0) {
            return text;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
}

bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t count = ::write(fd, text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    return true;
}

// Flushes the folder's entry list, so that a rename inside it survives a power loss.
std::optional<std::string> syncFolder(const std::filesystem::path& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0 || ::fsync(fd.get()) != 0) {
        return failure("sync", folder, errno);
    }
    return std::nullopt;
}

} // namespace

JsonFile::JsonFile(std::filesystem::path path, mode_t mode, std::string owner)
    : path_(std::move(path)), mode_(mode), owner_(std::move(owner)) {}

std::string JsonFile::temporaryPrefix() const {
    return "." + path_.filename().string() + ".tmp-";
}

boost::json::object JsonFile::load() const {
    removeStaleTemporaries();
    std::error_code ignored;
    if (!std::filesystem::exists(path_, ignored)) {
        return {};
    }
    int error = 0;
    std::optional<std::string> text = readAll(path_, error);
    if (!text) {
        setAside(std::strerror(error));
        return {};
    }
    std::error_code parseError;
    boost::json::value value = boost::json::parse(*text, parseError);
    if (parseError) {
        setAside("not JSON (" + parseError.message() + ")");
        return {};
    }
    if (!value.is_object()) {
        setAside("not a JSON object");
        return {};
    }
    return std::move(value.as_object());
}

std::optional<std::string> JsonFile::save(const boost::json::object& object) const {
    std::filesystem::path folder = path_.parent_path();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);

    std::string temporary = (folder / (temporaryPrefix() + "XXXXXX")).string();
    Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        return failure("create", temporary, errno);
    }
    auto abandon = [&](const char* operation) {
        std::string reason = failure(operation, temporary, errno);
        ::unlink(temporary.c_str());
        return reason;
    };
    if (::fchmod(fd.get(), mode_) != 0) {
        return abandon("chmod");
    }
    if (!writeAll(fd.get(), boost::json::serialize(object))) {
        return abandon("write");
    }
    if (::fsync(fd.get()) != 0) {
        return abandon("sync");
    }
    if (fd.close() != 0) {
        return abandon("close");
    }
    if (::rename(temporary.c_str(), path_.c_str()) != 0) {
        return abandon("rename");
    }
    return syncFolder(folder);
}

void JsonFile::removeStaleTemporaries() const {
    std::error_code error;
    std::string prefix = temporaryPrefix();
    for (const auto& entry : std::filesystem::directory_iterator(path_.parent_path(), error)) {
        if (entry.path().filename().string().starts_with(prefix)) {
            std::error_code ignored;
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

void JsonFile::setAside(const std::string& reason) const {
    std::filesystem::path aside = path_;
    aside += ".corrupt";
    std::error_code ignored;
    for (int n = 2; std::filesystem::exists(aside, ignored); ++n) {
        aside = path_;
        aside += ".corrupt-" + std::to_string(n);
    }
    if (::rename(path_.c_str(), aside.c_str()) == 0) {
        std::fprintf(stderr, "%s: set aside unreadable store %s as %s: %s\n", owner_.c_str(), path_.c_str(),
                     aside.c_str(), reason.c_str());
    } else {
        std::fprintf(stderr, "%s: unreadable store %s (%s) could not be set aside: %s\n", owner_.c_str(),
                     path_.c_str(), reason.c_str(), std::strerror(errno));
    }
}

} // namespace platform
