#include "Settle.hpp"
#include "commands/Arguments.hpp"
#include "commands/Commands.hpp"

#include "platform/foundation/RunLoop.hpp"

namespace orvo::sim {
namespace {

// The longest wait one command may ask for, in seconds.
constexpr double longestWaitSeconds = 600;

} // namespace

// Under the virtual clock time moves on at once, in small steps with the requests they send;
// under the real clock the app runs for that long.
CommandResult waitCommand(CommandContext& context, const std::string& argument) {
    auto seconds = parseNumber(unquote(argument));
    if (!seconds || *seconds < 0 || *seconds > longestWaitSeconds)
        return CommandResult::failure("usage: wait SECONDS (a number from 0 to 600)");
    if (context.virtualClock) {
        advanceVirtualTime(*seconds);
    } else {
        platform::RunLoop::main().runUntil([] { return false; }, *seconds);
        settleScreen();
    }
    return CommandResult::ok();
}

} // namespace orvo::sim
