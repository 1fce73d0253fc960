#pragma once

#include <functional>
#include <istream>
#include <map>
#include <string>
#include <vector>

namespace orvo::sim {

// What a command did: its output for standard output, or an error text.
struct CommandResult {
    std::string output;
    std::string error;
    bool quit = false;

    static CommandResult ok(std::string output = {}) { return {std::move(output), {}, false}; }
    static CommandResult failure(std::string error) { return {{}, std::move(error), false}; }
    bool failed() const { return !error.empty(); }
};

// The simulator's command line: a table of named commands, each given the rest of its line.
// Hosts add their own commands (registerCommand) before running.
class Shell {
public:
    using Handler = std::function<CommandResult(const std::string& argument)>;

    void registerCommand(const std::string& name, const std::string& usage, Handler handler);
    // Runs one line; blank lines and lines starting with '#' do nothing.
    CommandResult execute(const std::string& line);
    // Runs the lines of a script; stops at the first error or at quit. Returns the exit status.
    int runScript(std::istream& script);
    // Reads commands from standard input while the main run loop runs; errors are reported and
    // reading goes on. Returns the exit status.
    int runInteractive();

    std::string help() const;

private:
    struct Command {
        std::string usage;
        Handler handler;
    };
    int report(const CommandResult& result);

    std::map<std::string, Command> commands_;
};

// The argument without surrounding white space and, when quoted, without its double quotes.
std::string unquote(const std::string& text);

} // namespace orvo::sim
