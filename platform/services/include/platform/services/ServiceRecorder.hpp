#pragma once

#include "platform/services/ServiceCall.hpp"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The shared shape of every outside-SDK stand-in: each operation the app calls is appended, in
// order, to an inspectable log that tests read and clear. The log is guarded, so a call from any
// thread is recorded whole.
class ServiceRecorder {
public:
    ServiceRecorder() = default;
    ServiceRecorder(const ServiceRecorder&) = delete;
    ServiceRecorder& operator=(const ServiceRecorder&) = delete;

    // Every recorded call, oldest first.
    std::vector<ServiceCall> calls() const;
    // The recorded calls of one operation, oldest first.
    std::vector<ServiceCall> calls(std::string_view method) const;
    // The newest call of one operation, if any.
    std::optional<ServiceCall> lastCall(std::string_view method) const;
    void clearCalls();

    // One call in the journal that every recorder of the process writes to: which stand-in took
    // it, and the operation. It shows the order of calls across several SDKs.
    struct JournalEntry {
        const ServiceRecorder* service = nullptr;
        std::string method;
        bool operator==(const JournalEntry&) const = default;
    };
    static std::vector<JournalEntry> journal();
    static void clearJournal();

protected:
    ~ServiceRecorder() = default;
    void record(ServiceCall call);

private:
    mutable std::mutex mutex_;
    std::vector<ServiceCall> calls_;
};

} // namespace platform
