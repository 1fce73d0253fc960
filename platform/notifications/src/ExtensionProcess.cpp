/*
 * Runs a program with pipes on its standard input and output, writes it the input and gathers what
 * it prints until end of output. run sets up the pipes, the watch and the time-limit timer;
 * readable collects, reaps the child and calls finish, which hands over the outcome. A failed
 * start reaches finish through the main queue, so the completion does not run inside run. A
 * started process owns itself through self_ until finish, while the watch and timers hold weak
 * pointers.
 */
#include "ExtensionProcess.hpp"

#include "platform/foundation/RunLoop.hpp"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {
namespace {

// write may take only part of the data, so each round goes on from where the last one stopped.
bool writeAll(int fd, const std::string& data) {
    std::size_t written = 0;
    while (written < data.size()) {
        ssize_t count = ::write(fd, data.data() + written, data.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    return true;
}

} // namespace

void ExtensionProcess::run(const std::string& program, std::vector<std::string> arguments,
                           const std::string& input, double timeLimitSeconds, Completion completion) {
    auto process = std::shared_ptr<ExtensionProcess>(new ExtensionProcess());
    process->completion_ = std::move(completion);
    int in[2], out[2];
    // Close-on-exec keeps the parent's pipe ends out of the child, which with a copy of in[1]
    // would never see end of input. The dup2 copies below do not carry the flag.
    if (::pipe2(in, O_CLOEXEC) != 0) {
        RunLoop::main().async([process] { process->finish(); });
        return;
    }
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        RunLoop::main().async([process] { process->finish(); });
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (auto& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    int pid = -1;
    int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    // The parent drops the child's ends next: while it held out[1], reading out[0] would never
    // reach end of output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(in[1]);
        ::close(out[0]);
        RunLoop::main().async([process] { process->finish(); });
        return;
    }
    process->pid_ = pid;
    process->out_ = out[0];
    process->outcome_.started = true;
    process->self_ = process;
    // The payload is small (the extensions refuse more than a pipe holds); a program that does not
    // read it still gets end of input.
    std::signal(SIGPIPE, SIG_IGN);
    writeAll(in[1], input);
    ::close(in[1]);
    ::fcntl(out[0], F_SETFL, ::fcntl(out[0], F_GETFL) | O_NONBLOCK);
    std::weak_ptr<ExtensionProcess> weak = process;
    RunLoop::main().watchFd(out[0], true, false, [weak](int, bool, bool) {
        if (auto self = weak.lock()) {
            self->readable();
        }
    });
    RunLoop::main().scheduleIoTimer(timeLimitSeconds, false, [weak](Timer&) {
        auto self = weak.lock();
        if (!self || self->pid_ < 0) {
            return;
        }
        // Stays set even if the program then ends normally, so the completion can tell a late
        // answer from a timely one.
        self->outcome_.timedOut = true;
        ::kill(self->pid_, SIGTERM);
        RunLoop::main().scheduleIoTimer(kGraceSeconds, false, [weak](Timer&) {
            if (auto late = weak.lock(); late && late->pid_ > 0) {
                ::kill(late->pid_, SIGKILL);
            }
        });
    });
}

ExtensionProcess::~ExtensionProcess() {
    if (out_ >= 0) {
        ::close(out_);
    }
}

void ExtensionProcess::readable() {
    char buffer[8192];
    while (true) {
        ssize_t count = ::read(out_, buffer, sizeof buffer);
        if (count > 0) {
            // Beyond the cap, output is read but dropped, so the program does not block on a full
            // pipe. With 262,000 bytes held, a read of 8192 adds 144.
            if (outcome_.output.size() < kMaxOutputBytes) {
                outcome_.output.append(buffer,
                                       std::min<std::size_t>(static_cast<std::size_t>(count),
                                                             kMaxOutputBytes - outcome_.output.size()));
            }
            continue;
        }
        if (count < 0 && (errno == EAGAIN || errno == EINTR)) {
            return;
        }
        break; // end of output: the program has ended or closed it
    }
    RunLoop::main().unwatchFd(out_);
    ::close(out_);
    out_ = -1;
    int status = 0;
    if (::waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status)) {
        outcome_.exitStatus = WEXITSTATUS(status);
    }
    // The child is reaped, so its number may be reused; the timers test pid_ and send no signal
    // after this.
    pid_ = -1;
    finish();
}

void ExtensionProcess::finish() {
    // self_ may be the last reference, so keep holds the object until the completion has returned.
    auto keep = self_;
    self_.reset();
    if (auto completion = std::move(completion_)) {
        completion_ = nullptr;
        completion(outcome_);
    }
}

} // namespace platform
