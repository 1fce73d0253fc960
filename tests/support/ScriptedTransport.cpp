/*
 * Answers HTTP requests from scripts held in memory instead of a network. A test registers pairs
 * of request and answer; send() records each request, looks for a matching script, and either
 * queues the answer on the main run loop or parks the request until release() answers it. Answers
 * can be written inline or taken from the demo service's fixture files. The handle returned to the
 * caller shares a cancelled flag with the parked entry or queued delivery, so a cancelled request
 * is never settled. An unmatched request fails the test and gets a connection error.
 */
#include "support/ScriptedTransport.hpp"

#include "kits/http/Method.hpp"
#include "kits/http/SecretMasking.hpp"

#include "platform/foundation/RunLoop.hpp"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>

#include "TestPaths.hpp"

namespace support {

namespace {

// "/path?query" of an address: after the scheme and the authority, before a fragment.
std::string_view targetOf(std::string_view url) {
    const auto scheme = url.find("://");
    const auto start = url.find('/', scheme == std::string_view::npos ? 0 : scheme + 3);
    if (start == std::string_view::npos)
        return "/";
    url = url.substr(start);
    return url.substr(0, url.find('#'));
}

std::pair<std::string, std::string> splitTarget(std::string_view target) {
    // Splits at the first question mark and leaves it out of both halves: "/list?x=1" becomes
    // "/list" and "x=1". A target ending in a bare "?" gives the same pair as one without it.
    const auto mark = target.find('?');
    if (mark == std::string_view::npos)
        return {std::string(target), {}};
    return {std::string(target.substr(0, mark)), std::string(target.substr(mark + 1))};
}

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts are needed because std::tolower is undefined for negative values other
               // than EOF, which a plain char above 127 can be.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<std::string> headerIn(const kits::http::HeaderList& headers, std::string_view wanted) {
    // When a header is repeated, the first one in the list wins.
    for (const auto& [name, value] : headers) {
        if (sameName(name, wanted))
            return value;
    }
    return std::nullopt;
}

// The request as a failure prints it: secrets masked as the request log masks them.
std::string described(const kits::http::Request& request) {
    std::ostringstream text;
    text << kits::http::methodName(request.method) << " " << kits::http::maskAddress(request.url);
    if (!request.body.empty())
        text << "\n  body: "
             << kits::http::maskBody(request.body, headerIn(request.headers, "content-type").value_or(""));
    return text.str();
}

kits::http::Result outcome(const ScriptedAnswer& answer, const kits::http::Request& request,
                           kits::http::BodyMeter* meter) {
    // A scripted failure takes precedence over status, headers and body.
    if (answer.failure)
        return *answer.failure;
    kits::http::Response response;
    response.statusCode = answer.status;
    response.headers = answer.headers;
    response.url = request.url;
    // With a meter, the body goes through it, and a body it refuses turns the whole result into
    // the meter's refusal. Without one, the body is copied unchecked.
    if (!meter) {
        response.body = answer.body;
    } else if (!meter->take(response.body, answer.body)) {
        return meter->refusal();
    }
    return response;
}

std::string fileText(const std::string& path) {
    // A file that cannot be opened reads as an empty string, so callers have to notice a missing
    // file themselves.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The response of the first route in a fixture file's routes whose request `matches`.
const boost::json::object* routeResponse(const boost::json::value& file,
                                         const std::function<bool(const boost::json::object&)>& matches) {
    // The pointer returned leads into `file`, so it must not be used after that value is gone.
    const auto* routes = file.is_object() ? file.as_object().if_contains("routes") : nullptr;
    if (!routes || !routes->is_array())
        return nullptr;
    for (const auto& route : routes->as_array()) {
        // A route without a response object is passed over even if its request would match, and
        // the search goes on to later routes.
        const auto* response = route.is_object() ? route.as_object().if_contains("response") : nullptr;
        if (response && response->is_object() && matches(route.as_object()))
            return &response->as_object();
    }
    return nullptr;
}

std::string stringIn(const boost::json::object& object, std::string_view key, std::string fallback) {
    const auto* value = object.if_contains(key);
    return value && value->is_string() ? std::string(value->as_string()) : std::move(fallback);
}

// A route's response as the demo service gives it: its status and content type, and its body
// (JSON, text, or a file named from `folder`, the routes file's own folder).
ScriptedAnswer answerOf(const boost::json::object& response, const std::string& folder) {
    // A missing or non-integer status counts as 200.
    const auto* status = response.if_contains("status");
    const int code = status && status->is_int64() ? static_cast<int>(status->as_int64()) : 200;
    const std::string type = stringIn(response, "contentType", "application/json");
    // The keys are tried in order: "body", then "bodyFile", then "bodyText". "body" is serialized
    // as JSON, so a string there keeps its quotes; plain text belongs in "bodyText".
    if (const auto* body = response.if_contains("body"))
        return ScriptedAnswer::text(boost::json::serialize(*body), code, type);
    if (const auto* file = response.if_contains("bodyFile"); file && file->is_string()) {
        const std::string path = folder + std::string(file->as_string());
        if (!std::ifstream(path).is_open())
            ADD_FAILURE() << "no fixture body " << path;
        return ScriptedAnswer::text(fileText(path), code, type);
    }
    return ScriptedAnswer::text(stringIn(response, "bodyText", ""), code, type);
}

// Whether `route`'s `part` ("graphql", "request") has every key of `wanted` with its value.
bool routeHas(const boost::json::object& route, std::string_view part, const boost::json::object& wanted) {
    const auto* found = route.if_contains(part);
    if (!found || !found->is_object())
        return false;
    // Extra keys in the route are ignored, but each wanted value must be equal as a whole. Wanting
    // only an operationName matches a route that also has variables, while wanted variables
    // {"id":1} do not match {"id":1,"page":2}.
    return std::all_of(wanted.begin(), wanted.end(), [&](const auto& item) {
        const auto* value = found->as_object().if_contains(item.key());
        return value && *value == item.value();
    });
}

// The answer of a fixture file's route (`routesFile` below demo-service/fixtures) whose `part`
// holds `wanted`, or the test fails.
ScriptedAnswer fixtureRouteAnswer(std::string_view routesFile, std::string_view part,
                                  const boost::json::object& wanted) {
    const std::string path = std::string(ORVO_SOURCE_DIR "/demo-service/fixtures/") + std::string(routesFile);
    boost::system::error_code error;
    // With an error code passed in, a missing or malformed file yields a null value instead of an
    // exception. routeResponse() finds no routes in it, so the failure below reports it.
    const auto file = boost::json::parse(fileText(path), error);
    // `response` points into `file`, and answerOf() builds an independent answer before `file`
    // goes out of scope. The folder keeps its final slash: "fixtures/a/routes.json" gives
    // "fixtures/a/".
    if (const auto* response =
            routeResponse(file, [&](const auto& route) { return routeHas(route, part, wanted); }))
        return answerOf(*response, path.substr(0, path.rfind('/') + 1));
    ADD_FAILURE() << "no fixture route with " << part << " " << boost::json::serialize(wanted) << " in "
                  << path;
    // ADD_FAILURE does not stop the test, so the caller still needs an answer to go on with.
    return ScriptedAnswer::failed(kits::http::ErrorKind::cannotConnectToHost);
}

} // namespace

// The handle send() gives its caller. Cancelling only sets the flag; the parked entry or queued
// delivery stays where it is and is dropped when the flag is next looked at.
struct ScriptedTransport::InFlight final : kits::http::Sending {
    bool cancelled = false;
    void cancel() override { cancelled = true; }
};

ScriptedRequest ScriptedRequest::of(const kits::http::Request& request) {
    auto [path, query] = splitTarget(targetOf(request.url));
    return {std::string(kits::http::methodName(request.method)), std::move(path), std::move(query),
            request.body};
}

ScriptedAnswer ScriptedAnswer::jsonText(std::string body, int status) {
    return text(std::move(body), status, "application/json");
}

ScriptedAnswer ScriptedAnswer::text(std::string body, int status, std::string contentType) {
    ScriptedAnswer answer;
    answer.status = status;
    answer.headers = {{"Content-Type", std::move(contentType)}};
    answer.body = std::move(body);
    return answer;
}

// `httpStatus` is the response's status line and `code` the value inside the body, so the two can
// differ, for example HTTP 200 with a body reporting code 401.
ScriptedAnswer ScriptedAnswer::statusBlock(int httpStatus, long long code, const std::string& messageClient,
                                           const std::string& messageServer) {
    const boost::json::object status{
        {"code", code}, {"message_client", messageClient}, {"message_server", messageServer}};
    return jsonText(boost::json::serialize(boost::json::object{{"status", status}}), httpStatus);
}

ScriptedAnswer ScriptedAnswer::fixtureBody(std::string_view relativePath, std::string contentType) {
    const std::string path =
        std::string(ORVO_SOURCE_DIR "/demo-service/fixtures/bodies/") + std::string(relativePath);
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        ADD_FAILURE() << "no fixture body " << path;
    std::ostringstream body;
    body << in.rdbuf();
    return text(body.str(), 200, std::move(contentType));
}

ScriptedAnswer ScriptedAnswer::fixtureGraphQL(std::string_view routesFile, std::string_view operationName,
                                              std::string_view variablesJson) {
    boost::json::object wanted{{"operationName", operationName}};
    boost::system::error_code error;
    // Without variables the first route with this operation name answers, whatever its variables
    // are. Text that does not parse becomes null, which no route with an object of variables
    // equals.
    if (!variablesJson.empty())
        wanted["variables"] = boost::json::parse(variablesJson, error);
    return fixtureRouteAnswer(routesFile, "graphql", wanted);
}

ScriptedAnswer ScriptedAnswer::fixtureRoute(std::string_view routesFile, std::string_view method,
                                            std::string_view path, std::string_view queryJson) {
    boost::json::object wanted{{"method", method}, {"path", path}};
    boost::system::error_code error;
    // An empty `queryJson` leaves the query out of the comparison, so the first route with this
    // method and path answers.
    if (!queryJson.empty())
        wanted["query"] = boost::json::parse(queryJson, error);
    return fixtureRouteAnswer(routesFile, "request", wanted);
}

ScriptedAnswer ScriptedAnswer::failed(kits::http::ErrorKind kind) {
    ScriptedAnswer answer;
    answer.failure = kits::http::Error::make(kind, "scripted failure");
    return answer;
}

ScriptedAnswer ScriptedAnswer::heldUntilReleased() {
    ScriptedAnswer answer;
    // Only this flag counts for a held answer: send() parks the request, and the status, body and
    // delay finally used come from the answer given to release().
    answer.held = true;
    return answer;
}

ScriptedAnswer ScriptedAnswer::after(double seconds) const {
    // Works on a copy, so one answer can be scripted several times with different delays.
    ScriptedAnswer later = *this;
    later.delaySeconds = seconds;
    return later;
}

void ScriptedTransport::script(ScriptedRequest request, ScriptedAnswer answer, std::size_t uses) {
    // `uses` of 0 means no limit. The last 0 is the number of times the script has been used,
    // which send() raises.
    scripts_.push_back({std::move(request), std::move(answer), uses, 0});
}

void ScriptedTransport::get(std::string_view target, ScriptedAnswer answer, std::size_t uses) {
    auto [path, query] = splitTarget(target);
    script({"GET", std::move(path), std::move(query), {}}, std::move(answer), uses);
}

void ScriptedTransport::post(std::string_view target, std::string body, ScriptedAnswer answer,
                             std::size_t uses) {
    auto [path, query] = splitTarget(target);
    script({"POST", std::move(path), std::move(query), std::move(body)}, std::move(answer), uses);
}

// Parked requests are dropped without being settled. Deliveries already queued on the run loop
// still arrive, since they own all they need.
void ScriptedTransport::clear() {
    scripts_.clear();
    requests_.clear();
    held_.clear();
}

std::size_t ScriptedTransport::release(std::string_view path, const ScriptedAnswer& answer) {
    std::vector<Held> released;
    std::erase_if(held_, [&](Held& held) {
        // Cancelled entries are cleared out whatever their path, and they are not part of the
        // number returned.
        if (held.sending->cancelled)
            return true;
        if (ScriptedRequest::of(held.request).path != path)
            return false;
        released.push_back(std::move(held));
        return true;
    });
    // The meter is used only during the call, so the entry in `released` keeps it alive long
    // enough.
    for (auto& held : released)
        ScriptedTransport::answerLater(held.request, answer, held.meter.get(), held.sending,
                                       std::move(held.exchange));
    return released.size();
}

std::vector<kits::http::Request> ScriptedTransport::heldRequests() const {
    std::vector<kits::http::Request> waiting;
    for (const auto& held : held_) {
        if (!held.sending->cancelled)
            waiting.push_back(held.request);
    }
    return waiting;
}

std::vector<kits::http::Request> ScriptedTransport::requestsTo(std::string_view path) const {
    std::vector<kits::http::Request> found;
    std::copy_if(requests_.begin(), requests_.end(), std::back_inserter(found),
                 [&](const auto& request) { return ScriptedRequest::of(request).path == path; });
    return found;
}

std::vector<kits::http::Request> ScriptedTransport::requestsUnder(std::string_view pathPrefix) const {
    std::vector<kits::http::Request> found;
    std::copy_if(requests_.begin(), requests_.end(), std::back_inserter(found), [&](const auto& request) {
        return ScriptedRequest::of(request).path.rfind(pathPrefix, 0) == 0;
    });
    return found;
}

std::vector<kits::http::Request> ScriptedTransport::requestsTo(std::string_view method,
                                                               std::string_view path) const {
    auto found = requestsTo(path);
    std::erase_if(found,
                  [&](const auto& request) { return kits::http::methodName(request.method) != method; });
    return found;
}

void ScriptedTransport::finish() {
    if (!everyScriptUsed_)
        return;
    for (const auto& script : scripts_) {
        // One use is enough: a script allowed three uses but used once passes.
        if (script.used == 0)
            ADD_FAILURE() << "scripted request never sent: " << script.request.method << " "
                          << script.request.path << (script.request.query.empty() ? "" : "?")
                          << script.request.query;
    }
    // Cleared so that a second call does not report the same scripts again.
    everyScriptUsed_ = false;
}

ScriptedTransport::Script* ScriptedTransport::scriptFor(const ScriptedRequest& request) {
    // Searched from the newest script back, so a later one overrides an earlier one until it is
    // used up. With "/a" scripted as X without limit and then as Y for one use, the first request
    // gets Y and the following ones X.
    for (auto script = scripts_.rbegin(); script != scripts_.rend(); ++script) {
        if (script->request == request && (script->uses == 0 || script->used < script->uses))
            return &*script;
    }
    return nullptr;
}

std::shared_ptr<kits::http::Sending> ScriptedTransport::send(const kits::http::Request& request,
                                                             const kits::http::TransportSettings&,
                                                             std::shared_ptr<kits::http::BodyMeter> meter,
                                                             std::shared_ptr<kits::http::Exchange> exchange) {
    // Recorded before the lookup, so the log holds unscripted and later cancelled requests too.
    requests_.push_back(request);
    auto sending = std::make_shared<InFlight>();
    Script* script = scriptFor(ScriptedRequest::of(request));
    if (!script) {
        ADD_FAILURE() << "unscripted request: " << described(request);
        // The caller still gets an outcome, so code waiting for this request does not hang after
        // the failure.
        answerLater(request, ScriptedAnswer::failed(kits::http::ErrorKind::cannotConnectToHost), meter.get(),
                    sending, std::move(exchange));
        return sending;
    }
    // A use is counted when the request arrives, even if it is held or cancelled afterwards.
    ++script->used;
    if (script->answer.held)
        held_.push_back({request, std::move(meter), std::move(exchange), sending});
    else
        answerLater(request, script->answer, meter.get(), sending, std::move(exchange));
    return sending;
}

void ScriptedTransport::answerLater(const kits::http::Request& request, const ScriptedAnswer& answer,
                                    kits::http::BodyMeter* meter, std::shared_ptr<InFlight> sending,
                                    std::shared_ptr<kits::http::Exchange> exchange) {
    // The result is worked out now and moved into the closure, so `request`, `answer` and `meter`
    // need not outlive this call. `sending` and `exchange` are owned by the closure until it runs.
    auto deliver = [sending = std::move(sending), exchange = std::move(exchange),
                    result = outcome(answer, request, meter)]() mutable {
        // Checked at delivery, so a cancel made at any time before then still takes effect.
        if (!sending->cancelled)
            exchange->settle(std::move(result));
    };
    auto& loop = platform::RunLoop::main();
    // Even without a delay the answer goes through the loop, so the exchange is never settled
    // while send() is still running.
    if (answer.delaySeconds > 0)
        loop.asyncAfter(answer.delaySeconds, std::move(deliver));
    else
        loop.async(std::move(deliver));
}

std::optional<std::string> headerOf(const kits::http::Request& request, std::string_view name) {
    return headerIn(request.headers, name);
}

ScriptedTransport& installScriptedTransport() {
    auto transport = std::make_shared<ScriptedTransport>();
    kits::http::installDefaultTransport(transport);
    // The local pointer ends here, so the reference is good only while the installed default keeps
    // the transport; a reset that drops it ends that.
    return *transport;
}

} // namespace support
