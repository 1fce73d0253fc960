/*
 * Adds a shell command that parses a JSON object, stores it as a document in the demo service and
 * settles the screen before it reports the position. The handler keeps a reference to the service,
 * so the service must outlive any run of the command.
 */
#include "ChatCommands.hpp"

#include "ScreenCommands.hpp"
#include "ScreenSearch.hpp"

#include "demo_service/DemoService.hpp"

#include <boost/json/parse.hpp>

#include <chrono>

namespace orvo::sim {

void registerChatCommands(Shell& shell, demo_service::DemoService& service) {
    shell.registerCommand(
        "chat-post", "chat-post COLLECTION JSON  another viewer's chat line arrives",
        [&service](const std::string& argument) {
            auto [collection, json] = splitFirstWord(argument);
            boost::system::error_code error;
            auto fields = boost::json::parse(json, error);
            // The object check must pass before as_object is called below, which throws for other
            // kinds of JSON such as an array.
            if (collection.empty() || error || !fields.is_object()) {
                return CommandResult::failure(
                    "usage: chat-post COLLECTION JSON (the line's fields, an object)");
            }
            if (!demo_service::isCollectionName(collection)) {
                return CommandResult::failure("not a collection name: " + collection);
            }
            auto& line = fields.as_object();
            // A "ts" given by the caller is kept; otherwise it becomes milliseconds since the
            // epoch.
            if (!line.contains("ts")) {
                using namespace std::chrono;
                line["ts"] = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
            }
            auto position = service.documentStore().add(collection, "", line);
            settleScreen();
            return CommandResult::ok("posted to " + collection + " at " + std::to_string(position) + "\n");
        });
}

} // namespace orvo::sim
