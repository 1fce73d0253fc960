#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace support {

// The real tus 1.0 server of tests/peers (Node, @tus/server with its file store), started as a
// child on a loopback port with its uploads in `directory`. The constructor returns once the
// server has printed its listening line (or failed: see error()). Ends when destroyed.
class TusServerPeer {
public:
    // Port 0 picks a free one; a given port restarts a server where an earlier one listened.
    explicit TusServerPeer(std::filesystem::path directory, int port = 0);
    ~TusServerPeer();
    TusServerPeer(const TusServerPeer&) = delete;
    TusServerPeer& operator=(const TusServerPeer&) = delete;

    bool isRunning() const { return port_ > 0; }
    // Why the server did not start ("" when it runs).
    const std::string& error() const { return error_; }
    int port() const { return port_; }
    // "http://127.0.0.1:<port>/files/"
    std::string endpoint() const;
    // The bytes the server stored for an upload address (its last path segment names the file).
    std::filesystem::path storedFile(const std::string& uploadURL) const;
    // Ends the server at once (as a crash would) and waits for it.
    void kill();

private:
    void start(int port);
    void readListeningLine();

    std::filesystem::path directory_;
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    int port_ = 0;
    std::string error_;
};

} // namespace support
