#pragma once

#include "Core/Network/ApiEndpoint.hpp"

namespace orvo {

// The one way the device id goes into a request as "appierid" (the content, schedule, live-event,
// live-quiz and short-video play requests): the endpoint's base and path joined, with the id as a
// credential item after any query the base has and ahead of the endpoint's own parameters. So it
// goes only to the service's own origins over HTTPS, encoded as one value, and no log line shows
// it. An endpoint whose base does not form a URL is left as it is, to be refused when sent.
ApiEndpoint withAppierId(ApiEndpoint endpoint);

} // namespace orvo
