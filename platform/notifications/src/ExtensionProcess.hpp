#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// One run of an extension program: the input on its standard input, its standard output
// collected on the main run loop. At the time limit it gets SIGTERM (its warning), and SIGKILL a
// grace period later if it has not ended.
class ExtensionProcess : public std::enable_shared_from_this<ExtensionProcess> {
public:
    struct Outcome {
        bool started = false;
        bool timedOut = false; // the warning was sent
        int exitStatus = -1;   // the exit code, -1 when it did not exit normally
        std::string output;
    };
    using Completion = std::function<void(const Outcome&)>;

    static constexpr std::size_t kMaxOutputBytes = 256 * 1024;
    static constexpr double kGraceSeconds = 1.0;

    // Starts `program` with `arguments`; the completion runs on the main queue once it has ended.
    static void run(const std::string& program, std::vector<std::string> arguments, const std::string& input,
                    double timeLimitSeconds, Completion completion);

    ~ExtensionProcess();

private:
    void readable();
    void finish();

    int pid_ = -1;
    int out_ = -1;
    Outcome outcome_;
    Completion completion_;
    std::shared_ptr<ExtensionProcess> self_; // alive until it ends
};

} // namespace platform
