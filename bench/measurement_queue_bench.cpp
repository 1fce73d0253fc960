// Queuing measurement events: each event rewrites the queue file (and the last-event file), and
// every sixteenth moves the queue into a pending batch. Uploads are dry runs, so only the disk work
// is measured. Reports events per second and the bytes written per event (from /proc/self/io).

#include "Analytics/Measurement/ZenkaDigitalAnalytics.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/Sandbox.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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

void BM_QueueEvents(benchmark::State& state) {
    const auto root = std::filesystem::temp_directory_path() / "orvo-measurement-bench";
    prepareInstallation(root);
    using Sdk = orvo::ZenkaDigitalAnalytics;
    Sdk::setDebugOutput([](const std::string&) {});
    Sdk::initSdk_("bench-key", "measurement.orvo.example");
    Sdk::setEnvironmentProduction(true);
    Sdk::dryRun(true);
    Sdk::videoLoadWithCategory("ZAP", "901", "My dance");
    auto& loop = platform::RunLoop::main();

    std::int64_t bytes = 0;
    for (auto _ : state) {
        const std::int64_t before = bytesWritten();
        for (int i = 0; i < eventCount; ++i) {
            Sdk::videoAdPlay("preroll");
            if (Sdk::instance()->isFlushingData()) {
                loop.advance(0); // the dry-run upload completes on the main queue
            }
        }
        bytes += bytesWritten() - before;
    }
    const double events = static_cast<double>(eventCount) * static_cast<double>(state.iterations());
    state.counters["events_per_second"] = benchmark::Counter(events, benchmark::Counter::kIsRate);
    state.counters["bytes_written_per_event"] = static_cast<double>(bytes) / events;

    Sdk::resetInstance();
    loop.reset();
    std::filesystem::remove_all(root);
}

BENCHMARK(BM_QueueEvents)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
