#pragma once

namespace kits::http {

// Runs the main loop until every request of the process has had its completion run and the work
// that queued has run too: answers a loaded machine delivers late have landed, and a request an
// answer leads to (a token, then the call it was fetched for) is waited for as well. Long polls
// (a document listener's change feed) are not waited for. Bounded by `realTimeoutSeconds` of real
// time in all; false when answers are still out at the bound.
bool settleRequests(double realTimeoutSeconds);

} // namespace kits::http
