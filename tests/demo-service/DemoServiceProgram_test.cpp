/*
 * Runs the built orvo-demo-service program as a child process and checks its options, its first
 * line of output and its exit codes. Child starts it with pipes on standard input and output. The
 * serving test reads one JSON line with the ports and the CA file, sends requests through perform,
 * and then ends the program by closing its input or with SIGTERM. The tests are skipped when the
 * program hasn't been built.
 */
#include "CurlClient.hpp"
#include "support/TestSandbox.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TestPaths.hpp"
#include <csignal>
#include <string>
#include <vector>

// POSIX leaves it to the program to declare this; it is passed on so that the child gets the
// test's environment.
extern char** environ;

namespace {

const std::filesystem::path program =
    std::filesystem::path(ORVO_BINARY_DIR) / "demo-service/orvo-demo-service";

// The program as a child, its standard input and output on pipes.
class Child {
public:
    explicit Child(std::vector<std::string> arguments) {
        int in[2], out[2];
        // O_CLOEXEC keeps the parent's pipe ends out of the child, while the copies made by
        // adddup2 lose the flag and stay open. Otherwise the child would itself hold the write end
        // of its input and would not see it close after closeInput.
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        // This has to come before the pointers are collected, because inserting moves the strings
        // that argv points into.
        arguments.insert(arguments.begin(), program.string());
        std::vector<char*> argv;
        for (auto& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
            // posix_spawn leaves the pid unspecified on failure, and started() relies on it being
            // positive only for a real child.
            pid_ = -1;
        }
        // The parent then closes the child's pipe ends: if it kept out[1] open, reading stdout_
        // would not reach the end when the child exits.
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        stdin_ = in[1];
        stdout_ = out[0];
    }
    // A child nobody waited for, as after a failed assertion, is killed and reaped here. Once
    // wait() has run the pid is left alone, since the system may have given it to another process.
    ~Child() {
        closeInput();
        if (stdout_ >= 0) {
            ::close(stdout_);
        }
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    void closeInput() {
        if (stdin_ >= 0) {
            ::close(stdin_);
            stdin_ = -1;
        }
    }
    // The first line of standard output, waiting at most `seconds`.
    std::string readLine(int seconds) {
        std::string line;
        char c = 0;
        pollfd watched{stdout_, POLLIN, 0};
        // Reads byte by byte so that nothing after the newline is taken from the pipe. It also
        // stops at a timeout or at the end of the output and returns what it has, so an empty
        // string can mean no output at all.
        while (::poll(&watched, 1, seconds * 1000) == 1 && ::read(stdout_, &c, 1) == 1 && c != '\n') {
            line += c;
        }
        return line;
    }
    // The exit status, or -1 when it ended otherwise.
    int wait() {
        // Blocks without a limit, so call it once the child has been told to end or is due to end
        // by itself.
        int status = 0;
        ::waitpid(pid_, &status, 0);
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int stdin_ = -1;
    int stdout_ = -1;
    bool exited_ = false;
};

class DemoServiceProgram : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(program)) {
            GTEST_SKIP() << program << " is not built";
        }
    }
    support::TestSandbox sandbox;
};

TEST_F(DemoServiceProgram, ServesUntilItsInputClosesOrItIsTerminated) {
    const std::string fixtures =
        (std::filesystem::path(ORVO_SOURCE_DIR) / "tests/demo-service/fixtures").string();
    // Both rounds use the same state folder, so the second starts with the certificate of the
    // first. The arguments also cover both spellings of an option, "--name value" and
    // "--name=value".
    for (bool bySignal : {false, true}) {
        SCOPED_TRACE(bySignal ? "SIGTERM" : "input closed");
        Child child({"--state-dir", (sandbox / "state").string(), "--fixtures=" + fixtures});
        ASSERT_TRUE(child.started());
        // No ports are given on the command line, so this line is the only way to learn them.
        std::string line = child.readLine(60);
        boost::system::error_code error;
        auto ready = boost::json::parse(line, error);
        ASSERT_FALSE(error) << line;
        const auto& fields = ready.as_object();
        EXPECT_EQ(fields.at("caFile").as_string(), (sandbox / "state/demo-ca.pem").string());

        CurlRequest request;
        request.url = "https://api.orvo.example/api/v1/items?page=2";
        request.caFile = std::string(fields.at("caFile").as_string());
        request.connectTo = {":443:127.0.0.1:" + std::to_string(fields.at("httpsPort").as_int64())};
        CurlResult answer = perform(request);
        EXPECT_EQ(answer.code, CURLE_OK) << curl_easy_strerror(answer.code);
        EXPECT_NE(answer.body.find("page 2"), std::string::npos);
        CurlRequest plain;
        // The port stands in the URL and the host is already loopback, so this request needs
        // neither routing nor a CA file.
        plain.url = "http://127.0.0.1:" + std::to_string(fields.at("httpPort").as_int64()) + "/api/v1/items";
        EXPECT_EQ(perform(plain).status, 200);

        // The program has to handle SIGTERM and leave in order: if the signal itself ended it,
        // wait() would return -1 and not 0.
        if (bySignal) {
            ::kill(child.pid(), SIGTERM);
        } else {
            child.closeInput();
        }
        EXPECT_EQ(child.wait(), 0);
    }
}

TEST_F(DemoServiceProgram, RefusesBadOptions) {
    // A port above 65535, an unknown option and an option without its value.
    const std::vector<std::string> cases[] = {{"--https-port", "70000"}, {"--colour", "red"}, {"--fixtures"}};
    for (const auto& arguments : cases) {
        Child child(arguments);
        ASSERT_TRUE(child.started());
        EXPECT_EQ(child.wait(), 2) << arguments[0];
    }
}

TEST_F(DemoServiceProgram, HelpPrintsTheUsageAndServesNothing) {
    for (const char* option : {"--help", "-h"}) {
        Child child({option});
        ASSERT_TRUE(child.started());
        // rfind with position 0 matches only at the very start, so this is a prefix check.
        EXPECT_EQ(child.readLine(10).rfind("usage: orvo-demo-service", 0), 0u) << option;
        // The input pipe is still open here, so the program must exit without waiting for it to
        // close.
        EXPECT_EQ(child.wait(), 0) << option;
    }
}

} // namespace
