#pragma once

#include "demo_service/DemoService.hpp"

#include <string>

namespace demo_service {

// Answers the tus upload endpoint ("/files/" and "/files/<id>") by passing each request on to a
// plain-HTTP tus server on loopback at `port` and its answer back. The server is told the host and
// scheme the client used (X-Forwarded-Host, X-Forwarded-Proto "https"), so the upload addresses it
// hands out lead back here. A server that does not answer gives 502.
// The upload-status service ("/v1/upload_status") answers "processing" to the first three polls after
// each new upload and "ready" from then on.
void forwardUploads(DemoService& service, int port);

// Passes one request on to the plain-HTTP server on loopback at `port`, as forwardUploads does, and
// gives back its answer (502 when it does not answer).
Response forwardUpload(int port, const RecordedRequest& request);

} // namespace demo_service
