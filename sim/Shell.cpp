#include "Shell.hpp"

#include "platform/foundation/RunLoop.hpp"

#include <cerrno>
#include <cstdio>
#include <iostream>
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
    if (trimmed.size() >= 2 && trimmed.front() == '"' && trimmed.back() == '"')
        return trimmed.substr(1, trimmed.size() - 2);
    return trimmed;
}

void Shell::registerCommand(const std::string& name, const std::string& usage, Handler handler) {
    commands_[name] = {usage, std::move(handler)};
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
        std::cout << result.output;
        if (result.output.back() != '\n')
            std::cout << '\n';
        std::cout.flush();
    }
    if (result.failed()) {
        std::cerr << result.error << '\n';
        std::cerr.flush();
        return 1;
    }
    return 0;
}

int Shell::runScript(std::istream& script) {
    std::string line;
    while (std::getline(script, line)) {
        platform::RunLoop::main().runOnce(0);
        CommandResult result = execute(line);
        if (report(result) != 0)
            return 1;
        if (result.quit)
            return 0;
    }
    return 0;
}

int Shell::runInteractive() {
    auto& loop = platform::RunLoop::main();
    std::string pending;
    bool done = false;
    loop.watchFd(STDIN_FILENO, true, false, [&](int fd, bool, bool) {
        char buffer[4096];
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            return;
        if (n <= 0) {
            if (!pending.empty())
                report(execute(pending));
            done = true;
            loop.stop();
            return;
        }
        pending.append(buffer, static_cast<std::size_t>(n));
        std::size_t newline;
        while (!done && (newline = pending.find('\n')) != std::string::npos) {
            std::string line = pending.substr(0, newline);
            pending.erase(0, newline + 1);
            CommandResult result = execute(line);
            report(result);
            if (result.quit) {
                done = true;
                loop.stop();
            }
        }
    });
    loop.run();
    loop.unwatchFd(STDIN_FILENO);
    return 0;
}

std::string Shell::help() const {
    std::string text = "commands:\n";
    for (const auto& [name, command] : commands_)
        text += "  " + command.usage + "\n";
    return text;
}

} // namespace orvo::sim
