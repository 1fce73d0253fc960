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
#include <vector>

using namespace kits::http;
using httptest::DemoServiceTest;

namespace {

// How the server ends its connections.
enum class Closing {
    keptAlive,       // never: one connection serves every request
    afterEachAnswer, // after each answer ("Connection: close")
    // kept alive after the first answer, then torn down (a reset) after the first bytes of the
    // second request, as a server's idle time-out does when it fires while a request is on its way
    midSecondRequest,
};

// A loopback HTTPS server with the demo certificate that counts the TLS connections it accepts,
// how many of them resumed an earlier session, and the requests it read whole. It answers every
// request it reads whole with 200 "ok", each connection on a thread of its own.
class HandshakeCountingServer {
public:
    HandshakeCountingServer(const demo_service::DemoCertificate& certificate, Closing closing)
        : closing_(closing), context_(SSL_CTX_new(TLS_server_method())) {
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
        for (auto& connection : connectionThreads_)
            connection.join();
        ::close(listener_);
        SSL_CTX_free(context_);
    }

    HandshakeCountingServer(const HandshakeCountingServer&) = delete;
    HandshakeCountingServer& operator=(const HandshakeCountingServer&) = delete;

    int port() const { return port_; }
    int connections() const { return connections_; }
    int resumed() const { return resumed_; }
    int wholeRequests() const { return wholeRequests_; }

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
                connectionThreads_.emplace_back([this, fd] { answer(fd); });
        }
    }

    void answer(int fd) {
        SSL* ssl = SSL_new(context_);
        SSL_set_fd(ssl, fd);
        bool reset = false;
        if (SSL_accept(ssl) == 1) {
            ++connections_;
            resumed_ += SSL_session_reused(ssl) ? 1 : 0;
            const bool closes = closing_ == Closing::afterEachAnswer;
            for (int served = 0; !stop_; ++served) {
                if (closing_ == Closing::midSecondRequest && served == 1 && !firstBytesArrive(ssl, fd)) {
                    reset = true;
                    break;
                }
                if (!readRequest(ssl, fd))
                    break;
                ++wholeRequests_;
                const std::string reply = std::string("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n") +
                                          (closes ? "Connection: close\r\n" : "") + "\r\nok";
                SSL_write(ssl, reply.data(), static_cast<int>(reply.size()));
                if (closes)
                    break;
            }
            if (!reset)
                SSL_shutdown(ssl);
        }
        SSL_free(ssl);
        if (reset) {
            const linger abort{1, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        }
        ::close(fd);
    }

    // Reads the first piece of a request, then stops reading; false once something arrived (the
    // connection is then to be reset), true when the connection ended or the server stopped first.
    bool firstBytesArrive(SSL* ssl, int fd) {
        char buffer[16];
        while (!stop_) {
            if (SSL_pending(ssl) == 0 && !readable(fd))
                continue;
            return SSL_read(ssl, buffer, sizeof buffer) <= 0;
        }
        return true;
    }

    // Reads one request whole: its head, then the body its Content-Length announces; false when
    // the connection ends or the server stops first.
    bool readRequest(SSL* ssl, int fd) {
        std::string data;
        char buffer[16384];
        std::size_t end = std::string::npos;
        std::size_t wanted = std::string::npos;
        while (wanted == std::string::npos || data.size() < wanted) {
            if (SSL_pending(ssl) == 0 && !readable(fd)) {
                if (stop_)
                    return false;
                continue;
            }
            const int read = SSL_read(ssl, buffer, sizeof buffer);
            if (read <= 0)
                return false;
            data.append(buffer, static_cast<std::size_t>(read));
            if (end == std::string::npos && (end = data.find("\r\n\r\n")) != std::string::npos)
                wanted = end + 4 + contentLength(data.substr(0, end));
        }
        return true;
    }

    static std::size_t contentLength(const std::string& head) {
        const auto at = head.find("Content-Length: ");
        return at == std::string::npos ? 0 : std::stoul(head.substr(at + 16));
    }

    const Closing closing_;
    SSL_CTX* context_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    std::atomic<int> resumed_{0};
    std::atomic<int> wholeRequests_{0};
    std::thread thread_;
    std::vector<std::thread> connectionThreads_;
};

// Tests with a server of their own that presents the demo certificate.
class ConnectionReuseTest : public DemoServiceTest {
protected:
    void SetUp() override {
        DemoServiceTest::SetUp();
        auto error = demo_service::DemoCertificate::loadOrCreate(
            std::filesystem::path(ORVO_BINARY_DIR) / "demo-service-state", certificate);
        ASSERT_FALSE(error) << *error;
    }

    // A client that trusts the certificate and reaches `server` for the host reuse.orvo.example.
    Provider clientOf(const HandshakeCountingServer& server) const {
        TransportSettings settings;
        settings.caFile = certificate.certFile.string();
        settings.connectTo = {":443:127.0.0.1:" + std::to_string(server.port())};
        return Provider(settings);
    }

    demo_service::DemoCertificate certificate;
};

// Requests one after another to one host: a kept-alive connection serves them all, and when the
// server closes each connection, every new one resumes the TLS session instead of a full handshake.
TEST_F(ConnectionReuseTest, LaterRequestsToAHostReuseItsConnectionOrResumeItsTlsSession) {
    struct Case {
        const char* name;
        Closing closing;
        int connections;
        int resumed;
    };
    const Case cases[] = {
        {"kept alive", Closing::keptAlive, 1, 0},
        {"closed after each answer", Closing::afterEachAnswer, 3, 2},
    };
    for (const Case& c : cases) {
        HandshakeCountingServer server(certificate, c.closing);
        ASSERT_NE(server.port(), 0);
        Provider provider = clientOf(server);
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

// Requests sent together open a connection each; when they are done the connections stay for the
// next ones, all of them, even as the last transfer of the burst ends alone.
TEST_F(ConnectionReuseTest, ABurstOfRequestsKeepsItsConnectionsForTheNextBurst) {
    HandshakeCountingServer server(certificate, Closing::keptAlive);
    ASSERT_NE(server.port(), 0);
    Provider provider = clientOf(server);
    constexpr int burst = 8;
    for (int round = 0; round < 3; ++round) {
        int answered = 0;
        for (int i = 0; i < burst; ++i) {
            provider.request(Target{"https://reuse.orvo.example", "/x"}, [&](const Result& result) {
                EXPECT_TRUE(result.isSuccess());
                ++answered;
            });
        }
        ASSERT_TRUE(platform::RunLoop::main().runUntil([&] { return answered == burst; },
                                                       support::kWaitTimeoutSeconds))
            << "round " << round;
    }
    EXPECT_EQ(server.wholeRequests(), 3 * burst);
    EXPECT_EQ(server.connections(), burst);
    platform::RunLoop::main().reset();
}

// A kept-alive connection the server tears down while the next request is being sent: nothing of
// the request was taken, so it goes again, once, on a new connection, and its caller sees the
// answer rather than "The network connection was lost." (a body large enough that its sending is
// under way when the reset arrives).
TEST_F(ConnectionReuseTest, ARequestCutOffOnAKeptConnectionBeforeItsAnswerGoesAgainOnANewOne) {
    HandshakeCountingServer server(certificate, Closing::midSecondRequest);
    ASSERT_NE(server.port(), 0);
    Provider provider = clientOf(server);
    const std::string body(64, 'x');
    for (int i = 0; i < 2; ++i) {
        auto result = httptest::send(provider, Target{"https://reuse.orvo.example", "/chat", Method::POST,
                                                      RawBodyTask{body, "text/plain"}, std::nullopt});
        ASSERT_TRUE(result);
        ASSERT_TRUE(result->isSuccess()) << "post #" << i << ": " << result->error()->localizedDescription;
        EXPECT_EQ(result->response()->body, "ok");
    }
    EXPECT_EQ(server.wholeRequests(), 2);
    EXPECT_EQ(server.connections(), 2);
    platform::RunLoop::main().reset();
}

} // namespace
