#pragma once

#include "kits/http/Error.hpp"
#include "kits/http/Request.hpp"
#include "kits/http/Response.hpp"
#include "kits/http/Transport.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace support {

// A request as a script names it: matched exactly, the address's path and query as sent (without
// the "?"), the body byte for byte.
struct ScriptedRequest {
    std::string method;
    std::string path;
    std::string query;
    std::string body;

    // The parts of a formed request.
    static ScriptedRequest of(const kits::http::Request& request);
    bool operator==(const ScriptedRequest&) const = default;
};

// What a scripted request gets: an answer of any status, or a transport failure, after a delay on
// the main run loop's clock (the virtual clock in tests: the answer arrives once the test moves it).
struct ScriptedAnswer {
    int status = 200;
    kits::http::HeaderList headers;
    std::string body;
    double delaySeconds = 0;
    std::optional<kits::http::Error> failure;
    bool held = false;

    // A JSON answer with the body text sent unchanged.
    static ScriptedAnswer jsonText(std::string body, int status = 200);
    // A non-JSON answer (an HTML error page, plain text).
    static ScriptedAnswer text(std::string body, int status, std::string contentType = "text/plain");
    // The service's status block: {"status":{"code":..,"message_client":..,"message_server":..}}.
    static ScriptedAnswer statusBlock(int httpStatus, long long code, const std::string& messageClient,
                                      const std::string& messageServer);
    // A body file of the demo service's fixtures (`relativePath` below demo-service/fixtures/bodies),
    // so a scripted answer and the demo service's route share one copy of the data.
    static ScriptedAnswer fixtureBody(std::string_view relativePath,
                                      std::string contentType = "application/json");
    // The answer a GraphQL route of the demo service's fixtures gives (`routesFile` below
    // demo-service/fixtures), with the route's status, content type and body (inline, text or a
    // file): the route of operation `operationName` whose variables equal `variablesJson` (a JSON
    // object's text; empty: the first route of that operation), so a scripted answer and the demo
    // service share one copy of the data.
    static ScriptedAnswer fixtureGraphQL(std::string_view routesFile, std::string_view operationName,
                                         std::string_view variablesJson);
    // The same for the first route of `method` and `path` whose "query" equals `queryJson` (a JSON
    // object's text; empty: any query).
    static ScriptedAnswer fixtureRoute(std::string_view routesFile, std::string_view method,
                                       std::string_view path, std::string_view queryJson = {});
    // The transport fails with `kind` (the connection reset, the host not found...).
    static ScriptedAnswer failed(kits::http::ErrorKind kind);
    // This answer, `seconds` later on the run loop's clock.
    ScriptedAnswer after(double seconds) const;
    // No answer until the test gives one with ScriptedTransport::release(): a long poll's, which
    // comes when something changes, not after a time. Moving the clock does not answer it, and
    // drain() does not wait for a long poll held so (it does wait for any other held request).
    static ScriptedAnswer heldUntilReleased();
};

// A transport that answers from a script, with no socket: each request equal to a scripted one
// (method, path, query and body) gets its answer on the main queue, after the send has returned
// and after the answer's delay on the run loop's clock. A request nobody scripted fails the test
// (printed with its secrets masked, as the request log prints it) and gets a cannotConnectToHost
// failure. Body limits hold as on the wire. Used from the main thread.
class ScriptedTransport final : public kits::http::Transport {
public:
    ScriptedTransport() = default;
    // finish(): a transport dropped at the main loop's reset (the end of a test) checks its scripts.
    ~ScriptedTransport() override { finish(); }
    ScriptedTransport(const ScriptedTransport&) = delete;
    ScriptedTransport& operator=(const ScriptedTransport&) = delete;

    // Answers each request equal to `request`, at most `uses` times (0: every time). The latest
    // script with uses left answers first.
    void script(ScriptedRequest request, ScriptedAnswer answer, std::size_t uses = 0);
    // GET and DELETE with an empty body; `target` is "/path" or "/path?query".
    void get(std::string_view target, ScriptedAnswer answer, std::size_t uses = 0);
    void post(std::string_view target, std::string body, ScriptedAnswer answer, std::size_t uses = 0);
    void clear();
    // Answers every request to `path` held by a heldUntilReleased() script (and not cancelled)
    // with `answer`, on the main queue after this returns; how many were waiting. The requests
    // they lead to (a long poll sent again) reach the scripts as usual.
    std::size_t release(std::string_view path, const ScriptedAnswer& answer);
    // The requests held and still waiting for release().
    std::vector<kits::http::Request> heldRequests() const;

    // Every request sent, in order.
    const std::vector<kits::http::Request>& requests() const { return requests_; }
    // The requests whose path is `path`; with a method, only those of that method.
    std::vector<kits::http::Request> requestsTo(std::string_view path) const;
    std::vector<kits::http::Request> requestsTo(std::string_view method, std::string_view path) const;
    // The requests whose path starts with `pathPrefix` ("/api/": the service's calls, not the pictures).
    std::vector<kits::http::Request> requestsUnder(std::string_view pathPrefix) const;

    // Whether finish() fails the test for each script no request used.
    void requireEveryScriptUsed(bool required = true) { everyScriptUsed_ = required; }
    // The end of a test: the unused scripts, when required.
    void finish();

    std::shared_ptr<kits::http::Sending> send(const kits::http::Request& request,
                                              const kits::http::TransportSettings& settings,
                                              std::shared_ptr<kits::http::BodyMeter> meter,
                                              std::shared_ptr<kits::http::Exchange> exchange) override;

private:
    struct Script {
        ScriptedRequest request;
        ScriptedAnswer answer;
        std::size_t uses = 0;
        std::size_t used = 0;
    };
    // A request in flight: cancelling it drops its answer.
    struct InFlight;
    // A request waiting for release().
    struct Held {
        kits::http::Request request;
        std::shared_ptr<kits::http::BodyMeter> meter;
        std::shared_ptr<kits::http::Exchange> exchange;
        std::shared_ptr<InFlight> sending;
    };
    Script* scriptFor(const ScriptedRequest& request);
    static void answerLater(const kits::http::Request& request, const ScriptedAnswer& answer,
                            kits::http::BodyMeter* meter, std::shared_ptr<InFlight> sending,
                            std::shared_ptr<kits::http::Exchange> exchange);

    std::vector<Script> scripts_;
    std::vector<Held> held_;
    std::vector<kits::http::Request> requests_;
    bool everyScriptUsed_ = false;
};

// The value of the request's header `name` (any case), if it was sent.
std::optional<std::string> headerOf(const kits::http::Request& request, std::string_view name);

// A fresh scripted transport as the default transport of every provider, until the main run
// loop's next reset (the end of the test) puts curl's back.
ScriptedTransport& installScriptedTransport();

} // namespace support
