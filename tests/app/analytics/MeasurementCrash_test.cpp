#include "MeasurementTestFixture.hpp"

#include "kits/json/Decode.hpp"
#include "platform/foundation/Keychain.hpp"
#include "platform/foundation/Sandbox.hpp"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace analytics_test {
namespace {

using Sdk = orvo::ZenkaDigitalAnalytics;

// The writer process is this test program again, running this test with these variables set.
constexpr const char* writerRootVariable = "ORVO_MEASUREMENT_WRITER_ROOT";
constexpr const char* writerFdVariable = "ORVO_MEASUREMENT_WRITER_FD";
constexpr int writerAcknowledgementFd = 3;
// Batches the writer handed to its (dry-run) uploads, one debug line each, beside the Documents.
constexpr const char* sentLogName = "sent-batches.log";
const std::string uploadLinePrefix = "ZKDACore:AnalyticsHit:UrlTarget: ";
const std::string batchMarker = ", sData: ";

// Rounds of the kill test; ORVO_MEASUREMENT_KILL_ROUNDS asks for more.
int killRounds() {
    const char* text = std::getenv("ORVO_MEASUREMENT_KILL_ROUNDS");
    const int rounds = text ? std::atoi(text) : 0;
    return rounds > 0 ? rounds : 3;
}

// The writer: queues numbered error events for ever in the installation at `root`, telling the
// parent each number once its call has returned. Its uploads are dry runs that complete on the next
// loop pass, so the queue keeps moving into new batches. Never returns.
[[noreturn]] void queueUntilKilled(const std::filesystem::path& root, int acknowledgements) {
    platform::Sandbox::setRoot(root);
    platform::Keychain::resetStandard();
    const int sentLog = ::open((root / sentLogName).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    Sdk::setDebugOutput([sentLog](const std::string& line) {
        if (line.starts_with(uploadLinePrefix)) {
            const std::string text = line + "\n";
            if (::write(sentLog, text.data(), text.size()) < 0) {
                ::_exit(2);
            }
        }
    });
    Sdk::initSdk_("writer-key", "measurement.orvo.example");
    Sdk::dryRun(true);
    Sdk::videoLoadWithCategory("ZAP", "901", "My dance");
    for (int number = 1;; ++number) {
        Sdk::videoErrorWithMessage(std::to_string(number));
        if (::write(acknowledgements, &number, sizeof number) != sizeof number) {
            ::_exit(1);
        }
        platform::RunLoop::main().runOnce(0);
    }
}

// A fresh process (a forked copy of this one could inherit a lock another thread holds) running
// the writer; its acknowledgements arrive on `acknowledgements`.
pid_t spawnWriter(const std::filesystem::path& root, int& acknowledgements) {
    int channel[2];
    if (::pipe2(channel, O_CLOEXEC) != 0) {
        return -1;
    }
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> variables{std::string(writerRootVariable) + "=" + root.string(),
                                       std::string(writerFdVariable) + "=" +
                                           std::to_string(writerAcknowledgementFd)};
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (!std::string_view(*variable).starts_with("GTEST_")) {
            variables.emplace_back(*variable);
        }
    }
    std::vector<char*> envp;
    for (auto& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(filter.c_str()), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], writerAcknowledgementFd);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(channel[1]);
    acknowledgements = channel[0];
    return pid;
}

// The next acknowledged number, or none when the writer has stopped (or went quiet for a minute).
std::optional<int> nextAcknowledgement(int fd) {
    pollfd ready{fd, POLLIN, 0};
    int number = 0;
    if (::poll(&ready, 1, 60'000) <= 0 || ::read(fd, &number, sizeof number) != sizeof number) {
        return std::nullopt;
    }
    return number;
}

// How far the writer got before it was killed.
struct Progress {
    int acknowledged = 0;
    bool killed = false;
};

// Lets the writer queue `target` events, then kills it at a random moment of the next few, and
// reads every acknowledgement it wrote before it died.
Progress killWhileQueuing(pid_t writer, int fd, int target, std::mt19937& random) {
    using Clock = std::chrono::steady_clock;
    Progress progress;
    Clock::time_point first;
    while (progress.acknowledged < target) {
        std::optional<int> number = nextAcknowledgement(fd);
        if (!number) {
            break;
        }
        if (progress.acknowledged == 0) {
            first = Clock::now();
        }
        progress.acknowledged = *number;
    }
    // Up to three events' time from now (spinning, not sleeping), so the kill falls anywhere in
    // an event: reading the queue, writing it, moving it into a batch.
    const auto perEvent = (Clock::now() - first) / std::max(progress.acknowledged - 1, 1);
    const auto until = Clock::now() + perEvent * std::uniform_real_distribution<double>(0, 3)(random);
    while (Clock::now() < until) {
    }
    ::kill(writer, SIGKILL);
    int status = 0;
    ::waitpid(writer, &status, 0);
    progress.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    while (std::optional<int> number = nextAcknowledgement(fd)) {
        progress.acknowledged = *number;
    }
    ::close(fd);
    return progress;
}

// The numbers of the error events in a list of events.
void collectNumbers(const std::vector<orvo::MeasurementEvent>& events, std::set<int>& numbers) {
    for (const auto& event : events) {
        if (event.label == "error") {
            numbers.insert(std::stoi(event.value.substr(event.value.rfind(',') + 1)));
        }
    }
}

// The events of every batch the writer's uploads took over; a line the kill cut short is skipped
// (its batch is still pending).
std::vector<orvo::MeasurementEvent> sentEvents(const std::filesystem::path& log) {
    std::vector<orvo::MeasurementEvent> sent;
    std::ifstream file(log);
    for (std::string line; std::getline(file, line);) {
        const std::size_t at = line.find(batchMarker);
        if (at == std::string::npos) {
            continue;
        }
        auto batch =
            kits::json::decode<std::vector<orvo::MeasurementEvent>>(line.substr(at + batchMarker.size()));
        if (batch) {
            sent.insert(sent.end(), batch.value().begin(), batch.value().end());
        }
    }
    return sent;
}

TEST_F(MeasurementTest, AKilledProcessLosesNoQueuedEvent) {
    if (const char* root = std::getenv(writerRootVariable)) {
        std::filesystem::remove_all(sandbox().path()); // the writer works in the parent's sandbox
        queueUntilKilled(root, std::atoi(std::getenv(writerFdVariable)));
    }
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> stopAfter(1, 200);
    const std::filesystem::path log = sandbox().path() / sentLogName;
    for (int round = 0; round < killRounds(); ++round) {
        const int target = stopAfter(random);
        SCOPED_TRACE("round " + std::to_string(round) + ", killed after " + std::to_string(target));
        freshInstallation();
        std::filesystem::remove(log);
        int acknowledgements = -1;
        const pid_t writer = spawnWriter(sandbox().path(), acknowledgements);
        ASSERT_GT(writer, 0);
        const Progress progress = killWhileQueuing(writer, acknowledgements, target, random);
        ASSERT_TRUE(progress.killed) << "the writer stopped on its own";
        ASSERT_GE(progress.acknowledged, target) << "the writer stopped or hung before the kill";

        // Both files still parse, and every acknowledged event is in one of them or was uploaded.
        std::set<int> found;
        collectNumbers(queued(), found);
        collectNumbers(pending(), found);
        collectNumbers(sentEvents(log), found);
        for (int i = 1; i <= progress.acknowledged; ++i) {
            EXPECT_EQ(found.count(i), 1u) << "event " << i << " was lost";
        }
    }
}

} // namespace
} // namespace analytics_test
