/*
 * Builds a CurlRequest for a running DemoService and hands it to perform. The public calls only
 * choose scheme, method, body and headers; they all end in send, which adds the CA file and the
 * port routing. Both are read from the service on each call, so the client keeps no copy that
 * could go stale after a restart.
 */
#pragma once

#include "CurlClient.hpp"

#include "demo_service/DemoService.hpp"

#include <optional>
#include <string>
#include <vector>

// Sends requests to a running demo service the way the app will: the configured host names,
// routed to the service's loopback ports with CONNECT_TO, verified against its CA file.
class DemoServiceClient {
public:
    // Only a reference is kept, so the service must outlive the client.
    explicit DemoServiceClient(const demo_service::DemoService& service) : service_(service) {}

    CurlResult https(const std::string& method, const std::string& host, const std::string& target,
                     const std::string& body = "", const std::vector<std::string>& headers = {}) const {
        return send("https://", method, host, target, body, headers);
    }
    // A GET that asks for `acceptEncoding` and decodes the answer (see CurlRequest).
    CurlResult httpsDecoding(const std::string& host, const std::string& target,
                             const std::string& acceptEncoding) const {
        return send("https://", "GET", host, target, "", {}, acceptEncoding);
    }
    CurlResult http(const std::string& method, const std::string& host, const std::string& target) const {
        return send("http://", method, host, target, "", {});
    }
    // For "Lineups" and "{}" the body is {"query":"query Lineups { x
    // }","operationName":"Lineups","variables":{}}. Both arguments are pasted in unescaped, so the
    // name must need no JSON escaping and variablesJson must be valid JSON, such as null.
    CurlResult graphQL(const std::string& operationName, const std::string& variablesJson) const {
        std::string body = R"({"query":"query )" + operationName + R"( { x }","operationName":")" +
                           operationName + R"(","variables":)" + variablesJson + "}";
        return https("POST", "api.dev.orvo.example", "/graphql", body, {"Content-Type: application/json"});
    }

private:
    CurlResult send(const std::string& scheme, const std::string& method, const std::string& host,
                    const std::string& target, const std::string& body,
                    const std::vector<std::string>& headers,
                    std::optional<std::string> acceptEncoding = std::nullopt) const {
        CurlRequest request;
        request.acceptEncoding = std::move(acceptEncoding);
        request.method = method;
        // The parts are simply joined, so target has to begin with a slash.
        request.url = scheme + host + target;
        request.body = body;
        request.headers = headers;
        request.caFile = service_.caFile().string();
        request.connectTo = {":443:127.0.0.1:" + std::to_string(service_.httpsPort()),
                             ":80:127.0.0.1:" + std::to_string(service_.httpPort())};
        return perform(request);
    }

    const demo_service::DemoService& service_;
};
