#pragma once

#include "Shell.hpp"
#include "commands/CommandContext.hpp"

#include <string>
#include <vector>

namespace orvo::sim {

// One command of the shell: its name, how it is called, one line of help, and what it does.
// `needsApp` commands exist only where an app runs (`orvo --demo`).
struct Command {
    using Handler = CommandResult (*)(CommandContext& context, const std::string& argument);

    const char* name;
    const char* usage;
    const char* help;
    bool needsApp;
    Handler run;
};

// Every command, in alphabetical order (the table lives in CommandTable.cpp).
const std::vector<Command>& commandTable();

// Adds the table's commands that the context can run to the shell. The context must outlive it.
void registerCommands(Shell& shell, CommandContext& context);

} // namespace orvo::sim
