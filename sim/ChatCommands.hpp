#pragma once

#include "Shell.hpp"

namespace demo_service {
class DemoService;
}

namespace orvo::sim {

// chat-post COLLECTION JSON: another viewer's chat line (the document's fields) arrives in the
// demo service's document store; "ts" is the current time when the line has none.
void registerChatCommands(Shell& shell, demo_service::DemoService& service);

} // namespace orvo::sim
