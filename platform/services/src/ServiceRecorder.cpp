/*
 * Keeps two logs of every recorded call. Each recorder has its own list with the full calls, and
 * one journal shared by all recorders holds just the recorder's address and the method, which
 * shows the order across services. record() writes to both, but each is cleared separately, and
 * readers get copies.
 */
#include "platform/services/ServiceRecorder.hpp"
#include "platform/foundation/SharedReset.hpp"

#include <algorithm>

namespace platform {

namespace {

struct Journal {
    std::mutex mutex;
    std::vector<ServiceRecorder::JournalEntry> entries;
};

// The journal is created on first use, so a recorder can record without any setup before it.
Journal& sharedJournal() {
    static Journal journal;
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { ServiceRecorder::clearJournal(); });
    return journal;
}

} // namespace

std::vector<ServiceRecorder::JournalEntry> ServiceRecorder::journal() {
    Journal& journal = sharedJournal();
    std::lock_guard lock(journal.mutex);
    return journal.entries;
}

void ServiceRecorder::clearJournal() {
    Journal& journal = sharedJournal();
    std::lock_guard lock(journal.mutex);
    journal.entries.clear();
}

std::vector<ServiceCall> ServiceRecorder::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<ServiceCall> ServiceRecorder::calls(std::string_view method) const {
    std::lock_guard lock(mutex_);
    std::vector<ServiceCall> matching;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(matching),
                 [method](const ServiceCall& call) { return call.method == method; });
    return matching;
}

std::optional<ServiceCall> ServiceRecorder::lastCall(std::string_view method) const {
    std::lock_guard lock(mutex_);
    // Searching from the back finds the newest match first: after calls A, B, A it gives the
    // third.
    auto found = std::find_if(calls_.rbegin(), calls_.rend(),
                              [method](const ServiceCall& call) { return call.method == method; });
    if (found == calls_.rend()) {
        return std::nullopt;
    }
    return *found;
}

void ServiceRecorder::clearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

void ServiceRecorder::record(ServiceCall call) {
    {
        // The inner scope releases the journal's lock before mutex_ is taken, so the two are never
        // held together here. The method is copied into the journal before the call is moved away
        // below.
        Journal& journal = sharedJournal();
        std::lock_guard lock(journal.mutex);
        journal.entries.push_back({this, call.method});
    }
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

} // namespace platform
