#include "demo_service/DemoService.hpp"

#include "demo_service/DemoCertificate.hpp"
#include "demo_service/DocumentStore.hpp"
#include "demo_service/FaultWriter.hpp"
#include "demo_service/FixtureStore.hpp"
#include "demo_service/GraphQLCall.hpp"
#include "demo_service/MediaRoutes.hpp"
#include "demo_service/PosterRoutes.hpp"
#include "demo_service/RequestLog.hpp"
#include "demo_service/ScheduleDates.hpp"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <csignal>
#include <mutex>
#include <thread>

namespace demo_service {

std::filesystem::path DemoService::defaultFixturesDir() {
    return ORVO_DEMO_FIXTURES;
}
namespace {

constexpr const char* loopback = "127.0.0.1";
// Bounds the wait for a server thread to listen: on a machine whose every core is busy a thread may
// wait seconds for its first turn.
constexpr double startTimeoutSeconds = 60;
// Worker threads per server. A worker serves one connection until it closes, and an idle kept-alive
// connection holds it until the keep-alive ends; the app opens about 20 connections at once and
// keeps them, so with the library's default of 8 workers every later connection waited about a
// second for one. Several times what the app opens, so none waits.
constexpr std::size_t workerThreads = 64;

// Pseudo-headers the HTTP library adds to a request; they were not sent.
bool isPseudoHeader(const std::string& name) {
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

std::string loweredText(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

RecordedRequest record(const httplib::Request& in, bool tls) {
    RecordedRequest request;
    request.method = in.method;
    request.host = in.get_header_value("Host");
    auto question = in.target.find('?');
    request.path = in.target.substr(0, question);
    if (question != std::string::npos) {
        request.query = in.target.substr(question + 1);
        httplib::Params items;
        httplib::detail::parse_query_text(request.query, items);
        request.queryItems.insert(items.begin(), items.end());
    }
    for (const auto& [name, value] : in.headers) {
        if (!isPseudoHeader(name)) {
            request.headers.emplace(loweredText(name), value);
        }
    }
    request.body = in.body;
    for (const auto& [name, part] : in.files) {
        request.formParts.push_back({part.name, part.filename, part.content_type, part.content});
    }
    request.tls = tls;
    request.time = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    return request;
}

Response notFound(const RecordedRequest& request, const std::optional<GraphQLCall>& call) {
    std::string what = "no fixture for " + request.method + " " + request.target();
    if (call) {
        what += " (operationName " + call->operationName + ")";
    }
    return Response::statusBlock(404, 404, "Not found", what);
}

struct ScriptedRoute {
    RequestPattern pattern;
    RouteHandler handler;
};

// One server on a thread of its own.
struct Listener {
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    std::atomic<bool> finished{false};
    int port = 0;

    std::optional<std::string> start(int wantedPort) {
        if (wantedPort == 0) {
            port = server->bind_to_any_port(loopback);
        } else {
            port = server->bind_to_port(loopback, wantedPort) ? wantedPort : -1;
        }
        if (port <= 0) {
            port = 0;
            return "cannot listen on " + std::string(loopback) + ":" + std::to_string(wantedPort);
        }
        thread = std::thread([this] {
            // A client that hangs up must not end the process: keep SIGPIPE from this server's
            // threads (its worker threads inherit the mask).
            sigset_t pipe;
            sigemptyset(&pipe);
            sigaddset(&pipe, SIGPIPE);
            pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
            server->listen_after_bind();
            finished = true;
        });
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(startTimeoutSeconds);
        while (!server->is_running() && !finished && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
        return server->is_running() ? std::nullopt : std::optional<std::string>("cannot start serving");
    }

    void stop() {
        if (server) {
            server->stop();
        }
        if (thread.joinable()) {
            thread.join();
        }
        server.reset();
        finished = false;
        port = 0;
    }
};

} // namespace

struct DemoService::Impl {
    Options options;
    FixtureStore fixtures;
    PosterRoutes posters;
    DocumentStore documents;
    DemoCertificate certificate;
    RequestLog log;
    mutable std::mutex routesMutex;
    std::vector<ScriptedRoute> routes;
    std::mutex handlerMutex; // route handlers run one at a time
    Listener https;
    Listener http;
    bool running = false;

    std::optional<Response> scripted(const RecordedRequest& request, const std::optional<GraphQLCall>& call) {
        RouteHandler handler;
        {
            std::lock_guard lock(routesMutex);
            auto found = std::find_if(routes.rbegin(), routes.rend(), [&](const ScriptedRoute& route) {
                return route.pattern.matches(request, call);
            });
            if (found == routes.rend()) {
                return std::nullopt;
            }
            handler = found->handler;
        }
        std::lock_guard lock(handlerMutex);
        return handler(request);
    }

    void serve(const httplib::Request& in, httplib::Response& out, bool tls) {
        RecordedRequest request = record(in, tls);
        if (writeEndlessAnswer(request.path, out) || writeTricklingAnswer(request.path, out)) {
            log.record(std::move(request));
            return;
        }
        auto call = GraphQLCall::from(request);
        std::optional<Response> response = scripted(request, call);
        if (!response) {
            response = documents.answer(request);
        }
        if (!response) {
            response = posters.answer(request);
        }
        if (!response) {
            response = fixtures.answer(request, call);
            if (response) {
                redateChannelSchedule(request, *response,
                                      static_cast<std::int64_t>(options.scheduleNow.value_or(request.time)));
            }
        }
        if (!response) {
            response = mediaAnswer(request);
        }
        if (!response) {
            request.unexpected = true;
            response = notFound(request, call);
        }
        if (options.onRequest) {
            options.onRequest(request, response->status);
        }
        // Logged before the answer leaves (or its fault is acted out), so a client that has its
        // answer finds its request here.
        log.record(std::move(request));
        writeAnswer(*response, in, out);
    }

    void configure(httplib::Server& server, bool tls) {
        auto handler = [this, tls](const httplib::Request& in, httplib::Response& out) {
            serve(in, out, tls);
        };
        const std::string any = ".*";
        server.Get(any, handler).Post(any, handler).Put(any, handler).Patch(any, handler);
        server.Delete(any, handler).Options(any, handler);
        server.new_task_queue = [] { return new httplib::ThreadPool(workerThreads); };
        // Short, so that stopping does not wait long on idle kept-alive connections.
        server.set_keep_alive_timeout(1);
        // The library closes a connection after 5 requests by default, so a client busy with one
        // service paid a TLS handshake every fifth request; a production front end keeps a
        // connection for about a thousand.
        server.set_keep_alive_max_count(1000);
        // Answers go out at once: without it, a small answer written in two pieces waits for the
        // client's delayed acknowledgement (about 40 ms a request). Accepted connections inherit it.
        server.set_tcp_nodelay(true);
    }
};

DemoService::DemoService(Options options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
}

DemoService::~DemoService() {
    stop();
}

std::optional<std::string> DemoService::start() {
    Impl& d = *impl_;
    if (d.running) {
        return "the demo service is already running";
    }
    if (!d.options.fixturesDir.empty()) {
        if (auto error = d.fixtures.load(d.options.fixturesDir)) {
            return error;
        }
        if (auto error = d.documents.load(d.options.fixturesDir)) {
            return error;
        }
    }
    d.posters.use(d.options.fixturesDir);
    if (auto error = DemoCertificate::loadOrCreate(d.options.stateDir, d.certificate)) {
        return error;
    }
    auto tlsServer =
        std::make_unique<httplib::SSLServer>(d.certificate.certFile.c_str(), d.certificate.keyFile.c_str());
    if (!tlsServer->is_valid()) {
        return "cannot serve HTTPS with " + d.certificate.certFile.string();
    }
    d.https.server = std::move(tlsServer);
    d.http.server = std::make_unique<httplib::Server>();
    d.configure(*d.https.server, true);
    d.configure(*d.http.server, false);
    auto error = d.https.start(d.options.httpsPort);
    if (!error) {
        error = d.http.start(d.options.httpPort);
    }
    if (error) {
        d.https.stop();
        d.http.stop();
        return error;
    }
    d.running = true;
    return std::nullopt;
}

void DemoService::stop() {
    impl_->documents.wakeAll();
    impl_->https.stop();
    impl_->http.stop();
    impl_->running = false;
}

bool DemoService::isRunning() const {
    return impl_->running;
}

DocumentStore& DemoService::documentStore() {
    return impl_->documents;
}

int DemoService::httpsPort() const {
    return impl_->https.port;
}

int DemoService::httpPort() const {
    return impl_->http.port;
}

std::filesystem::path DemoService::caFile() const {
    return impl_->certificate.certFile;
}

std::vector<RecordedRequest> DemoService::requests() const {
    return impl_->log.all();
}

std::vector<RecordedRequest> DemoService::unexpectedRequests() const {
    return impl_->log.unexpected();
}

std::size_t DemoService::requestCount() const {
    return impl_->log.count();
}

void DemoService::clearRequests() {
    impl_->log.clear();
}

bool DemoService::waitForRequests(std::size_t count, double timeoutSeconds) const {
    return impl_->log.waitForCount(count, timeoutSeconds);
}

void DemoService::addRoute(std::string method, std::string path, Response response) {
    addRoute(std::move(method), std::move(path), [response](const RecordedRequest&) { return response; });
}

void DemoService::addRoute(std::string method, std::string path, RouteHandler handler) {
    addRoute(RequestPattern::rest(std::move(method), std::move(path)), std::move(handler));
}

void DemoService::addGraphQLRoute(std::string operationName, Response response) {
    addGraphQLRoute(std::move(operationName), [response](const RecordedRequest&) { return response; });
}

void DemoService::addGraphQLRoute(std::string operationName, RouteHandler handler) {
    addRoute(RequestPattern::graphQL(std::move(operationName)), std::move(handler));
}

void DemoService::addRoute(RequestPattern pattern, RouteHandler handler) {
    std::lock_guard lock(impl_->routesMutex);
    impl_->routes.push_back({std::move(pattern), std::move(handler)});
}

void DemoService::clearRoutes() {
    std::lock_guard lock(impl_->routesMutex);
    impl_->routes.clear();
}

} // namespace demo_service
