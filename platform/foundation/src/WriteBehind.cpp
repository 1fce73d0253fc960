#include "WriteBehind.hpp"

#include "FileDescriptor.hpp"
#include "platform/foundation/FlushWorker.hpp"

#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

using detail::fileFailure;

// fsync of what `path` opens with `flags`; a file that is gone has nothing to flush when `missingOk`.
std::optional<std::string> flushOne(const std::filesystem::path& path, int flags, bool missingOk) {
    const detail::Descriptor fd(::open(path.c_str(), flags | O_CLOEXEC));
    if (fd.get() < 0)
        return missingOk && errno == ENOENT ? std::nullopt : std::optional(fileFailure("open", path, errno));
    if (::fsync(fd.get()) != 0)
        return fileFailure("sync", path, errno);
    return std::nullopt;
}

// The file as it stands, then its folder's entry list (so that the rename survives a power loss).
std::optional<std::string> flushFileAndFolder(const std::filesystem::path& path) {
    if (auto error = flushOne(path, O_RDONLY | O_NONBLOCK, true))
        return error;
    return flushOne(path.parent_path(), O_RDONLY | O_DIRECTORY, false);
}

} // namespace

// Saves are counted; `flushed` is the count the disk is known to hold.
struct WriteBehind::State {
    explicit State(std::filesystem::path path) : path(std::move(path)) {}

    const std::filesystem::path path;
    std::mutex mutex;
    std::condition_variable idle;
    std::uint64_t saved = 0;
    std::uint64_t flushed = 0;
    bool flushing = false;
    // The files the saves replaced, still open: closed by the next flush.
    std::vector<detail::Descriptor> replaced;

    // Lets go of the replaced files, then flushes what was saved up to now, with `lock` held on
    // entry and on return (not meanwhile); the reason when it failed.
    std::optional<std::string> flush(std::unique_lock<std::mutex>& lock) {
        const std::uint64_t taken = saved;
        std::vector<detail::Descriptor> released = std::exchange(replaced, {});
        lock.unlock();
        released.clear();
        std::optional<std::string> error = flushFileAndFolder(path);
        lock.lock();
        if (!error && taken > flushed)
            flushed = taken;
        return error;
    }
};

WriteBehind::WriteBehind(std::filesystem::path path) : state_(std::make_shared<State>(std::move(path))) {}

void WriteBehind::saved(detail::Descriptor replaced) {
    std::lock_guard lock(state_->mutex);
    ++state_->saved;
    if (replaced.get() >= 0)
        state_->replaced.push_back(std::move(replaced));
    if (state_->flushing)
        return;
    state_->flushing = true;
    FlushWorker::shared().post([state = state_] {
        std::unique_lock lock(state->mutex);
        while (state->flushed < state->saved) {
            // A failed flush is left to sync(), which flushes again and says why.
            if (state->flush(lock))
                break;
        }
        state->flushing = false;
        state->idle.notify_all();
    });
}

std::optional<std::string> WriteBehind::sync() {
    std::unique_lock lock(state_->mutex);
    state_->idle.wait(lock, [this] { return !state_->flushing; });
    if (state_->flushed >= state_->saved)
        return std::nullopt;
    return state_->flush(lock);
}

} // namespace platform
