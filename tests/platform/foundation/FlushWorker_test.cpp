#include "platform/foundation/FlushWorker.hpp"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

using platform::FlushWorker;

namespace {

// The jobs run one after another in the order they were posted, whether the thread was started
// ahead (once or more) or by the first post. Each case runs in a child process of its own, where
// the worker has not started yet (a child starts its own thread).
TEST(FlushWorkerTest, JobsRunInTheOrderPostedHoweverTheThreadStarted) {
    struct Case {
        std::string name;
        int startsAhead;
    };
    const std::vector<Case> cases = {
        {"started by the first post", 0}, {"started ahead", 1}, {"started ahead twice", 2}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FlushWorker& worker = FlushWorker::shared();
            for (int start = 0; start < each.startsAhead; ++start)
                worker.start();
            std::vector<int> ran; // the worker's only until the last job has run
            std::promise<void> done;
            for (int job = 0; job < 100; ++job)
                worker.post([&ran, job] { ran.push_back(job); });
            worker.post([&done] { done.set_value(); });
            done.get_future().wait();
            bool inOrder = ran.size() == 100;
            for (int job = 0; inOrder && job < 100; ++job)
                inOrder = ran[static_cast<std::size_t>(job)] == job;
            ::_exit(inOrder ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
}

} // namespace
