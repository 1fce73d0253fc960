#pragma once

#include "kits/tus/Error.hpp"
#include "kits/tus/Protocol.hpp"
#include "kits/tus/UploadStore.hpp"

#include "kits/http/Provider.hpp"
#include "kits/http/RequestHandle.hpp"
#include "kits/http/Target.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kits::tus {

// What every upload of a session shares.
struct UploadContext {
    std::string endpoint;
    std::shared_ptr<UploadStore> store;
    bool allowsCellularAccess = true;
    std::shared_ptr<http::Provider> provider;
    http::Provider::Plugins plugins;
};

// One file's upload. resume() finds where the upload stands and sends the rest: the first time
// it creates the upload (POST with "Upload-Length" and "Upload-Metadata") and keeps its address in
// the store; later, or in a new process, it asks the server for its offset (HEAD) and goes on from
// there. The bytes go in PATCH requests, streamed from the file. A PATCH refused with 409 (the
// server's offset is not the one sent) makes it ask for the offset again and go on.
//
// Callbacks run on the main queue. Progress is reported while bytes go out and once after each
// accepted request; the report of an accepted request comes before the next request is sent. A
// stop() is silent; every other end is reported once: the result (the upload's address) or a
// failure. Dropping the upload cancels its request in flight.
class Upload : public std::enable_shared_from_this<Upload> {
public:
    using ResultBlock = std::function<void(const std::string& uploadURL)>;
    using ProgressBlock = std::function<void(std::int64_t bytesWritten, std::int64_t bytesTotal)>;
    using FailureBlock = std::function<void(const std::optional<Error>& error)>;

    enum class State { idle, creating, uploading, stopped, finished, failed };

    Upload(std::shared_ptr<const UploadContext> context, std::filesystem::path file, http::Headers headers,
           Metadata metadata);
    ~Upload();
    Upload(const Upload&) = delete;
    Upload& operator=(const Upload&) = delete;

    void setResultBlock(ResultBlock block) { result_ = std::move(block); }
    void setProgressBlock(ProgressBlock block) { progress_ = std::move(block); }
    void setFailureBlock(FailureBlock block) { failure_ = std::move(block); }
    // Bytes sent by one PATCH at most; 0 (the default) sends all that is left in one.
    void setChunkSize(std::int64_t bytes) { chunkSize_ = bytes > 0 ? bytes : 0; }

    // Starts or goes on; does nothing while a request is under way or once finished.
    void resume();
    // Cancels the request in flight; resume() goes on from the server's offset.
    void stop();

    State state() const { return state_; }
    std::int64_t offset() const { return offset_; } // bytes the server holds, as last heard
    std::int64_t size() const { return size_; }
    const std::optional<std::string>& uploadURL() const { return uploadURL_; }
    // The store key: endpoint, absolute path, size and modification time of the file, so that a
    // changed file never continues another file's upload.
    const std::string& fingerprint() const { return fingerprint_; }

private:
    bool readFile();
    void create();
    void askOffset();
    void sendChunk();
    void send(http::Target target, std::function<void(Upload&, const http::Response&)> onAnswer,
              http::Provider::Progress progress = {});
    void created(const http::Response& response);
    void offsetKnown(const http::Response& response);
    void chunkAccepted(const http::Response& response, std::int64_t length);
    void forgetUploadURL();
    void finish();
    void fail(Error error);
    void failStatus(int statusCode);
    http::Headers requestHeaders() const;

    std::shared_ptr<const UploadContext> context_;
    std::filesystem::path file_;
    http::Headers headers_;
    Metadata metadata_;
    ResultBlock result_;
    ProgressBlock progress_;
    FailureBlock failure_;
    std::int64_t chunkSize_ = 0;

    State state_ = State::idle;
    std::string fingerprint_;
    std::optional<std::string> uploadURL_;
    std::int64_t size_ = 0;
    std::int64_t offset_ = 0;
    int conflictsInARow_ = 0;
    std::uint64_t generation_ = 0; // answers of an earlier generation are stale
    http::RequestHandle inFlight_;
};

} // namespace kits::tus
