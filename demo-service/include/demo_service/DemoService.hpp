#pragma once

#include "demo_service/DocumentStore.hpp"
#include "demo_service/RecordedRequest.hpp"
#include "demo_service/RequestPattern.hpp"
#include "demo_service/Response.hpp"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace demo_service {

// Computes an answer from the request; used to script sequences (first 500, then 200).
using RouteHandler = std::function<Response(const RecordedRequest&)>;

// The local stand-in for the service's back end: HTTPS and plain HTTP on loopback, answering from
// scripted routes and fixture files, and logging every request.
//
// Each server runs on threads of its own. Route handlers run on those threads, one at a time.
class DemoService {
public:
    // The fixture files that ship with the demo service.
    static std::filesystem::path defaultFixturesDir();

    struct Options {
        std::filesystem::path fixturesDir = defaultFixturesDir(); // empty: no fixture files
        std::filesystem::path stateDir; // where the certificate and its key live (required)
        int httpsPort = 0;              // 0: a free port
        int httpPort = 0;               // 0: a free port
        // Told of every answered request, on a server thread (e.g. to print a log line).
        std::function<void(const RecordedRequest&, int status)> onRequest;
        // The moment the channel schedule is dated around (seconds since 1970): a host on a
        // virtual clock passes its start, so the schedule is the same on every run. None: the
        // moment each request arrives.
        std::optional<double> scheduleNow;
    };

    explicit DemoService(Options options);
    ~DemoService();
    DemoService(const DemoService&) = delete;
    DemoService& operator=(const DemoService&) = delete;

    // Loads the fixtures and the certificate and starts serving on 127.0.0.1. Returns an error
    // text, or nothing once both servers accept connections.
    std::optional<std::string> start();
    void stop();
    bool isRunning() const;

    // The document store behind the chat collections (seeded from the fixtures' "docstore" folder).
    DocumentStore& documentStore();

    int httpsPort() const;
    int httpPort() const;
    std::filesystem::path caFile() const;

    // The request log.
    std::vector<RecordedRequest> requests() const;
    std::vector<RecordedRequest> unexpectedRequests() const; // answered 404 "no fixture"
    std::size_t requestCount() const;
    void clearRequests();
    bool waitForRequests(std::size_t count, double timeoutSeconds) const;

    // Scripted routes: tried before the fixture files, the latest added first.
    void addRoute(std::string method, std::string path, Response response);
    void addRoute(std::string method, std::string path, RouteHandler handler);
    void addGraphQLRoute(std::string operationName, Response response);
    void addGraphQLRoute(std::string operationName, RouteHandler handler);
    void addRoute(RequestPattern pattern, RouteHandler handler);
    void clearRoutes();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace demo_service
