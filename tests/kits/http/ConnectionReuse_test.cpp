#include "HttpTestSupport.hpp"

#include "demo_service/DemoCertificate.hpp"
#include "kits/http/Provider.hpp"

#include <gtest/gtest.h>

#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

using namespace kits::http;
using httptest::DemoServiceTest;

namespace {

// A loopback HTTPS server with the demo certificate that counts the TLS connections it accepts
// and how many of them resumed an earlier session. It answers every request with 200 "ok", and
// closes the connection after each answer unless `keepAlive`.
class HandshakeCountingServer {
public:
    HandshakeCountingServer(const demo_service::DemoCertificate& certificate, bool keepAlive)
        : keepAlive_(keepAlive), context_(SSL_CTX_new(TLS_server_method())) {
        SSL_CTX_use_certificate_chain_file(context_, certificate.certFile.c_str());
        SSL_CTX_use_PrivateKey_file(context_, certificate.keyFile.c_str(), SSL_FILETYPE_PEM);
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
            ::listen(listener_, 8) == 0 &&
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }

    ~HandshakeCountingServer() {
        stop_ = true;
        thread_.join();
        ::close(listener_);
        SSL_CTX_free(context_);
    }

    HandshakeCountingServer(const HandshakeCountingServer&) = delete;
    HandshakeCountingServer& operator=(const HandshakeCountingServer&) = delete;

    int port() const { return port_; }
    int connections() const { return connections_; }
    int resumed() const { return resumed_; }

private:
    // Waits up to a tenth of a second for `fd` to be readable.
    static bool readable(int fd) {
        pollfd watched{fd, POLLIN, 0};
        return ::poll(&watched, 1, 100) > 0;
    }

    void serve() {
        while (!stop_) {
            if (!readable(listener_))
                continue;
            const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0)
                answer(fd);
        }
    }

    void answer(int fd) {
        SSL* ssl = SSL_new(context_);
        SSL_set_fd(ssl, fd);
        if (SSL_accept(ssl) == 1) {
            ++connections_;
            resumed_ += SSL_session_reused(ssl) ? 1 : 0;
            while (!stop_ && readRequest(ssl, fd)) {
                const std::string reply = std::string("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n") +
                                          (keepAlive_ ? "" : "Connection: close\r\n") + "\r\nok";
                SSL_write(ssl, reply.data(), static_cast<int>(reply.size()));
                if (!keepAlive_)
                    break;
            }
            SSL_shutdown(ssl);
        }
        SSL_free(ssl);
        ::close(fd);
    }

    // Reads one request's head (the client sends no bodies here); false when the connection ends
    // or the server stops first.
    bool readRequest(SSL* ssl, int fd) {
        std::string head;
        char buffer[4096];
        while (head.find("\r\n\r\n") == std::string::npos) {
            if (SSL_pending(ssl) == 0 && !readable(fd)) {
                if (stop_)
                    return false;
                continue;
            }
            const int read = SSL_read(ssl, buffer, sizeof buffer);
            if (read <= 0)
                return false;
            head.append(buffer, static_cast<std::size_t>(read));
        }
        return true;
    }

    const bool keepAlive_;
    SSL_CTX* context_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    std::atomic<int> resumed_{0};
    std::thread thread_;
};

class ConnectionReuseTest : public DemoServiceTest {};

// Requests one after another to one host: a kept-alive connection serves them all, and when the
// server closes each connection, every new one resumes the TLS session instead of a full handshake.
TEST_F(ConnectionReuseTest, LaterRequestsToAHostReuseItsConnectionOrResumeItsTlsSession) {
    demo_service::DemoCertificate certificate;
    auto error = demo_service::DemoCertificate::loadOrCreate(
        std::filesystem::path(ORVO_BINARY_DIR) / "demo-service-state", certificate);
    ASSERT_FALSE(error) << *error;

    struct Case {
        const char* name;
        bool keepAlive;
        int connections;
        int resumed;
    };
    const Case cases[] = {
        {"kept alive", true, 1, 0},
        {"closed after each answer", false, 3, 2},
    };
    for (const Case& c : cases) {
        HandshakeCountingServer server(certificate, c.keepAlive);
        ASSERT_NE(server.port(), 0);
        TransportSettings settings;
        settings.caFile = certificate.certFile.string();
        settings.connectTo = {":443:127.0.0.1:" + std::to_string(server.port())};
        Provider provider(settings);
        for (int i = 0; i < 3; ++i) {
            auto result = httptest::send(provider, Target{"https://reuse.orvo.example", "/x"});
            ASSERT_TRUE(result && result->isSuccess()) << c.name << " #" << i;
            EXPECT_EQ(result->response()->body, "ok") << c.name;
        }
        EXPECT_EQ(server.connections(), c.connections) << c.name;
        EXPECT_EQ(server.resumed(), c.resumed) << c.name;
        platform::RunLoop::main().reset(); // closes the kept-alive connection before the server stops
    }
}

} // namespace
