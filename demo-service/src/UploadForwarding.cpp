#include "demo_service/UploadForwarding.hpp"

#include <httplib.h>

#include <boost/json.hpp>

#include <atomic>
#include <cctype>
#include <memory>

namespace demo_service {

namespace {

constexpr int kProcessingPolls = 3;

// Hop-by-hop and framing headers: the two connections each have their own.
bool passesOn(const std::string& name) {
    return name != "host" && name != "content-length" && name != "connection" &&
           name != "transfer-encoding" && name != "keep-alive";
}

// The status the service gives the video of the latest upload: "ready" after a few polls.
Response uploadStatus(const RecordedRequest& request, int poll) {
    boost::json::object data{{"id", poll},
                             {"status", poll <= kProcessingPolls ? "processing" : "ready"},
                             {"video_id", request.queryValue("id").value_or("")}};
    boost::json::object status{{"code", 0}, {"message_client", ""}, {"message_server", ""}};
    return Response::json(boost::json::object{{"data", std::move(data)}, {"status", std::move(status)}});
}

} // namespace

Response forwardUpload(int port, const RecordedRequest& request) {
    httplib::Client upstream("127.0.0.1", port);
    upstream.set_connection_timeout(5);
    // The upload server may be slow to answer on a loaded machine: as long as the app's own bound.
    upstream.set_read_timeout(60);
    httplib::Headers headers;
    for (const auto& [name, value] : request.headers)
        if (passesOn(name))
            headers.emplace(name, value);
    headers.emplace("X-Forwarded-Host", request.hostName());
    headers.emplace("X-Forwarded-Proto", "https");
    httplib::Request out;
    out.method = request.method;
    out.path = request.target();
    out.headers = std::move(headers);
    out.body = request.body;
    auto result = upstream.send(out);
    if (!result)
        return Response::text("the upload server did not answer", 502);
    Response answer;
    answer.status = result->status;
    answer.contentType = result->get_header_value("Content-Type");
    for (const auto& [name, value] : result->headers) {
        std::string lower = name;
        for (auto& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (passesOn(lower) && lower != "content-type")
            answer.headers.emplace_back(name, value);
    }
    answer.body = result->body;
    return answer;
}

void forwardUploads(DemoService& service, int port) {
    // Handlers run one at a time on a server thread; the count is shared by the two routes.
    auto polls = std::make_shared<std::atomic<int>>(0);
    auto handler = [port](const RecordedRequest& request) { return forwardUpload(port, request); };
    service.addRoute("POST", "/files/", [polls, handler](const RecordedRequest& request) {
        *polls = 0;
        return handler(request);
    });
    service.addRoute("GET", "/v1/upload_status",
                     [polls](const RecordedRequest& request) { return uploadStatus(request, ++*polls); });
    for (const char* method : {"HEAD", "PATCH", "DELETE", "GET"})
        service.addRoute(RequestPattern::rest(method, "/files/*"), handler);
}

} // namespace demo_service
