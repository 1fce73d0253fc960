#pragma once

#include "kits/http/Plugin.hpp"
#include "kits/tus/Upload.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "support/WaitTimeout.hpp"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace tustest {

// A file of `size` pseudo-random bytes: a part sent at the wrong offset never matches by chance.
inline std::string makeContent(std::int64_t size, std::uint32_t seed = 2463534242u) {
    std::string bytes(static_cast<std::size_t>(size), '\0');
    for (auto& byte : bytes) {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        byte = static_cast<char>(seed & 0xff);
    }
    return bytes;
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The file's bytes in one read (the files are tens of megabytes); empty when it cannot be read.
inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size <= 0) {
        return {};
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    in.read(bytes.data(), size);
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// What went over the wire: each request's method and body offset, each answer's status and offset.
class WireLog : public kits::http::Plugin {
public:
    struct Exchange {
        std::string method;
        std::optional<std::int64_t> bodyOffset;  // where a file body started
        int status = 0;                          // 0: no answer (a transport failure)
        std::optional<std::string> uploadOffset; // the answer's "Upload-Offset"
        std::optional<std::string> uploadLength; // the request's "Upload-Length"
        std::optional<std::string> metadata;     // the request's "Upload-Metadata"
        bool answered = false;
    };

    void willSend(const kits::http::Request& request, const kits::http::Target&) override {
        Exchange exchange;
        exchange.method = std::string(kits::http::methodName(request.method));
        if (request.bodyFile)
            exchange.bodyOffset = request.bodyFile->offset;
        for (const auto& [name, value] : request.headers) {
            if (name == "Upload-Length")
                exchange.uploadLength = value;
            if (name == "Upload-Metadata")
                exchange.metadata = value;
        }
        exchanges.push_back(exchange);
    }
    void didReceive(const kits::http::Result& result, const kits::http::Target& target) override {
        // Answers come in sending order: one request at a time per upload.
        for (auto& exchange : exchanges) {
            if (!exchange.answered && exchange.method == kits::http::methodName(target.method)) {
                exchange.answered = true;
                if (const auto* response = result.response()) {
                    exchange.status = response->statusCode;
                    exchange.uploadOffset = response->header("Upload-Offset");
                }
                return;
            }
        }
    }

    std::vector<std::string> methods() const {
        std::vector<std::string> names;
        for (const auto& exchange : exchanges)
            names.push_back(exchange.method + " " + std::to_string(exchange.status));
        return names;
    }

    std::vector<Exchange> exchanges;
};

// Runs the main loop until the upload has finished or failed.
inline bool runToEnd(const kits::tus::Upload& upload, double seconds = support::kWaitTimeoutSeconds) {
    using State = kits::tus::Upload::State;
    return platform::RunLoop::main().runUntil(
        [&] { return upload.state() == State::finished || upload.state() == State::failed; }, seconds);
}

// Runs the main loop until the upload was stopped; false when it ended otherwise or timed out.
inline bool runToStop(const kits::tus::Upload& upload, double seconds = support::kWaitTimeoutSeconds) {
    using State = kits::tus::Upload::State;
    platform::RunLoop::main().runUntil(
        [&] { return upload.state() != State::creating && upload.state() != State::uploading; }, seconds);
    return upload.state() == State::stopped;
}

} // namespace tustest
