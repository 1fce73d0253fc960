// What one small write to the app's stores costs, beside appending the same bytes to a file in the
// same run (open, write, close per event), so the figures read as ratios on any machine:
// - queuing one measurement event with the queue nearly empty (uploads are dry runs that complete
//   at once, so every sixteenth event moves the queue into a batch);
// - queuing one event with the queue held at its 1,000-record limit (the collector never answers;
//   each event drops the oldest record);
// - one user-defaults write (a key of a store holding a few dozen keys).
// Also the bytes handed to write() per event (from /proc/self/io). Times are this thread's CPU time
// (system calls included), which a loaded machine disturbs much less than the wall clock.

#include "Analytics/Measurement/ZenkaDigitalAnalytics.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/Sandbox.hpp"
#include "platform/foundation/UserDefaults.hpp"

#include "ThreadClock.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

using Sdk = orvo::ZenkaDigitalAnalytics;

constexpr int eventCount = 20'000;

// Bytes this process has handed to write() so far.
std::int64_t bytesWritten() {
    std::ifstream io("/proc/self/io");
    std::string name;
    std::int64_t value = 0;
    while (io >> name >> value) {
        if (name == "wchar:") {
            return value;
        }
    }
    return 0;
}

void freshInstallation(const std::filesystem::path& root) {
    Sdk::resetInstance();
    platform::UserDefaults::resetStandard();
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    platform::Sandbox::setRoot(root);
    platform::RunLoop::main().reset();
    platform::RunLoop::main().useVirtualClock();
}

void loadBundle() {
    std::string error;
    auto bundle = platform::Bundle::load(std::filesystem::path(ORVO_SOURCE_DIR) / "Orvo/Resources", error);
    if (!bundle) {
        std::fprintf(stderr, "measurement_queue_bench: %s\n", error.c_str());
        std::exit(1);
    }
    platform::Bundle::setMain(bundle->withIdentifier("tv.orvo.app"));
}

// One record as the queue stores it, for the baseline and the user-defaults write.
const std::string sampleRecord =
    R"({"tsclient":1700000000000,"sessid":"0123456789abcdef0123456789abcdef","group":"video_measure",)"
    R"("label":"ad_play","value":"1700000000000,preroll"})";

struct Run {
    double seconds = 0;
    std::int64_t bytes = 0;
    double perEvent() const { return seconds / eventCount; }
};

template <class Body> Run measured(Body body) {
    const std::int64_t before = bytesWritten();
    const double start = thread_clock::seconds();
    for (int i = 0; i < eventCount; ++i) {
        body(i);
    }
    return {thread_clock::seconds() - start, bytesWritten() - before};
}

Run appendRecords(const std::filesystem::path& file) {
    const std::string line = sampleRecord + "\n";
    return measured([&](int) {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0 || ::write(fd, line.data(), line.size()) < 0) {
            std::perror("measurement_queue_bench");
            std::exit(1);
        }
        ::close(fd);
    });
}

void startSdk(bool dryRun) {
    Sdk::setDebugOutput([](const std::string&) {});
    Sdk::initSdk_("bench-key", "measurement.orvo.example");
    Sdk::setEnvironmentProduction(true);
    Sdk::dryRun(dryRun);
    Sdk::videoLoadWithCategory("ZAP", "901", "My dance");
}

Run queueNearlyEmpty() {
    startSdk(true);
    auto& loop = platform::RunLoop::main();
    return measured([&](int) {
        Sdk::videoAdPlay("preroll");
        if (Sdk::instance()->isFlushingData()) {
            loop.advance(0); // the dry-run upload completes on the main queue
        }
    });
}

Run queueAtItsLimit() {
    startSdk(false); // the loop never runs: the first upload stays in flight
    while (Sdk::instance()->isFlushingData() == false ||
           Sdk::instance()->eventQueue().count() < orvo::Core::nMaxQueuedRecords) {
        Sdk::videoAdPlay("preroll");
    }
    return measured([&](int) { Sdk::videoAdPlay("preroll"); });
}

Run userDefaultsWrites() {
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    for (int i = 0; i < 40; ++i) {
        defaults.setString("setting" + std::to_string(i), sampleRecord);
    }
    // Each write changes its key's value (a write that changes nothing writes no file): the record
    // and a copy of the same length with its last digit changed take turns, round by round of the
    // 40 keys.
    std::string changed = sampleRecord;
    changed[changed.find("preroll") - 2] = '1';
    return measured([&](int i) {
        defaults.setString("setting" + std::to_string(i % 40), (i / 40) % 2 == 0 ? changed : sampleRecord);
    });
}

void BM_SmallStoreWrites(benchmark::State& state) {
    const auto root =
        std::filesystem::temp_directory_path() / ("orvo-store-bench-" + std::to_string(::getpid()));
    loadBundle();
    Run baseline, empty, full, defaults;
    for (auto _ : state) {
        freshInstallation(root);
        baseline = appendRecords(root / "baseline.log");
        freshInstallation(root);
        empty = queueNearlyEmpty();
        freshInstallation(root);
        full = queueAtItsLimit();
        freshInstallation(root);
        defaults = userDefaultsWrites();
    }
    const double events = eventCount;
    state.counters["append_us"] = baseline.perEvent() * 1e6;
    state.counters["queue_empty_us"] = empty.perEvent() * 1e6;
    state.counters["queue_full_us"] = full.perEvent() * 1e6;
    state.counters["defaults_us"] = defaults.perEvent() * 1e6;
    state.counters["queue_empty_vs_append"] = empty.seconds / baseline.seconds;
    state.counters["queue_full_vs_append"] = full.seconds / baseline.seconds;
    state.counters["queue_full_vs_empty"] = full.seconds / empty.seconds;
    state.counters["defaults_vs_append"] = defaults.seconds / baseline.seconds;
    state.counters["append_bytes"] = static_cast<double>(baseline.bytes) / events;
    state.counters["queue_empty_bytes"] = static_cast<double>(empty.bytes) / events;
    state.counters["queue_full_bytes"] = static_cast<double>(full.bytes) / events;
    state.counters["defaults_bytes"] = static_cast<double>(defaults.bytes) / events;

    Sdk::resetInstance();
    platform::UserDefaults::resetStandard();
    platform::RunLoop::main().reset();
    std::filesystem::remove_all(root);
}

BENCHMARK(BM_SmallStoreWrites)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
