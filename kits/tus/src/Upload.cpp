/*
 * Drives one file's upload as a chain of requests in which each answer decides the next step.
 * resume() reads the file, then goes to create() or, when an address is known, to askOffset().
 * Their answers set offset_ and lead to sendChunk(), and chunkAccepted() returns there until
 * offset_ reaches size_. The stored address is written on creation and removed on finishing or
 * when the server disowns it, so it outlasts a stop or a failure. generation_ decides whether an
 * answer still counts.
 */
#include "kits/tus/Upload.hpp"

#include "platform/foundation/PercentEncoding.hpp"
#include "platform/foundation/UTF8.hpp"
#include "platform/system/NetworkConditions.hpp"

#include <algorithm>
#include <chrono>
#include <system_error>

namespace kits::tus {

namespace {

// Conflicts answered in a row without a byte accepted in between before the upload gives up.
constexpr int kMaximumConflictsInARow = 3;

// statusCode matters for unexpectedStatus alone; the other kinds leave the error's status at 0.
Error errorOf(ErrorKind kind, int statusCode = 0) {
    switch (kind) {
    case ErrorKind::unexpectedStatus:
        return {kind, "The upload server answered with status " + std::to_string(statusCode) + ".",
                statusCode};
    case ErrorKind::invalidResponse:
        return {kind, "The upload server sent an answer that cannot be used."};
    case ErrorKind::fileUnreadable:
        return {kind, "The file couldn\u2019t be opened."};
    case ErrorKind::invalidMetadata:
        return {kind, "The upload\u2019s metadata cannot be sent."};
    case ErrorKind::invalidEndpoint:
        return {kind, "bad URL"};
    case ErrorKind::cellularDenied:
        return {kind, "The Internet connection appears to be offline."};
    case ErrorKind::transport:
        break;
    }
    return {kind, "unknown error"};
}

// Address and transport failures keep the transport's own text. A file that can no longer be
// opened when its bytes are due is reported just as readFile() failing would be.
Error transportError(const http::Error& error) {
    switch (error.kind) {
    case http::ErrorKind::invalidURL:
    case http::ErrorKind::unsupportedURL:
        return {ErrorKind::invalidEndpoint, error.localizedDescription};
    case http::ErrorKind::cannotOpenFile:
        return errorOf(ErrorKind::fileUnreadable);
    default:
        return {ErrorKind::transport, error.localizedDescription};
    }
}

// False when nothing is reachable at all: the request is then tried and fails with the transport's
// error instead.
bool onlyCellular() {
    const auto flags = platform::NetworkConditions::current().flags();
    return (flags & platform::ReachabilityFlags::reachable) && (flags & platform::ReachabilityFlags::isWWAN);
}

} // namespace

Upload::Upload(std::shared_ptr<const UploadContext> context, std::filesystem::path file,
               http::Headers headers, Metadata metadata)
    : context_(std::move(context)), file_(std::move(file)), headers_(std::move(headers)),
      metadata_(std::move(metadata)) {}

Upload::~Upload() {
    inFlight_.cancel();
}

void Upload::resume() {
    // Idle, stopped and failed uploads pass, so a failure can be retried on the same object.
    if (state_ == State::creating || state_ == State::uploading || state_ == State::finished)
        return;
    if (!context_->allowsCellularAccess && onlyCellular())
        return fail(errorOf(ErrorKind::cellularDenied));
    // Must come before the store lookup, which needs the fingerprint made here.
    if (!readFile())
        return fail(errorOf(ErrorKind::fileUnreadable));
    conflictsInARow_ = 0;
    if (!uploadURL_)
        uploadURL_ = context_->store->uploadURL(fingerprint_);
    if (uploadURL_)
        askOffset();
    else
        create();
}

void Upload::stop() {
    if (state_ != State::creating && state_ != State::uploading)
        return;
    // Advanced before the cancel, so that an answer already queued, or one the cancel itself
    // brings about, is stale and stop() stays silent.
    ++generation_;
    inFlight_.cancel();
    state_ = State::stopped;
}

// Sets size_ and fingerprint_ together, and leaves both as they were when it returns false. A link
// to a regular file passes, since status() follows links.
bool Upload::readFile() {
    std::error_code error;
    const auto path = std::filesystem::absolute(file_, error);
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::is_regular_file(status))
        return false;
    const auto size = std::filesystem::file_size(path, error);
    const auto modified = std::filesystem::last_write_time(path, error);
    if (error)
        return false;
    const auto nanoseconds =
        std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch()).count();
    size_ = static_cast<std::int64_t>(size);
    // The fingerprint is a key of the upload store, which holds text only: a file name that is
    // not UTF-8 goes in percent-encoded.
    const std::string name =
        platform::isValidUTF8(path.string()) ? path.string() : platform::percentEncodePath(path.string());
    // A file /tmp/a.bin of 1000 bytes gives the endpoint, "/tmp/a.bin", "1000" and the time in
    // nanoseconds, parted by spaces. Saving it again unchanged is enough to make a new key.
    fingerprint_ =
        context_->endpoint + " " + name + " " + std::to_string(size_) + " " + std::to_string(nanoseconds);
    return true;
}

http::Headers Upload::requestHeaders() const {
    http::Headers headers = headers_;
    // Set after the copy, so it replaces a value the caller gave under this key.
    headers["Tus-Resumable"] = std::string(kProtocolVersion);
    return headers;
}

void Upload::send(http::Target target, std::function<void(Upload&, const http::Response&)> onAnswer,
                  http::Provider::Progress progress) {
    // Each request takes a new number, which makes answers to earlier requests stale without any
    // bookkeeping per request.
    const auto generation = ++generation_;
    // A strong reference in the handler would keep a dropped upload alive, and its destructor
    // could not cancel the request.
    std::weak_ptr<Upload> weak = weak_from_this();
    inFlight_ = context_->provider->request(
        target,
        [weak, generation, onAnswer = std::move(onAnswer)](const http::Result& result) {
            // Holds the upload until the handler returns, so a callback may drop the last outside
            // reference.
            auto self = weak.lock();
            if (!self || self->generation_ != generation)
                return; // stopped, dropped or overtaken
            // An error means no usable answer came. A refusal such as 409 arrives as a response
            // and is left to onAnswer.
            if (const http::Error* error = result.error())
                return self->fail(transportError(*error));
            onAnswer(*self, *result.response());
        },
        context_->plugins, std::move(progress));
}

void Upload::create() {
    auto encoded = encodeMetadata(metadata_);
    if (!encoded)
        return fail(errorOf(ErrorKind::invalidMetadata));
    auto headers = requestHeaders();
    headers["Upload-Length"] = std::to_string(size_);
    // Without metadata the encoding is an empty string, not nothing, and the header is left out.
    if (!encoded->empty())
        headers["Upload-Metadata"] = *encoded;
    state_ = State::creating;
    send(http::Target{context_->endpoint, "", http::Method::POST, http::PlainTask{}, headers},
         [](Upload& self, const http::Response& response) { self.created(response); });
}

void Upload::created(const http::Response& response) {
    if (response.statusCode != 201)
        return failStatus(response.statusCode);
    auto location = response.header("Location");
    auto url = location ? resolveUploadURL(context_->endpoint, *location) : std::nullopt;
    if (!url)
        return fail(errorOf(ErrorKind::invalidResponse));
    uploadURL_ = *url;
    // Stored before the first byte goes out, so a process that ends during the transfer can still
    // find the upload.
    context_->store->setUploadURL(fingerprint_, *url);
    offset_ = 0;
    state_ = State::uploading;
    sendChunk();
}

// Needs uploadURL_ to be set. The state is already uploading while only the offset is being asked,
// which keeps a second resume() out.
void Upload::askOffset() {
    state_ = State::uploading;
    send(http::Target{*uploadURL_, "", http::Method::HEAD, http::PlainTask{}, requestHeaders()},
         [](Upload& self, const http::Response& response) { self.offsetKnown(response); });
}

void Upload::offsetKnown(const http::Response& response) {
    const int status = response.statusCode;
    if (status == 403 || status == 404 || status == 410) {
        // The server no longer has the upload: start a new one.
        forgetUploadURL();
        return create();
    }
    if (status != 200 && status != 204)
        return failStatus(status);
    auto length = response.header("Upload-Length");
    // A missing length is accepted, but one that does not parse compares unequal to size_ and
    // counts as a mismatch.
    if (length && parseByteCount(*length) != size_) {
        // The address belongs to another upload than this file's.
        forgetUploadURL();
        return create();
    }
    auto header = response.header("Upload-Offset");
    auto offset = header ? parseByteCount(*header) : std::nullopt;
    // An offset past the end would make the remaining length negative: 1200 of 1000 bytes leaves
    // -200.
    if (!offset || *offset > size_)
        return fail(errorOf(ErrorKind::invalidResponse));
    // The server's figure replaces ours even when it is lower, and the bytes after it are sent
    // again.
    offset_ = *offset;
    sendChunk();
}

void Upload::sendChunk() {
    // Also ends an empty file right after its creation, and a resumed upload whose bytes had all
    // arrived, without a PATCH.
    if (offset_ == size_)
        return finish();
    const std::int64_t left = size_ - offset_;
    // With 1000 bytes and a chunk size of 400, the requests carry 400, 400 and 200 bytes.
    const std::int64_t length = chunkSize_ > 0 ? std::min(chunkSize_, left) : left;
    auto headers = requestHeaders();
    headers["Upload-Offset"] = std::to_string(offset_);
    // The transport counts from the start of this request, so the report adds where the chunk
    // began: 100 bytes into a chunk at 400 is reported as 500.
    const std::int64_t start = offset_;
    std::weak_ptr<Upload> weak = weak_from_this();
    send(
        http::Target{*uploadURL_, "", http::Method::PATCH,
                     http::FileBodyTask{file_.string(), start, length, std::string(kChunkContentType)},
                     headers},
        [length](Upload& self, const http::Response& response) { self.chunkAccepted(response, length); },
        [weak, start](std::int64_t sent, std::int64_t) {
            auto self = weak.lock();
            if (self && self->progress_)
                self->progress_(start + sent, self->size_);
        });
}

void Upload::chunkAccepted(const http::Response& response, std::int64_t length) {
    if (response.statusCode == 409) {
        // The server holds another offset than the one sent: ask it where it stands.
        if (++conflictsInARow_ > kMaximumConflictsInARow)
            return failStatus(409);
        return askOffset();
    }
    if (response.statusCode != 204 && response.statusCode != 200)
        return failStatus(response.statusCode);
    auto header = response.header("Upload-Offset");
    auto offset = header ? parseByteCount(*header) : std::nullopt;
    // The server may keep only part of a chunk, but must gain at least a byte and claim no more
    // than was sent. From 400 with 400 sent, 401 to 800 pass. Accepting 400 again could repeat the
    // same request for ever.
    const bool moved = offset && *offset <= offset_ + length && (*offset > offset_ || length == 0);
    if (!moved)
        return fail(errorOf(ErrorKind::invalidResponse));
    conflictsInARow_ = 0;
    offset_ = *offset;
    // The progress block may call stop() and then resume(). The state would read uploading again,
    // and only the changed generation shows that another request is already under way.
    const auto generation = generation_;
    if (progress_)
        progress_(offset_, size_);
    if (generation_ == generation && state_ == State::uploading)
        sendChunk(); // unless the progress report stopped the upload
}

// Clears both copies. An entry left in the store would send a later resume() back to the useless
// address if the creation that follows fails.
void Upload::forgetUploadURL() {
    context_->store->remove(fingerprint_);
    uploadURL_.reset();
}

void Upload::finish() {
    // State and store are settled before the callback, which therefore sees a finished upload.
    // uploadURL_ stays set for it and for later readers.
    state_ = State::finished;
    context_->store->remove(fingerprint_);
    if (result_)
        result_(*uploadURL_);
}

// Leaves the address in memory and in the store, so a later resume() can go on from the server's
// offset. The state changes first, which lets the failure block call resume() itself.
void Upload::fail(Error error) {
    state_ = State::failed;
    if (failure_)
        failure_(error);
}

void Upload::failStatus(int statusCode) {
    fail(errorOf(ErrorKind::unexpectedStatus, statusCode));
}

} // namespace kits::tus
