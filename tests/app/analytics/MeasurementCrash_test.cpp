#include "MeasurementTestFixture.hpp"

#include <cstdlib>
#include <random>
#include <set>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace analytics_test {
namespace {

using Sdk = orvo::ZenkaDigitalAnalytics;

// Rounds of the kill test; ORVO_MEASUREMENT_KILL_ROUNDS asks for more.
int killRounds() {
    const char* text = std::getenv("ORVO_MEASUREMENT_KILL_ROUNDS");
    const int rounds = text ? std::atoi(text) : 0;
    return rounds > 0 ? rounds : 3;
}

// The child: queues numbered events for ever, telling the parent each number once the call has
// returned. Never returns.
[[noreturn]] void queueForEver(int acknowledgements) {
    Sdk::setDebugOutput([](const std::string&) {});
    Sdk::initSdk_("child-key", "measurement.orvo.example");
    Sdk::dryRun(true); // the child never runs its loop: one batch stays in flight, the rest queues
    Sdk::videoLoadWithCategory("ZAP", "901", "My dance");
    for (int number = 1;; ++number) {
        Sdk::videoErrorWithMessage(std::to_string(number));
        if (::write(acknowledgements, &number, sizeof number) != sizeof number) {
            ::_exit(1);
        }
    }
}

TEST_F(MeasurementTest, AKilledProcessLosesNoQueuedEvent) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> stopAfter(1, 120);
    for (int round = 0; round < killRounds(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        freshInstallation();
        const int target = stopAfter(random);
        int channel[2];
        ASSERT_EQ(::pipe(channel), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(channel[0]);
            queueForEver(channel[1]);
        }
        ::close(channel[1]);
        int acknowledged = 0;
        int number = 0;
        while (acknowledged < target && ::read(channel[0], &number, sizeof number) == sizeof number) {
            acknowledged = number;
        }
        ::kill(child, SIGKILL); // somewhere in the middle of queuing a later event
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(channel[0]);
        ASSERT_EQ(acknowledged, target);

        // Both files still parse, and every acknowledged event is in one of them.
        std::set<int> found;
        for (const auto& stored : {queued(), pending()}) {
            for (const auto& event : stored) {
                if (event.label == "error") {
                    found.insert(std::stoi(event.value.substr(event.value.rfind(',') + 1)));
                }
            }
        }
        for (int i = 1; i <= acknowledged; ++i) {
            EXPECT_EQ(found.count(i), 1u) << "event " << i << " was lost";
        }
    }
}

} // namespace
} // namespace analytics_test
