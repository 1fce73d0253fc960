#pragma once

#include "Analytics/Measurement/TTask.hpp"
#include "Analytics/Measurement/UploadSettings.hpp"
#include "kits/http/RequestHandle.hpp"
#include "kits/http/Target.hpp"

#include <memory>
#include <optional>
#include <string>

namespace kits::http {
class Result;
}

namespace platform {
class Timer;
}

namespace orvo {

class Core;

// The upload of one batch to the collector. Made by the core, which it marks as flushing; it copies
// the core's configuration when it is made, posts the batch, and on completion tells the core
// whether the batch is done (delivered, dropped or empty) or kept for a later flush.
//
// Time-outs: connecting may take the settings' time-out, and so may the wait for the answer once
// connected; an upload still unanswered after both together is given up (the batch is kept).
class Core_AnalyticsHit final : public TTask {
public:
    // What an answer's status means for the batch.
    enum class StatusOutcome {
        delivered,   // 200 to 208
        dropped,     // 400 and above, but for the two below: resending would not help
        kept,        // any other status: sent again by the next flush
        keptBackOff, // 429 and 500 to 599: the collector is overloaded; kept, and the next try waits
    };

    Core_AnalyticsHit(Core& core, std::string batch);
    ~Core_AnalyticsHit() override;

    // The batch still to send; none once it is done.
    const std::optional<std::string>& sData() const { return sData_; }

    static StatusOutcome outcomeFor(int status);
    // The POST of `batch` to "<base>/api/<client key>".
    static kits::http::Target makeTarget(const UploadSettings& settings, const std::string& batch);

protected:
    void ttBackground(Finish finish) override;
    void ttDone() override;

private:
    void handleResult(const kits::http::Result& result);
    void giveUp();

    Core& core_;
    UploadSettings settings_;
    std::optional<std::string> sData_;
    bool backOff_ = false;
    bool timedOut_ = false;
    kits::http::RequestHandle request_;
    std::shared_ptr<platform::Timer> deadline_;
};

} // namespace orvo
