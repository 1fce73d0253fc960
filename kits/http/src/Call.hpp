#pragma once

#include "kits/http/Provider.hpp"
#include "kits/http/Transport.hpp"

#include <cstdint>
#include <memory>

namespace kits::http {

// One request from send to completion. It settles once (answer, failure or cancellation); the
// plugins and the completion then run on the main queue. Queued work holds the call, so it lives
// until its completion has run. Its transport reports to it as its exchange.
class Call final : public Exchange, public std::enable_shared_from_this<Call> {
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
    bool wantsProgress() const override { return static_cast<bool>(progress_); }

    void attach(std::weak_ptr<Sending> sending) { sending_ = std::move(sending); }
    void settle(Result result) override;
    void reportProgress(std::int64_t sent, std::int64_t total) override;
    void cancel();

private:
    void deliverProgress();

    Target target_;
    Provider::Completion completion_;
    Provider::Plugins plugins_;
    Provider::Progress progress_;
    std::weak_ptr<Sending> sending_;
    bool settled_ = false;
    bool completed_ = false;
    bool cancelled_ = false;
    // The latest count the transport (on the main loop) reported: one report at a time waits on
    // the main queue, and it tells the count as it stands when it runs.
    std::int64_t progressSent_ = 0;
    std::int64_t progressTotal_ = 0;
    bool progressQueued_ = false;
};

// Builds the call's request, tells its plug-ins and hands it to `provider`'s transport (a body
// limit's meter optional); a request that cannot be formed settles the call with its error.
RequestHandle startCall(const std::shared_ptr<Call>& call, const Provider& provider,
                        std::shared_ptr<BodyMeter> meter);

} // namespace kits::http
