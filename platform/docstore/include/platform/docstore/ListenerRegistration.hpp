#pragma once

#include <memory>

namespace platform {

class SnapshotListener;

// Keeps a snapshot listener going until remove(); after remove() its listener is never called again.
// Letting the registration go without remove() keeps listening, as the phone's does.
class ListenerRegistration {
public:
    ListenerRegistration() = default;
    explicit ListenerRegistration(std::shared_ptr<SnapshotListener> listener)
        : listener_(std::move(listener)) {}

    void remove();
    bool isActive() const;

private:
    std::shared_ptr<SnapshotListener> listener_;
};

} // namespace platform
