/*
 * Turns a shell line into a new line in the demo service's document store: the argument is split
 * into a collection and JSON, checked, given a time if it has none, and handed to writeHeard,
 * which returns once the app's listeners have it or its wait runs out.
 */
#include "ScreenSearch.hpp"
#include "Shell.hpp"
#include "commands/Commands.hpp"
#include "commands/HeardWrite.hpp"

#include "demo_service/InProcessService.hpp"

#include <boost/json/parse.hpp>

#include <chrono>

namespace orvo::sim {

// Another viewer's chat line (the document's fields) arrives in the demo service's document store;
// "ts" is the current time when the line has none.
CommandResult chatPostCommand(CommandContext& context, const std::string& argument) {
    if (!context.service)
        return CommandResult::failure("no demo service is running");
    auto [collection, json] = splitFirstWord(argument);
    boost::system::error_code error;
    auto fields = boost::json::parse(json, error);
    if (collection.empty() || error || !fields.is_object())
        return CommandResult::failure("usage: chat-post COLLECTION JSON (the line's fields, an object)");
    if (!context.service->isCollectionName(collection))
        return CommandResult::failure("not a collection name: " + collection);
    auto& line = fields.as_object();
    if (!line.contains("ts")) {
        using namespace std::chrono;
        // Whole milliseconds since the Unix epoch; a "ts" that came with the line is kept whatever
        // its type.
        line["ts"] = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
    // The empty id sets this apart from doc-set, which refuses one.
    const HeardWrite write = writeHeard(*context.service, collection, "", line);
    if (!write.late.empty())
        return CommandResult::failure(write.late);
    return CommandResult::ok("posted to " + collection + " at " + std::to_string(write.position) + "\n");
}

} // namespace orvo::sim
