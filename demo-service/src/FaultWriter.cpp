#include "demo_service/FaultWriter.hpp"

#include "AnswerCompression.hpp"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

namespace demo_service {
namespace {

constexpr std::size_t kTricklePieces = 8;

int portOf(const sockaddr_in& address) {
    return ntohs(address.sin_port);
}

// The descriptor of the server's side of the request's connection. The library does not hand it
// out, so it is found among the process's sockets by its two ports (the client may be in this
// process too: its side has the two ports the other way round).
int connectionSocket(const httplib::Request& in) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        int fd = -1;
        try {
            fd = std::stoi(entry.path().filename().string());
        } catch (...) {
            continue;
        }
        // Told a socket by its link's text rather than by fstat: the descriptors of other threads
        // (the client's, the listener's) are only looked at by name, never used.
        std::error_code linkError;
        const auto target = std::filesystem::read_symlink(entry.path(), linkError);
        if (linkError || target.native().rfind("socket:", 0) != 0) {
            continue;
        }
        sockaddr_in local{}, peer{};
        socklen_t localSize = sizeof local, peerSize = sizeof peer;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 ||
            ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0 ||
            local.sin_family != AF_INET) {
            continue;
        }
        if (portOf(local) == in.local_port && portOf(peer) == in.remote_port) {
            return fd;
        }
    }
    return -1;
}

// Resets the connection: with a zero linger its close sends RST. The descriptor number is taken
// over by an unconnected socket, so the library's later reads, writes and close meet that instead.
void resetConnection(const httplib::Request& in) {
    const int fd = connectionSocket(in);
    if (fd < 0) {
        return;
    }
    linger abort{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    const int placeholder = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (placeholder >= 0) {
        ::dup2(placeholder, fd);
        ::close(placeholder);
    } else {
        ::shutdown(fd, SHUT_RDWR);
    }
}

void pause(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void withHeaders(const Response& response, httplib::Response& out) {
    out.status = response.status;
    for (const auto& [name, value] : response.headers) {
        out.set_header(name, value);
    }
}

// Sends the first half of the body, then fails the provider: the library closes the connection
// with the rest of the promised length missing.
void writeTruncated(const Response& response, httplib::Response& out) {
    auto body = std::make_shared<std::string>(response.body);
    const std::size_t half = body->size() / 2;
    out.set_content_provider(body->size(), response.contentType.c_str(),
                             [body, half](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                 if (offset >= half) {
                                     return false;
                                 }
                                 return sink.write(body->data() + offset, std::min(length, half - offset));
                             });
}

// A body sent as it is given, already compressed: handed over as content of a known length, which
// the HTTP library sends without compressing it again.
void writeCompressed(std::string compressed, const Response& response, httplib::Response& out) {
    auto body = std::make_shared<std::string>(std::move(compressed));
    out.set_header("Content-Encoding", "br");
    out.set_content_provider(body->size(), response.contentType.c_str(),
                             [body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                 return offset < body->size() &&
                                        sink.write(body->data() + offset,
                                                   std::min(length, body->size() - offset));
                             });
}

void writeTrickled(const Response& response, httplib::Response& out) {
    auto body = std::make_shared<std::string>(response.body);
    const std::size_t piece = std::max<std::size_t>(1, (body->size() + kTricklePieces - 1) / kTricklePieces);
    const double gap = response.faultSeconds / kTricklePieces;
    out.set_content_provider(
        body->size(), response.contentType.c_str(),
        [body, piece, gap](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            if (offset >= body->size()) {
                return false;
            }
            pause(gap);
            // A range request asks for pieces of its own: none may reach past the body.
            return sink.write(body->data() + offset, std::min({length, piece, body->size() - offset}));
        });
}

struct EndlessKind {
    const char* extension;
    const char* contentType;
    std::string_view start;
};

constexpr std::string_view kJPEGStart("\xFF\xD8\xFF\xE0", 4);
constexpr EndlessKind kEndlessKinds[] = {
    {".jpg", "image/jpeg", kJPEGStart},
    {".png", "image/png", "\x89PNG\r\n\x1a\n"},
    {".m3u8", "application/vnd.apple.mpegurl", "#EXTM3U\n#EXT-X-TARGETDURATION:4\n"},
    {".xml", "application/xml", "<VAST version=\"3.0\">"},
    {".mp4", "video/mp4", ""},
};
// Any other name: JSON.
constexpr EndlessKind kEndlessJSON{"", "application/json", "{\"documents\":["};

bool endsWith(const std::string& text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

bool writeEndlessAnswer(const std::string& path, httplib::Response& out) {
    if (path.rfind("/endless/", 0) != 0) {
        return false;
    }
    const EndlessKind* kind = &kEndlessJSON;
    for (const EndlessKind& candidate : kEndlessKinds) {
        kind = endsWith(path, candidate.extension) ? &candidate : kind;
    }
    out.status = 200;
    if (endsWith(path, ".mp4")) {
        out.set_header("X-Media-Duration", "60");
    }
    // Filler a reader skips: blank lines in a playlist, spaces in XML and JSON, zeros elsewhere.
    const bool text =
        kind->start.rfind('#', 0) == 0 || kind->start.rfind('<', 0) == 0 || kind->start.rfind('{', 0) == 0;
    auto filler =
        std::make_shared<std::string>(64 * 1024, text ? (kind->start[0] == '#' ? '\n' : ' ') : '\0');
    auto start = std::make_shared<std::string>(kind->start);
    out.set_chunked_content_provider(
        kind->contentType, [start, filler](std::size_t offset, httplib::DataSink& sink) {
            if (!sink.is_writable()) {
                return false;
            }
            return offset == 0 && !start->empty() ? sink.write(start->data(), start->size())
                                                  : sink.write(filler->data(), filler->size());
        });
    return true;
}

bool writeTricklingAnswer(const std::string& path, httplib::Response& out) {
    if (path.rfind("/trickle/", 0) != 0) {
        return false;
    }
    out.status = 200;
    // Of a type the HTTP library does not compress: a compressor would hold the bytes back.
    out.set_chunked_content_provider(
        "application/octet-stream", [](std::size_t offset, httplib::DataSink& sink) {
            static constexpr std::string_view start = "<html><head><title>Trickle</title></head><body>";
            if (!sink.is_writable()) {
                return false;
            }
            if (offset == 0) {
                return sink.write(start.data(), start.size());
            }
            pause(0.1);
            return sink.write(" ", 1);
        });
    return true;
}

void writeAnswer(const Response& response, const httplib::Request& in, httplib::Response& out) {
    withHeaders(response, out);
    switch (response.fault) {
    case Fault::none:
        if (auto compressed = brotliBody(in, response)) {
            writeCompressed(std::move(*compressed), response, out);
        } else {
            out.set_content(response.body, response.contentType.c_str());
        }
        return;
    case Fault::truncate:
        writeTruncated(response, out);
        return;
    case Fault::stall:
        pause(response.faultSeconds);
        resetConnection(in);
        return;
    case Fault::reset:
        resetConnection(in);
        return;
    case Fault::trickle:
        writeTrickled(response, out);
        return;
    }
}

} // namespace demo_service
