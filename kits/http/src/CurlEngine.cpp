#include "CurlEngine.hpp"

#include "CurlTransfer.hpp"

#include "platform/foundation/RunLoop.hpp"

namespace kits::http {

CurlEngine& CurlEngine::shared() {
    // Lives as long as the process: transfers and loop watches may outlast static destruction.
    static CurlEngine* engine = new CurlEngine();
    return *engine;
}

CurlEngine::CurlEngine() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // Kept for the life of the process: a transfer dropped by a loop reset may still hold it.
    share_ = curl_share_init();
    curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    createMulti();
    // A loop reset drops the watches and timers this engine relies on; start over with it.
    platform::RunLoop::main().addResetHandler([this] {
        dropEverything();
        createMulti();
    });
}

void CurlEngine::createMulti() {
    multi_ = curl_multi_init();
    curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, &CurlEngine::onSocket);
    curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, &CurlEngine::onTimer);
    curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
    // Without a bound of its own, libcurl keeps four idle connections per transfer in progress:
    // when a burst of answers is collected, each transfer taken out shrinks the bound and the
    // oldest kept connections are closed, so the next requests pay new TLS handshakes.
    curl_multi_setopt(multi_, CURLMOPT_MAXCONNECTS, kKeptConnections);
}

void CurlEngine::dropEverything() {
    auto transfers = std::move(transfers_);
    transfers_.clear();
    for (auto& [easy, transfer] : transfers)
        curl_multi_remove_handle(multi_, easy);
    curl_multi_cleanup(multi_);
    multi_ = nullptr;
    auto& loop = platform::RunLoop::main();
    for (auto socket : watched_)
        loop.unwatchFd(socket);
    watched_.clear();
    if (timer_)
        timer_->invalidate();
    timer_.reset();
}

std::shared_ptr<Sending> CurlEngine::send(const Request& request, const TransportSettings& settings,
                                          std::shared_ptr<BodyMeter> meter,
                                          std::shared_ptr<Exchange> exchange) {
    auto transfer = std::make_shared<CurlTransfer>(exchange, request, settings, std::move(meter));
    if (!transfer->handle())
        exchange->settle(Error::make(ErrorKind::unknown, "could not create a transfer"));
    else if (transfer->setupError())
        exchange->settle(*transfer->setupError());
    else
        start(transfer);
    return transfer;
}

void CurlEngine::start(const std::shared_ptr<CurlTransfer>& transfer) {
    transfers_[transfer->handle()] = transfer;
    if (curl_multi_add_handle(multi_, transfer->handle()) != CURLM_OK) {
        transfers_.erase(transfer->handle());
        transfer->exchange().settle(transfer->finish(CURLE_FAILED_INIT));
    }
}

void CurlEngine::remove(const std::shared_ptr<CurlTransfer>& transfer) {
    if (transfers_.erase(transfer->handle()) != 0)
        curl_multi_remove_handle(multi_, transfer->handle());
}

void CurlEngine::act(curl_socket_t socket, int events) {
    int running = 0;
    curl_multi_socket_action(multi_, socket, events, &running);
    collectFinished();
}

void CurlEngine::collectFinished() {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        CURL* easy = message->easy_handle;
        const CURLcode code = message->data.result;
        auto found = transfers_.find(easy);
        if (found == transfers_.end())
            continue;
        curl_multi_remove_handle(multi_, easy);
        if (found->second->readyToSendAgain(code) && curl_multi_add_handle(multi_, easy) == CURLM_OK)
            continue;
        auto transfer = std::move(found->second);
        transfers_.erase(found);
        transfer->exchange().settle(transfer->finish(code));
    }
}

int CurlEngine::onSocket(CURL*, curl_socket_t socket, int what, void* self, void*) {
    auto* engine = static_cast<CurlEngine*>(self);
    auto& loop = platform::RunLoop::main();
    if (what == CURL_POLL_REMOVE) {
        loop.unwatchFd(socket);
        engine->watched_.erase(socket);
        return 0;
    }
    const bool read = what == CURL_POLL_IN || what == CURL_POLL_INOUT;
    const bool write = what == CURL_POLL_OUT || what == CURL_POLL_INOUT;
    engine->watched_.insert(socket);
    loop.watchFd(socket, read, write, [engine](int fd, bool readable, bool writable) {
        engine->act(fd, (readable ? CURL_CSELECT_IN : 0) | (writable ? CURL_CSELECT_OUT : 0));
    });
    return 0;
}

int CurlEngine::onTimer(CURLM*, long timeoutMs, void* self) {
    auto* engine = static_cast<CurlEngine*>(self);
    if (engine->timer_)
        engine->timer_->invalidate();
    engine->timer_.reset();
    if (timeoutMs >= 0) {
        engine->timer_ = platform::RunLoop::main().scheduleIoTimer(
            static_cast<double>(timeoutMs) / 1000.0, false,
            [engine](platform::Timer&) { engine->act(CURL_SOCKET_TIMEOUT, 0); });
    }
    return 0;
}

} // namespace kits::http
