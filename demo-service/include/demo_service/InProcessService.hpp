#pragma once

#include <boost/json/object.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace demo_service {

// The demo service as a program that hosts the app in the same process sees it. The service and
// its HTTP server's libraries live in a module of their own (`demo_service_module`), loaded only
// by a program that starts a service: one pointed at a service already running loads none of them.
class InProcessService {
public:
    struct Options {
        std::filesystem::path stateDir; // where the certificate and its key live (required)
        // The moment the channel schedule is dated around (see DemoService::Options).
        std::optional<double> scheduleNow;
    };

    virtual ~InProcessService() = default;

    // Starts serving on free loopback ports: an error text, or nothing once it accepts connections.
    virtual std::optional<std::string> start() = 0;
    virtual void stop() = 0;
    virtual int httpsPort() const = 0;
    virtual int httpPort() const = 0;
    virtual std::filesystem::path caFile() const = 0;
    virtual std::size_t requestCount() const = 0;
    // Passes the video uploads on to the tus server on loopback at `port` (see forwardUploads).
    virtual void forwardUploads(int port) = 0;
    // True for a collection or document name the document store accepts.
    virtual bool isCollectionName(const std::string& name) const = 0;
    // Adds a document to the document store; returns its feed position (see DocumentStore::add).
    virtual std::uint64_t addDocument(const std::string& collection, std::string id,
                                      boost::json::object fields) = 0;
};

// The module's one entry: a new service, not started, that the caller owns.
using MakeInProcessService = InProcessService*(const InProcessService::Options& options);
inline constexpr const char* makeInProcessServiceName = "orvoMakeInProcessDemoService";

} // namespace demo_service
