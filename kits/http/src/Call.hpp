#pragma once

#include "kits/http/Provider.hpp"

#include <memory>

namespace kits::http {

class CurlTransfer;
struct BodyMeter;

// One request from send to completion. It settles once (answer, failure or cancellation); the
// plugins and the completion then run on the main queue. Queued work holds the call, so it lives
// until its completion has run.
class Call : public std::enable_shared_from_this<Call> {
public:
    Call(Target target, Provider::Completion completion, Provider::Plugins plugins,
         Provider::Progress progress);
    ~Call();
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    const Target& target() const { return target_; }
    bool isSettled() const { return settled_; }
    // Its completion has run, or its sender cancelled it.
    bool isDone() const { return completed_ || cancelled_; }
    const Provider::Plugins& plugins() const { return plugins_; }
    bool wantsProgress() const { return static_cast<bool>(progress_); }

    void attach(std::weak_ptr<CurlTransfer> transfer) { transfer_ = std::move(transfer); }
    void settle(Result result);
    void reportProgress(std::int64_t sent, std::int64_t total);
    void cancel();

private:
    Target target_;
    Provider::Completion completion_;
    Provider::Plugins plugins_;
    Provider::Progress progress_;
    std::weak_ptr<CurlTransfer> transfer_;
    bool settled_ = false;
    bool completed_ = false;
    bool cancelled_ = false;
};

// Builds the call's request and starts its transfer (a body limit's meter optional); a request
// that cannot be formed or started settles the call with its error.
RequestHandle startCall(const std::shared_ptr<Call>& call, const TransportSettings& settings, double timeout,
                        std::shared_ptr<BodyMeter> meter);

} // namespace kits::http
