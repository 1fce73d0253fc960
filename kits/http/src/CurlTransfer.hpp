#pragma once

#include "kits/http/BodyLimit.hpp"
#include "kits/http/Request.hpp"
#include "kits/http/Result.hpp"
#include "kits/http/Transport.hpp"

#include <curl/curl.h>

#include <cstdio>
#include <memory>
#include <optional>

namespace kits::http {

// One libcurl easy handle set up for a request, collecting its answer.
class CurlTransfer final : public Sending, public std::enable_shared_from_this<CurlTransfer> {
public:
    CurlTransfer(std::shared_ptr<Exchange> exchange, Request request, const TransportSettings& settings,
                 std::shared_ptr<BodyMeter> meter = nullptr);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* handle() const { return handle_; }
    Exchange& exchange() const { return *exchange_; }
    void cancel() override;
    // Why the transfer cannot start (a body file that does not open), if it cannot.
    const std::optional<Error>& setupError() const { return setupError_; }
    // The outcome once libcurl is done with the transfer.
    Result finish(CURLcode code) const;
    // Whether a transfer that ended with `code` goes again: once, when sending failed on a
    // connection kept from an earlier request before any of the answer arrived (the server closed
    // it as the request went out, so nothing of it was acted on). The handle is then set up to
    // send again on a new connection, ready to be added to the engine again.
    bool readyToSendAgain(CURLcode code);

private:
    void setMethodAndBody();
    void setFileBody();
    void setHeaders();
    void setTransport(const TransportSettings& settings);

    static size_t onBody(char* data, size_t size, size_t count, void* self);
    // False when the answer declares a body larger than a refusing limit.
    bool acceptsDeclaredLength(std::string_view name, std::string_view value);
    static size_t onHeader(char* data, size_t size, size_t count, void* self);
    // A new answer's status line: the one before it, when it was a redirect, is kept aside.
    void beginAnswer(std::string_view statusLine);
    static size_t onReadBody(char* data, size_t size, size_t count, void* self);
    static int onSeekBody(void* self, curl_off_t offset, int origin);
    static int onProgress(void* self, curl_off_t, curl_off_t, curl_off_t sendTotal, curl_off_t sent);

    std::shared_ptr<Exchange> exchange_;
    Request request_;
    CURL* handle_ = nullptr;
    curl_slist* headerList_ = nullptr;
    curl_slist* connectTo_ = nullptr;
    char errorText_[CURL_ERROR_SIZE] = {};
    std::string body_;
    std::vector<std::pair<std::string, std::string>> headers_;
    // The answer being received: its status and the address that gives it.
    int answerStatus_ = 0;
    std::string answerURL_;
    std::vector<RedirectAnswer> redirects_;
    curl_off_t lastSent_ = -1;
    std::FILE* bodyFile_ = nullptr;
    curl_off_t bodyLeft_ = 0;
    bool bodyReadFailed_ = false;
    bool sentAgain_ = false;
    std::optional<Error> setupError_;
    std::shared_ptr<BodyMeter> meter_;
};

} // namespace kits::http
