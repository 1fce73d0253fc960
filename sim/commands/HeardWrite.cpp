/*
 * Stores a document through the demo service, then runs the main loop until no listener of the
 * collection is behind that write's position or the time runs out.
 */
#include "commands/HeardWrite.hpp"

#include "Settle.hpp"

#include "demo_service/InProcessService.hpp"
#include "platform/docstore/Firestore.hpp"
#include "platform/foundation/RunLoop.hpp"

#include <utility>

namespace orvo::sim {

HeardWrite writeHeard(demo_service::InProcessService& service, const std::string& collection, std::string id,
                      boost::json::object fields) {
    HeardWrite write;
    write.position = service.addDocument(collection, std::move(id), std::move(fields));
    auto heard = [&] { return platform::Firestore::listenersBehind(collection, write.position) == 0; };
    if (!platform::RunLoop::main().runUntil(heard, kSettleTimeoutSeconds)) {
        // A timeout does not undo the write: the position stays set, and callers must test `late`
        // first.
        write.late = "the app's listeners of " + collection + " did not have the write after " +
                     std::to_string(static_cast<int>(kSettleTimeoutSeconds)) + " s of real time";
    }
    settleScreen();
    return write;
}

} // namespace orvo::sim
