// Queuing measurement events: each event rewrites the queue file (and the last-event file), and
// every sixteenth moves the queue into a pending batch. Uploads are dry runs, so only the disk work
// is measured. Reports events per second and the bytes written per event (from /proc/self/io),
// beside a baseline measured in the same run: appending the same record bytes to one file (open,
// write, close per event), so the figures read as ratios on any machine.

#include "Analytics/Measurement/ZenkaDigitalAnalytics.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/Sandbox.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int eventCount = 100'000;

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

void prepareInstallation(const std::filesystem::path& root) {
    std::filesystem::remove_all(root);
    platform::Sandbox::setRoot(root);
    std::string error;
    auto bundle = platform::Bundle::load(std::filesystem::path(ORVO_SOURCE_DIR) / "Orvo/Resources", error);
    if (!bundle) {
        std::fprintf(stderr, "measurement_queue_bench: %s\n", error.c_str());
        std::exit(1);
    }
    platform::Bundle::setMain(bundle->withIdentifier("tv.orvo.app"));
    platform::RunLoop::main().reset();
    platform::RunLoop::main().useVirtualClock();
}

// One record as the queue stores it, for the baseline.
const std::string sampleRecord =
    R"({"tsclient":1700000000000,"sessid":"0123456789abcdef0123456789abcdef","group":"video_measure",)"
    R"("label":"ad_play","value":"1700000000000,preroll"},)";

struct Run {
    double seconds = 0;
    std::int64_t bytes = 0;
};

template <class Body> Run measured(Body body) {
    const std::int64_t before = bytesWritten();
    const auto start = std::chrono::steady_clock::now();
    body();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return {elapsed.count(), bytesWritten() - before};
}

// The baseline: each event appends its record to one file.
Run appendRecords(const std::filesystem::path& file) {
    return measured([&] {
        for (int i = 0; i < eventCount; ++i) {
            const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
            if (fd < 0 || ::write(fd, sampleRecord.data(), sampleRecord.size()) < 0) {
                std::perror("measurement_queue_bench");
                std::exit(1);
            }
            ::close(fd);
        }
    });
}

Run queueEvents() {
    using Sdk = orvo::ZenkaDigitalAnalytics;
    Sdk::setDebugOutput([](const std::string&) {});
    Sdk::initSdk_("bench-key", "measurement.orvo.example");
    Sdk::setEnvironmentProduction(true);
    Sdk::dryRun(true);
    Sdk::videoLoadWithCategory("ZAP", "901", "My dance");
    auto& loop = platform::RunLoop::main();
    Run run = measured([&] {
        for (int i = 0; i < eventCount; ++i) {
            Sdk::videoAdPlay("preroll");
            if (Sdk::instance()->isFlushingData()) {
                loop.advance(0); // the dry-run upload completes on the main queue
            }
        }
    });
    Sdk::resetInstance();
    return run;
}

void BM_QueueEvents(benchmark::State& state) {
    const auto root =
        std::filesystem::temp_directory_path() / ("orvo-measurement-bench-" + std::to_string(::getpid()));
    prepareInstallation(root);
    std::filesystem::create_directories(root);
    Run queue;
    Run baseline;
    for (auto _ : state) {
        baseline = appendRecords(root / "baseline.log");
        queue = queueEvents();
    }
    const double events = eventCount;
    state.counters["events_per_second"] = events / queue.seconds;
    state.counters["bytes_written_per_event"] = static_cast<double>(queue.bytes) / events;
    state.counters["baseline_events_per_second"] = events / baseline.seconds;
    state.counters["baseline_bytes_per_event"] = static_cast<double>(baseline.bytes) / events;
    state.counters["time_vs_baseline"] = queue.seconds / baseline.seconds;
    state.counters["bytes_vs_baseline"] =
        static_cast<double>(queue.bytes) / static_cast<double>(baseline.bytes);

    platform::RunLoop::main().reset();
    std::filesystem::remove_all(root);
}

BENCHMARK(BM_QueueEvents)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
