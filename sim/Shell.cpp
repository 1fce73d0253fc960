/*
 * Turns lines of text into command calls and writes their answers to one output stream. execute()
 * looks the first word up in the command map and hands the handler the trimmed rest; report()
 * writes the result. runScript() does this line by line and ends at the first failure or quit,
 * while runInteractive() queues lines from standard input and drains them from the main run loop,
 * carrying on after errors. A handler may run that loop itself, so the draining guards against
 * being entered twice.
 */
#include "Shell.hpp"

#include "platform/foundation/RunLoop.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <deque>
#include <iostream>
#include <memory>
#include <unistd.h>

namespace orvo::sim {
namespace {

std::string trim(const std::string& text) {
    auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos)
        return {};
    auto end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

} // namespace

std::string unquote(const std::string& text) {
    std::string trimmed = trim(text);
    // A single quote mark alone is both front and back; without the size test it would come out
    // empty.
    if (trimmed.size() >= 2 && trimmed.front() == '"' && trimmed.back() == '"')
        return trimmed.substr(1, trimmed.size() - 2);
    return trimmed;
}

void Shell::registerCommand(const std::string& name, const std::string& usage, const std::string& help,
                            Handler handler) {
    // Registering a name again replaces its earlier entry.
    commands_[name] = {usage, help, std::move(handler)};
}

CommandResult Shell::execute(const std::string& line) {
    std::string trimmed = trim(line);
    if (trimmed.empty() || trimmed.front() == '#')
        return CommandResult::ok();
    auto space = trimmed.find_first_of(" \t");
    std::string name = trimmed.substr(0, space);
    std::string argument = space == std::string::npos ? std::string() : trim(trimmed.substr(space));
    auto it = commands_.find(name);
    if (it == commands_.end())
        return CommandResult::failure("unknown command: " + name);
    return it->second.handler(argument);
}

int Shell::report(const CommandResult& result) {
    if (!result.output.empty()) {
        *out_ << result.output;
        if (result.output.back() != '\n')
            *out_ << '\n';
        out_->flush();
    }
    // A refusal is an answer too: it goes where the answers go, in their order.
    if (result.failed()) {
        *out_ << result.error << '\n';
        out_->flush();
        return 1;
    }
    return 0;
}

int Shell::runScript(std::istream& script) {
    std::string line;
    for (std::size_t number = 1; std::getline(script, line); ++number) {
        platform::RunLoop::main().runOnce(0);
        CommandResult result = execute(line);
        if (afterScriptCommand_) {
            // The hook also sees failed, blank and comment lines. The command's own error wins
            // over the hook's; otherwise a problem replaces the whole result, output and quit
            // included.
            std::string problem = afterScriptCommand_(line);
            if (!problem.empty() && !result.failed())
                result = CommandResult::failure(problem);
        }
        if (report(result) != 0) {
            // The error stream says why the script ended, among the app's own lines.
            errors() << "orvo: the script stopped at line " << number << ": " << result.error << '\n';
            errors().flush();
            return 1;
        }
        if (result.quit)
            return 0;
    }
    return 0;
}

void Shell::showPrompt() {
    if (prompt_) {
        *out_ << "orvo> ";
        out_->flush();
    }
}

int Shell::runInteractive(const std::string& banner, bool prompt) {
    auto& loop = platform::RunLoop::main();
    prompt_ = prompt;
    *out_ << banner << '\n';
    showPrompt();
    // Lines are read as they come and run one at a time from the loop, never from inside a command
    // (a `wait` runs the loop too).
    struct State {
        std::string partial;
        std::deque<std::string> lines;
        bool endOfInput = false;
        bool busy = false;
        bool done = false;
    };
    auto state = std::make_shared<State>();
    std::function<void()> process = [this, state, &loop] {
        // A handler that runs the loop can bring a queued call here while the outer one is still
        // at work. It returns at once, and the outer while loop takes the new lines in order.
        if (state->busy)
            return;
        state->busy = true;
        while (!state->done && !state->lines.empty()) {
            std::string line = std::move(state->lines.front());
            state->lines.pop_front();
            CommandResult result = execute(line);
            report(result);
            state->done = result.quit;
            if (!state->done)
                showPrompt();
        }
        state->busy = false;
        // A quit stops the loop even with lines still queued; end of input stops it only once the
        // queue is drained.
        if (state->done || (state->endOfInput && state->lines.empty()))
            loop.stop();
    };
    loop.watchFd(STDIN_FILENO, true, false, [state, &loop, process](int fd, bool, bool) {
        char buffer[4096];
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        // An interrupted read, or one with nothing to give yet, is not the end of input, so the
        // watch stays.
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            return;
        if (n <= 0) {
            // A last line without a newline still runs.
            if (!state->partial.empty())
                state->lines.push_back(std::move(state->partial));
            state->partial.clear();
            state->endOfInput = true;
            loop.unwatchFd(fd);
        } else {
            state->partial.append(buffer, static_cast<std::size_t>(n));
            // A read may end in mid-line: from "wait 1", a newline and "ta", the first is queued
            // and "ta" stays in partial until its newline comes.
            for (std::size_t newline; (newline = state->partial.find('\n')) != std::string::npos;) {
                state->lines.push_back(state->partial.substr(0, newline));
                state->partial.erase(0, newline + 1);
            }
        }
        // Queued even when no line was completed, since process is also what stops the loop at end
        // of input.
        loop.async(process);
    });
    loop.run();
    loop.unwatchFd(STDIN_FILENO);
    return 0;
}

std::string Shell::help() const {
    // The longest usage sets the column: with usages of 4 and 10 characters, 8 and 2 blanks come
    // before the help text.
    std::size_t width = 0;
    for (const auto& [name, command] : commands_)
        width = std::max(width, command.usage.size());
    std::string text = "commands:\n";
    for (const auto& [name, command] : commands_)
        text +=
            "  " + command.usage + std::string(width + 2 - command.usage.size(), ' ') + command.help + "\n";
    return text;
}

} // namespace orvo::sim
