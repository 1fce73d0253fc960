#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace platform {

class NetworkReachability;

/// Service quality of the monitor's private serial queue.
enum class QualityOfService { background, utility, defaultQoS, userInitiated, userInteractive };

/// A reachability monitor for the general internet (the IPv4 zero address). Starting its
/// notifier reads the flags once; later reads are synchronous. Dropping it stops the notifier.
class Reachability {
public:
    /// None when the system refuses to watch the address.
    static std::unique_ptr<Reachability> make(QualityOfService queueQoS = QualityOfService::defaultQoS);
    ~Reachability();
    Reachability(const Reachability&) = delete;
    Reachability& operator=(const Reachability&) = delete;

    /// Installs the system callback and reads the flags once. False when the flags cannot be read.
    bool startNotifier();
    void stopNotifier();
    bool isNotifierRunning() const { return notifierRunning_; }

    /// The flags as last read; none until first read.
    std::optional<std::uint32_t> flags() const { return flags_; }
    /// Reads the flags again (synchronously on the monitor's queue) and answers them.
    std::optional<std::uint32_t> readFlags();

    bool allowsCellularConnection = true;
    QualityOfService queueQoS() const { return queueQoS_; }

private:
    Reachability(std::unique_ptr<NetworkReachability> reference, QualityOfService queueQoS);
    std::unique_ptr<NetworkReachability> reference_;
    QualityOfService queueQoS_;
    std::optional<std::uint32_t> flags_;
    bool notifierRunning_ = false;
};

} // namespace platform
