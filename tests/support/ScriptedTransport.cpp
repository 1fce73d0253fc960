#include "support/ScriptedTransport.hpp"

#include "kits/http/Method.hpp"
#include "kits/http/SecretMasking.hpp"

#include "platform/foundation/RunLoop.hpp"

#include <boost/json/serialize.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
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
    const auto mark = target.find('?');
    if (mark == std::string_view::npos)
        return {std::string(target), {}};
    return {std::string(target.substr(0, mark)), std::string(target.substr(mark + 1))};
}

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<std::string> headerIn(const kits::http::HeaderList& headers, std::string_view wanted) {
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

// A scripted request in flight: cancelling it drops its answer.
struct ScriptedSending final : kits::http::Sending {
    bool cancelled = false;
    void cancel() override { cancelled = true; }
};

kits::http::Result outcome(const ScriptedAnswer& answer, const kits::http::Request& request,
                           kits::http::BodyMeter* meter) {
    if (answer.failure)
        return *answer.failure;
    kits::http::Response response;
    response.statusCode = answer.status;
    response.headers = answer.headers;
    response.url = request.url;
    if (!meter) {
        response.body = answer.body;
    } else if (!meter->take(response.body, answer.body)) {
        return meter->refusal();
    }
    return response;
}

} // namespace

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

ScriptedAnswer ScriptedAnswer::failed(kits::http::ErrorKind kind) {
    ScriptedAnswer answer;
    answer.failure = kits::http::Error::make(kind, "scripted failure");
    return answer;
}

ScriptedAnswer ScriptedAnswer::after(double seconds) const {
    ScriptedAnswer later = *this;
    later.delaySeconds = seconds;
    return later;
}

void ScriptedTransport::script(ScriptedRequest request, ScriptedAnswer answer, std::size_t uses) {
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

void ScriptedTransport::clear() {
    scripts_.clear();
    requests_.clear();
}

std::vector<kits::http::Request> ScriptedTransport::requestsTo(std::string_view path) const {
    std::vector<kits::http::Request> found;
    std::copy_if(requests_.begin(), requests_.end(), std::back_inserter(found),
                 [&](const auto& request) { return ScriptedRequest::of(request).path == path; });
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
        if (script.used == 0)
            ADD_FAILURE() << "scripted request never sent: " << script.request.method << " "
                          << script.request.path << (script.request.query.empty() ? "" : "?")
                          << script.request.query;
    }
    everyScriptUsed_ = false;
}

ScriptedTransport::Script* ScriptedTransport::scriptFor(const ScriptedRequest& request) {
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
    requests_.push_back(request);
    auto sending = std::make_shared<ScriptedSending>();
    Script* script = scriptFor(ScriptedRequest::of(request));
    ScriptedAnswer answer;
    if (script) {
        ++script->used;
        answer = script->answer;
    } else {
        ADD_FAILURE() << "unscripted request: " << described(request);
        answer = ScriptedAnswer::failed(kits::http::ErrorKind::cannotConnectToHost);
    }
    auto deliver = [sending, exchange = std::move(exchange),
                    result = outcome(answer, request, meter.get())]() mutable {
        if (!sending->cancelled)
            exchange->settle(std::move(result));
    };
    auto& loop = platform::RunLoop::main();
    if (answer.delaySeconds > 0)
        loop.asyncAfter(answer.delaySeconds, std::move(deliver));
    else
        loop.async(std::move(deliver));
    return sending;
}

std::optional<std::string> headerOf(const kits::http::Request& request, std::string_view name) {
    return headerIn(request.headers, name);
}

ScriptedTransport& installScriptedTransport() {
    auto transport = std::make_shared<ScriptedTransport>();
    kits::http::installDefaultTransport(transport);
    return *transport;
}

} // namespace support
