/*
 * Keeps the last flags read from a reachability reference and a running mark for the notifier,
 * which starts only once flags are known.
 */
#include "platform/system/Reachability.hpp"

#include "platform/system/NetworkReachability.hpp"

namespace platform {

Reachability::Reachability(std::unique_ptr<NetworkReachability> reference, QualityOfService queueQoS)
    : reference_(std::move(reference)), queueQoS_(queueQoS) {}

Reachability::~Reachability() {
    stopNotifier();
}

std::unique_ptr<Reachability> Reachability::make(QualityOfService queueQoS) {
    auto reference = NetworkReachability::createWithAddress(SocketAddressIPv4{});
    if (!reference) {
        return nullptr;
    }
    return std::unique_ptr<Reachability>(new Reachability(std::move(reference), queueQoS));
}

bool Reachability::startNotifier() {
    if (notifierRunning_) {
        return true;
    }
    if (!readFlags()) {
        return false;
    }
    notifierRunning_ = true;
    return true;
}

void Reachability::stopNotifier() {
    notifierRunning_ = false;
}

// A failed query leaves flags_ as it was, so the last good value is returned: after 0 was read, a
// failure still gives 0, and startNotifier() succeeds.
std::optional<std::uint32_t> Reachability::readFlags() {
    if (auto flags = reference_->flags()) {
        flags_ = flags;
    }
    return flags_;
}

} // namespace platform
