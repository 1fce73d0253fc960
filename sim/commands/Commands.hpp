/*
 * Declares the handlers that the command table points to, so that the table can be built without
 * knowing how any of them works. They share the signature of Command::Handler: the context, the
 * argument as one unsplit string, and a CommandResult in return. Parsing the argument and
 * answering a wrong one with a usage line is left to the handler.
 */
#pragma once

#include "commands/Command.hpp"

// The handlers of the command table, one file each (commands/<Name>Command.cpp).
namespace orvo::sim {

CommandResult animationsCommand(CommandContext& context, const std::string& argument);
CommandResult channelScheduleCommand(CommandContext& context, const std::string& argument);
CommandResult chatPostCommand(CommandContext& context, const std::string& argument);
CommandResult docSetCommand(CommandContext& context, const std::string& argument);
// Settles the screen before it looks, so the check does not run against a screen still changing.
CommandResult expectCommand(CommandContext& context, const std::string& argument);
CommandResult exploreTabCommand(CommandContext& context, const std::string& argument);
CommandResult backCommand(CommandContext& context, const std::string& argument);
CommandResult backgroundCommand(CommandContext& context, const std::string& argument);
CommandResult foregroundCommand(CommandContext& context, const std::string& argument);
CommandResult helpCommand(CommandContext& context, const std::string& argument);
// Runs its steps through the context's shell by command name, so renaming tap, scroll, back, open,
// background, foreground, type or wait in the table breaks the walk.
CommandResult monkeyCommand(CommandContext& context, const std::string& argument);
// Needs a photo picker already on screen.
CommandResult pickPhotoCommand(CommandContext& context, const std::string& argument);
CommandResult openCommand(CommandContext& context, const std::string& argument);
CommandResult openUniversalCommand(CommandContext& context, const std::string& argument);
CommandResult pushCommand(CommandContext& context, const std::string& argument);
CommandResult quitCommand(CommandContext& context, const std::string& argument);
CommandResult remoteCommand(CommandContext& context, const std::string& argument);
CommandResult scanQrCommand(CommandContext& context, const std::string& argument);
CommandResult screenCommand(CommandContext& context, const std::string& argument);
CommandResult screenshotCommand(CommandContext& context, const std::string& argument);
CommandResult scrollCommand(CommandContext& context, const std::string& argument);
CommandResult tapCommand(CommandContext& context, const std::string& argument);
CommandResult typeCommand(CommandContext& context, const std::string& argument);
CommandResult clearCommand(CommandContext& context, const std::string& argument);
CommandResult waitCommand(CommandContext& context, const std::string& argument);
CommandResult webMessageCommand(CommandContext& context, const std::string& argument);
CommandResult webNavigateCommand(CommandContext& context, const std::string& argument);

} // namespace orvo::sim
