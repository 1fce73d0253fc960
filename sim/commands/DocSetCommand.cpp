#include "ScreenSearch.hpp"
#include "Shell.hpp"
#include "commands/Commands.hpp"
#include "commands/HeardWrite.hpp"

#include "demo_service/InProcessService.hpp"

#include <boost/json/parse.hpp>

namespace orvo::sim {

// An operator's write: the document COLLECTION/ID of the demo service's document store gets the
// fields of JSON (an object) in place of what it held; the app's listeners on it hear the change.
CommandResult docSetCommand(CommandContext& context, const std::string& argument) {
    if (!context.service)
        return CommandResult::failure("no demo service is running");
    auto [name, json] = splitFirstWord(argument);
    const auto slash = name.find('/');
    const std::string collection = name.substr(0, slash);
    const std::string id = slash == std::string::npos ? std::string() : name.substr(slash + 1);
    boost::system::error_code error;
    auto fields = boost::json::parse(json, error);
    if (collection.empty() || id.empty() || error || !fields.is_object())
        return CommandResult::failure("usage: doc-set COLLECTION/ID JSON (the document's fields, an object)");
    if (!context.service->isCollectionName(collection) || !context.service->isCollectionName(id))
        return CommandResult::failure("not a document name: " + name);
    const HeardWrite write = writeHeard(*context.service, collection, id, fields.as_object());
    if (!write.late.empty())
        return CommandResult::failure(write.late);
    return CommandResult::ok("set " + collection + "/" + id + " at " + std::to_string(write.position) + "\n");
}

} // namespace orvo::sim
