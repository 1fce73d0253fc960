/*
 * Runs a Node server as a child process and talks to it over two pipes. The constructor spawns it
 * and blocks until one JSON line on its standard output gives the port. That port stays 0 on every
 * failure, so it doubles as the running flag, with the reason in error_. The input pipe carries no
 * data: closing it asks the child to end.
 */
#include "support/TusServerPeer.hpp"
#include "support/WaitTimeout.hpp"

#include <boost/json/parse.hpp>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TestPaths.hpp"
#include <csignal>
#include <vector>

extern char** environ;

namespace support {

namespace {

const std::filesystem::path peersFolder = std::filesystem::path(ORVO_SOURCE_DIR) / "tests/peers";
constexpr int kStartTimeoutMs = static_cast<int>(kWaitTimeoutSeconds * 1000);

} // namespace

TusServerPeer::TusServerPeer(std::filesystem::path directory, int port) : directory_(std::move(directory)) {
    if (!std::filesystem::exists(peersFolder / "node_modules/@tus/server")) {
        error_ = "tests/peers has no node_modules: run `npm ci` there (scripts/setup does)";
        return;
    }
    start(port);
}

TusServerPeer::~TusServerPeer() {
    if (input_ >= 0)
        ::close(input_); // the server ends when its standard input closes
    if (pid_ > 0) {
        int status = 0;
        // Waits up to about 2 s (200 polls of 10 ms) for a voluntary exit. Once the loop has
        // reaped the child, the waitpid below returns -1 rather than 0, so kill() runs only for a
        // child still alive.
        for (int i = 0; i < 200 && ::waitpid(pid_, &status, WNOHANG) == 0; ++i)
            ::poll(nullptr, 0, 10);
        if (::waitpid(pid_, &status, WNOHANG) == 0)
            kill();
    }
    if (output_ >= 0)
        ::close(output_);
}

void TusServerPeer::start(int port) {
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) {
        error_ = "no pipes";
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 clears close-on-exec on the copies only. The child therefore doesn't inherit in[1],
    // which would keep its own standard input from ever reaching end of file.
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::vector<std::string> arguments{"node", (peersFolder / "tus-server.mjs").string(),
                                       std::to_string(port), directory_.string()};
    // These pointers refer into the strings of arguments, which must stay unchanged until the
    // spawn.
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&pid_, "node", &actions, nullptr, argv.data(), environ) != 0) {
        pid_ = -1;
        error_ = "cannot start node";
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    input_ = in[1];
    output_ = out[0];
    if (pid_ > 0)
        readListeningLine();
}

// The server prints {"port":..., "directory":..., "path":"/files/"} once it listens.
void TusServerPeer::readListeningLine() {
    std::string line;
    char c = 0;
    pollfd watched{output_, POLLIN, 0};
    // Reads byte by byte to stop exactly at the newline; end of file or a timeout also ends the
    // loop, and the timeout starts anew for each byte.
    while (::poll(&watched, 1, kStartTimeoutMs) == 1 && ::read(output_, &c, 1) == 1 && c != '\n')
        line += c;
    boost::system::error_code parseError;
    auto value = boost::json::parse(line, parseError);
    const auto* object = parseError ? nullptr : value.if_object();
    const auto* chosen = object ? object->if_contains("port") : nullptr;
    if (!chosen || !chosen->is_int64()) {
        error_ = "the tus server did not start: \"" + line + "\"";
        return;
    }
    port_ = static_cast<int>(chosen->as_int64());
}

std::string TusServerPeer::endpoint() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/files/";
}

std::filesystem::path TusServerPeer::storedFile(const std::string& uploadURL) const {
    return directory_ / std::filesystem::path(uploadURL).filename();
}

void TusServerPeer::kill() {
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    // Clearing pid_ makes a second kill() and the destructor's wait do nothing.
    pid_ = -1;
    port_ = 0;
}

} // namespace support
