#pragma once

#include <functional>
#include <iostream>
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

// The simulator's command line: named commands, each given the rest of its line. The commands
// come from the command table (commands/CommandTable.cpp) through registerCommands.
class Shell {
public:
    using Handler = std::function<CommandResult(const std::string& argument)>;

    // `usage` shows how the command is called ("tap TEXT|#id"), `help` what it does, in one line.
    void registerCommand(const std::string& name, const std::string& usage, const std::string& help,
                         Handler handler);
    // Runs one line; blank lines and lines starting with '#' do nothing.
    CommandResult execute(const std::string& line);
    // Runs the lines of a script; stops at the first error or at quit. Returns the exit status.
    int runScript(std::istream& script);
    // Reads commands from standard input while the main run loop runs; errors are reported and
    // reading goes on. Shows `banner` first and, with `prompt`, a prompt before every line.
    // Returns the exit status.
    int runInteractive(const std::string& banner, bool prompt);
    // Runs after every line of a script, with the line (what it reached is recorded there); a text
    // it returns fails the line and ends the script.
    void setAfterScriptCommand(std::function<std::string(const std::string& line)> hook) {
        afterScriptCommand_ = std::move(hook);
    }
    // Where answers go (standard output unless set); errors go to standard error.
    void setOutput(std::ostream& out) { out_ = &out; }
    std::ostream& output() const { return *out_; }
    // Where the shell's own errors go (standard error as the shell started, whatever the app's
    // lines are sent to).
    void setErrors(std::ostream& errors) { errors_ = &errors; }
    std::ostream& errors() const { return *errors_; }

    // Every command with its usage and one line of help, in name order.
    std::string help() const;

private:
    struct Entry {
        std::string usage;
        std::string help;
        Handler handler;
    };
    int report(const CommandResult& result);

    void showPrompt();

    std::map<std::string, Entry> commands_;
    std::ostream* out_ = &std::cout;
    std::ostream* errors_ = &std::cerr;
    bool prompt_ = false;
    std::function<std::string(const std::string& line)> afterScriptCommand_;
};

// The argument without surrounding white space and, when quoted, without its double quotes.
std::string unquote(const std::string& text);

} // namespace orvo::sim
