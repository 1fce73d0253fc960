#pragma once

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tustest {

// A loopback TCP relay in front of a server that cuts a connection, as a dropped network would,
// once `cutAfter` bytes in all went from the client to the server. After that cut, all passes.
class CuttingRelay {
public:
    CuttingRelay(int serverPort, std::int64_t cutAfter) : serverPort_(serverPort), budget_(cutAfter) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = loopback(0);
        socklen_t length = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listener_, 8) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        acceptor_ = std::thread([this] { acceptLoop(); });
    }
    ~CuttingRelay() {
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        {
            std::lock_guard lock(mutex_);
            for (int fd : sockets_)
                ::shutdown(fd, SHUT_RDWR);
        }
        if (acceptor_.joinable())
            acceptor_.join();
        for (auto& pump : pumps_)
            pump.join();
        for (int fd : sockets_)
            ::close(fd);
        ::close(listener_);
    }
    CuttingRelay(const CuttingRelay&) = delete;
    CuttingRelay& operator=(const CuttingRelay&) = delete;

    int port() const { return port_; }
    bool didCut() const { return cut_; }

private:
    static sockaddr_in loopback(int port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        return address;
    }

    void acceptLoop() {
        while (!stopping_) {
            pollfd watched{listener_, POLLIN, 0};
            if (::poll(&watched, 1, 100) != 1)
                continue;
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                return;
            const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in address = loopback(serverPort_);
            ::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address);
            std::lock_guard lock(mutex_);
            sockets_.push_back(client);
            sockets_.push_back(server);
            auto link = std::make_shared<Link>();
            pumps_.emplace_back([this, client, server, link] { forward(client, server, *link); });
            pumps_.emplace_back([this, client, server, link] { back(server, client, *link); });
        }
    }

    struct Link {
        std::atomic<bool> cut{false}; // this connection was cut: nothing more goes back
        std::atomic<bool> backDone{false};
    };

    // Client to server; until the cut, stops once over budget and resets the connection at both
    // ends, as a dropped network does.
    void forward(int client, int server, Link& link) {
        std::vector<char> buffer(64 * 1024);
        while (true) {
            const ssize_t got = ::read(client, buffer.data(), buffer.size());
            if (got <= 0)
                break;
            ssize_t passing = got;
            if (!cut_) {
                std::lock_guard lock(budgetMutex_);
                passing = static_cast<ssize_t>(std::min<std::int64_t>(got, budget_));
                budget_ -= passing;
            }
            if (passing > 0 && !writeAll(server, buffer.data(), passing))
                break;
            if (passing < got) {
                link.cut = true;
                cut_ = true;
                ::shutdown(server, SHUT_RDWR);
                while (!link.backDone)
                    std::this_thread::yield();
                linger reset{1, 0};
                std::lock_guard lock(mutex_);
                for (int fd : {client, server}) {
                    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
                    std::erase(sockets_, fd);
                    ::close(fd); // with no linger: a reset, which both ends notice at once
                }
                return;
            }
        }
        ::shutdown(server, SHUT_WR);
    }

    // Server to client.
    void back(int server, int client, Link& link) {
        std::vector<char> buffer(64 * 1024);
        ssize_t got = 0;
        while ((got = ::read(server, buffer.data(), buffer.size())) > 0 && !link.cut) {
            if (!writeAll(client, buffer.data(), got))
                break;
        }
        if (!link.cut)
            ::shutdown(client, SHUT_WR);
        link.backDone = true;
    }

    static bool writeAll(int fd, const char* data, ssize_t size) {
        while (size > 0) {
            const ssize_t written = ::send(fd, data, static_cast<size_t>(size), MSG_NOSIGNAL);
            if (written <= 0)
                return false;
            data += written;
            size -= written;
        }
        return true;
    }

    int serverPort_;
    std::int64_t budget_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> cut_{false};
    std::mutex mutex_;
    std::mutex budgetMutex_;
    std::vector<int> sockets_;
    std::thread acceptor_;
    std::vector<std::thread> pumps_;
};

} // namespace tustest
