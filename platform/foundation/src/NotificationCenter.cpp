/*
 * Delivers named notifications to registered blocks, synchronously and on the posting thread. The
 * center owns a registry that hands out ids; a token refers to that registry weakly and removes
 * its entry by id. Posting works on a copied list of matching entries, so no lock is held while
 * blocks run and they may add, remove or post themselves.
 */
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/SharedReset.hpp"

#include <algorithm>
#include <mutex>
#include <vector>

namespace platform {

class NotificationRegistry {
public:
    struct Entry {
        std::uint64_t id;
        std::string name;
        std::shared_ptr<NotificationCenter::Block> block;
    };

    std::uint64_t add(const std::string& name, NotificationCenter::Block block) {
        std::lock_guard lock(mutex_);
        const auto id = ++lastId_;
        entries_.push_back(Entry{id, name, std::make_shared<NotificationCenter::Block>(std::move(block))});
        return id;
    }

    void remove(std::uint64_t id) {
        // Declared before the lock, so it is destroyed after the unlock: what the block captured
        // may call back into the registry as it dies, which would deadlock under the mutex.
        std::shared_ptr<NotificationCenter::Block> released;
        std::lock_guard lock(mutex_);
        auto found =
            std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
        if (found != entries_.end()) {
            released = std::move(found->block);
            entries_.erase(found);
        }
    }

    bool contains(std::uint64_t id) {
        std::lock_guard lock(mutex_);
        return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    }

    // Returns copies in the order of registration; the blocks themselves are shared, not copied.
    std::vector<Entry> observersOf(const std::string& name) {
        std::lock_guard lock(mutex_);
        std::vector<Entry> matching;
        for (const auto& entry : entries_) {
            if (entry.name == name)
                matching.push_back(entry);
        }
        return matching;
    }

private:
    std::mutex mutex_;
    std::vector<Entry> entries_;
    std::uint64_t lastId_ = 0;
};

// The source ends up without a registry and with id 0, which is never handed out since ids start
// at 1; so only one token can remove the observer.
ObserverToken::ObserverToken(ObserverToken&& other) noexcept
    : registry_(std::move(other.registry_)), id_(other.id_) {
    other.registry_.reset();
    other.id_ = 0;
}

ObserverToken& ObserverToken::operator=(ObserverToken&& other) noexcept {
    if (this != &other) {
        // The observer held so far is removed first, or it would stay registered with no token
        // left to remove it.
        remove();
        registry_ = std::move(other.registry_);
        id_ = other.id_;
        other.registry_.reset();
        other.id_ = 0;
    }
    return *this;
}

void ObserverToken::remove() {
    // Once the registry is gone, lock() gives null and there is nothing to remove. A second call
    // does nothing either.
    if (auto registry = registry_.lock())
        registry->remove(id_);
    registry_.reset();
    id_ = 0;
}

bool ObserverToken::isActive() const {
    auto registry = registry_.lock();
    return registry && registry->contains(id_);
}

NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter center;
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { center.reset(); });
    return center;
}

NotificationCenter::NotificationCenter() : registry_(std::make_shared<NotificationRegistry>()) {}

ObserverToken NotificationCenter::addObserver(const std::string& name, Block block) {
    return ObserverToken(registry_, registry_->add(name, std::move(block)));
}

void NotificationCenter::post(const Notification& notification) {
    // The blocks are shared with the registry, so one that removes itself stays alive while it runs.
    for (const auto& entry : registry_->observersOf(notification.name)) {
        // Asked again before each call, so an observer removed by an earlier block of this post is
        // not called. One added meanwhile is not in the list and waits for the next post.
        if (registry_->contains(entry.id))
            (*entry.block)(notification);
    }
}

void NotificationCenter::reset() {
    // Ids start again at 1, yet an old token cannot remove a new observer, because it still points
    // to the old registry.
    registry_ = std::make_shared<NotificationRegistry>();
}

} // namespace platform
