#include "CurlTransfer.hpp"

#include "CaseInsensitive.hpp"
#include "CurlEngine.hpp"
#include "CurlErrors.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace kits::http {

namespace {
constexpr long kMaximumRedirects = 16;
// Larger than libcurl's default so that a file body moves in fewer, bigger writes.
constexpr long kUploadBufferSize = 512 * 1024;

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}
} // namespace

CurlTransfer::CurlTransfer(std::shared_ptr<Exchange> exchange, Request request,
                           const TransportSettings& settings, std::shared_ptr<BodyMeter> meter)
    : exchange_(std::move(exchange)), request_(std::move(request)), handle_(curl_easy_init()),
      meter_(std::move(meter)) {
    if (!handle_)
        return;
    curl_easy_setopt(handle_, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(handle_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, errorText_);
    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, request_.followRedirects ? 1L : 0L);
    curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, kMaximumRedirects);
    curl_easy_setopt(handle_, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &CurlTransfer::onBody);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle_, CURLOPT_HEADERFUNCTION, &CurlTransfer::onHeader);
    curl_easy_setopt(handle_, CURLOPT_HEADERDATA, this);
    if (exchange_->wantsProgress()) {
        curl_easy_setopt(handle_, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(handle_, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::onProgress);
        curl_easy_setopt(handle_, CURLOPT_XFERINFODATA, this);
    }
    setTransport(settings);
    setMethodAndBody();
    setHeaders();
}

CurlTransfer::~CurlTransfer() {
    if (handle_)
        curl_easy_cleanup(handle_);
    curl_slist_free_all(headerList_);
    curl_slist_free_all(connectTo_);
    if (bodyFile_)
        std::fclose(bodyFile_);
}

void CurlTransfer::setTransport(const TransportSettings& settings) {
    // Verification is never turned off; an extra CA file only adds to the system's roots, which
    // stay reachable through the CA directory.
    curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle_, CURLOPT_SHARE, CurlEngine::shared().share());
    if (settings.caFile)
        curl_easy_setopt(handle_, CURLOPT_CAINFO, settings.caFile->c_str());
    for (const auto& entry : settings.connectTo)
        connectTo_ = curl_slist_append(connectTo_, entry.c_str());
    if (connectTo_)
        curl_easy_setopt(handle_, CURLOPT_CONNECT_TO, connectTo_);

    // A time-out bounds the time without progress, not the whole transfer, so a long upload that
    // keeps moving does not fail.
    const double seconds = std::max(request_.timeoutSeconds, 0.001);
    curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::ceil(seconds * 1000)));
    curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::ceil(seconds)));
}

void CurlTransfer::setMethodAndBody() {
    const Method method = request_.method;
    if (request_.bodyFile && method != Method::HEAD) {
        setFileBody();
        return;
    }
    if (method == Method::HEAD) {
        curl_easy_setopt(handle_, CURLOPT_NOBODY, 1L);
        return;
    }
    const bool sendsBody =
        request_.hasBody || method == Method::POST || method == Method::PUT || method == Method::PATCH;
    if (sendsBody) {
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, request_.body.data());
    } else {
        curl_easy_setopt(handle_, CURLOPT_HTTPGET, 1L);
    }
    if (method != Method::GET || sendsBody) {
        if (method != Method::POST)
            curl_easy_setopt(handle_, CURLOPT_CUSTOMREQUEST, std::string(methodName(method)).c_str());
    }
}

// The body is read from the file as libcurl sends it; a rewind (a retry on a reused connection, a
// redirect) seeks back in the file.
void CurlTransfer::setFileBody() {
    const FileBody& file = *request_.bodyFile;
    bodyFile_ = std::fopen(file.path.c_str(), "rbe");
    if (!bodyFile_ || file.offset < 0 || file.length < 0 || ::fseeko(bodyFile_, file.offset, SEEK_SET) != 0) {
        setupError_ = Error::make(ErrorKind::cannotOpenFile, "cannot read " + file.path);
        return;
    }
    bodyLeft_ = file.length;
    curl_easy_setopt(handle_, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(handle_, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(file.length));
    curl_easy_setopt(handle_, CURLOPT_READFUNCTION, &CurlTransfer::onReadBody);
    curl_easy_setopt(handle_, CURLOPT_READDATA, this);
    curl_easy_setopt(handle_, CURLOPT_SEEKFUNCTION, &CurlTransfer::onSeekBody);
    curl_easy_setopt(handle_, CURLOPT_SEEKDATA, this);
    curl_easy_setopt(handle_, CURLOPT_UPLOAD_BUFFERSIZE, kUploadBufferSize);
    // On a connection kept from an earlier request, libcurl answers a connection that dies
    // before the reply by sending the whole request again on a new one, behind the caller's
    // back; a resumable upload must hear of the failure instead and ask where the server stands.
    curl_easy_setopt(handle_, CURLOPT_FRESH_CONNECT, 1L);
    if (request_.method != Method::PUT)
        curl_easy_setopt(handle_, CURLOPT_CUSTOMREQUEST, std::string(methodName(request_.method)).c_str());
}

size_t CurlTransfer::onReadBody(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    const auto wanted = std::min<curl_off_t>(static_cast<curl_off_t>(size * count), transfer->bodyLeft_);
    if (wanted <= 0)
        return 0;
    const size_t read = std::fread(data, 1, static_cast<size_t>(wanted), transfer->bodyFile_);
    if (read == 0) {
        // The file ended (or failed) before the length the request announced.
        transfer->bodyReadFailed_ = true;
        return CURL_READFUNC_ABORT;
    }
    transfer->bodyLeft_ -= static_cast<curl_off_t>(read);
    return read;
}

int CurlTransfer::onSeekBody(void* self, curl_off_t offset, int origin) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    const FileBody& file = *transfer->request_.bodyFile;
    if (origin != SEEK_SET || offset < 0 || offset > file.length ||
        ::fseeko(transfer->bodyFile_, file.offset + offset, SEEK_SET) != 0)
        return CURL_SEEKFUNC_FAIL;
    transfer->bodyLeft_ = file.length - offset;
    return CURL_SEEKFUNC_OK;
}

void CurlTransfer::setHeaders() {
    bool typed = false;
    for (const auto& [name, value] : request_.headers) {
        typed = typed || equalsIgnoringCase(name, "Content-Type");
        // "Name;" is libcurl's way to send a header with an empty value ("Name:" would drop it).
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        headerList_ = curl_slist_append(headerList_, line.c_str());
    }
    // No "Expect: 100-continue" round trip, and no form content type the request did not ask for.
    headerList_ = curl_slist_append(headerList_, "Expect:");
    if (!typed)
        headerList_ = curl_slist_append(headerList_, "Content-Type:");
    curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headerList_);
}

Result CurlTransfer::finish(CURLcode code) const {
    if (meter_ && meter_->receipt.refused)
        return meter_->refusal();
    if (bodyReadFailed_)
        return Error::make(ErrorKind::cannotOpenFile,
                           "the body file ended early: " + request_.bodyFile->path);
    if (code != CURLE_OK)
        return errorFor(code, errorText_, request_.url);
    Response response;
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    response.statusCode = static_cast<int>(status);
    char* url = nullptr;
    curl_easy_getinfo(handle_, CURLINFO_EFFECTIVE_URL, &url);
    response.url = url ? url : request_.url;
    response.headers = headers_;
    response.body = body_;
    response.redirects = redirects_;
    return response;
}

bool CurlTransfer::readyToSendAgain(CURLcode code) {
    // libcurl sends a request again itself when a kept connection turns out dead while the
    // request is being set off, but not when the server's close reaches it later in the sending.
    // A file body is never sent again behind the caller's back (it is sent on a new connection).
    if (code != CURLE_SEND_ERROR || sentAgain_ || request_.bodyFile)
        return false;
    long newConnections = 0;
    long headerBytes = 0;
    if (curl_easy_getinfo(handle_, CURLINFO_NUM_CONNECTS, &newConnections) != CURLE_OK ||
        curl_easy_getinfo(handle_, CURLINFO_HEADER_SIZE, &headerBytes) != CURLE_OK || newConnections != 0 ||
        headerBytes != 0 || !body_.empty())
        return false;
    sentAgain_ = true;
    errorText_[0] = '\0';
    lastSent_ = -1;
    curl_easy_setopt(handle_, CURLOPT_FRESH_CONNECT, 1L);
    return true;
}

void CurlTransfer::cancel() {
    CurlEngine::shared().remove(shared_from_this());
}

size_t CurlTransfer::onBody(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    const std::string_view piece(data, size * count);
    if (!transfer->meter_) {
        transfer->body_.append(piece);
        return piece.size();
    }
    // Any count other than the one given stops the transfer.
    return transfer->meter_->take(transfer->body_, piece) ? piece.size() : 0;
}

bool CurlTransfer::acceptsDeclaredLength(std::string_view name, std::string_view value) {
    if (!meter_ || meter_->limit.overflow != BodyLimit::Overflow::refuse || request_.method == Method::HEAD ||
        !equalsIgnoringCase(name, "Content-Length"))
        return true;
    std::uint64_t length = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
    if (error == std::errc::result_out_of_range)
        return meter_->acceptsDeclaredLength(std::numeric_limits<std::uint64_t>::max());
    return error != std::errc() || meter_->acceptsDeclaredLength(length);
}

size_t CurlTransfer::onHeader(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    const std::string_view line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0) {
        transfer->beginAnswer(line);
    } else if (auto colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
        std::string name = trimmed(line.substr(0, colon));
        std::string value = trimmed(line.substr(colon + 1));
        // A redirect's own length does not count: only a final answer's body is taken.
        long status = 0;
        curl_easy_getinfo(transfer->handle_, CURLINFO_RESPONSE_CODE, &status);
        if ((status < 300 || status >= 400) && !transfer->acceptsDeclaredLength(name, value))
            return 0;
        transfer->headers_.emplace_back(std::move(name), std::move(value));
    }
    return size * count;
}

void CurlTransfer::beginAnswer(std::string_view statusLine) {
    // Only the last answer's body counts; a redirect's headers stay with its address, an interim
    // answer's (1xx) are dropped.
    if (answerStatus_ >= 300 && answerStatus_ < 400)
        redirects_.push_back({answerStatus_, answerURL_, std::move(headers_)});
    headers_.clear();
    body_.clear();
    if (meter_)
        meter_->receipt = {};
    answerStatus_ = 0;
    if (auto space = statusLine.find(' '); space != std::string_view::npos) {
        const auto code = statusLine.substr(space + 1, 3);
        std::from_chars(code.data(), code.data() + code.size(), answerStatus_);
    }
    char* url = nullptr;
    curl_easy_getinfo(handle_, CURLINFO_EFFECTIVE_URL, &url);
    answerURL_ = url ? url : request_.url;
}

int CurlTransfer::onProgress(void* self, curl_off_t, curl_off_t, curl_off_t sendTotal, curl_off_t sent) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    if (sendTotal > 0 && sent != transfer->lastSent_) {
        transfer->lastSent_ = sent;
        transfer->exchange_->reportProgress(sent, sendTotal);
    }
    return 0;
}

} // namespace kits::http
