/*
 * Carries one batch through at most one POST and reports how it ended. The batch text doubles as
 * the result: once sData_ is reset the batch is done, and if it is still set when ttDone runs, the
 * core keeps it. ttBackground finishes at once when there is nothing to post; otherwise the answer
 * and a deadline timer compete, and both reach the task through weak pointers.
 */
#include "Analytics/Measurement/Core_AnalyticsHit.hpp"

#include "Analytics/Measurement/Core.hpp"
#include "kits/http/Provider.hpp"
#include "platform/foundation/RunLoop.hpp"

namespace orvo {

Core_AnalyticsHit::Core_AnalyticsHit(Core& core, std::string batch)
    : core_(core), settings_(core.uploadSettings()), sData_(std::move(batch)) {
    // Set at construction rather than at the start, so a flush requested from here on already sees
    // an upload under way.
    core_.bOnFlushingData_ = true;
    core_.bLastFlushDataFailed_ = false;
}

// Reports nothing to the core. Callbacks that arrive later find their weak pointer expired and do
// nothing.
Core_AnalyticsHit::~Core_AnalyticsHit() {
    if (deadline_) {
        deadline_->invalidate();
    }
    request_.cancel();
}

Core_AnalyticsHit::StatusOutcome Core_AnalyticsHit::outcomeFor(int status) {
    if (status >= 200 && status <= 208) {
        return StatusOutcome::delivered;
    }
    // Tested before the general 400 rule, which would drop these batches. So 503 waits, 404 is
    // dropped, and 302 or 209 is kept without a wait.
    if (status == 429 || (status >= 500 && status <= 599)) {
        return StatusOutcome::keptBackOff;
    }
    return status >= 400 ? StatusOutcome::dropped : StatusOutcome::kept;
}

kits::http::Target Core_AnalyticsHit::makeTarget(const UploadSettings& settings, const std::string& batch) {
    const std::string base = settings.baseURL();
    kits::http::Headers headers{{"User-Agent", settings.userAgent},
                                {"Origin", base + "/sdk/origin"},
                                {"Referer", base + "/sdk/referer"},
                                {"Content-Type", "text/plain"},
                                {"Content-Length", std::to_string(batch.size())}};
    return kits::http::Target{base + "/api/" + settings.clientKey, "", kits::http::Method::POST,
                              kits::http::RawBodyTask{batch, "text/plain"}, std::move(headers)};
}

void Core_AnalyticsHit::ttBackground(Finish finish) {
    if (*sData_ == "[]") {
        sData_.reset();
        return finish();
    }
    // The client key stays out of the line.
    core_.dp("AnalyticsHit:UrlTarget: " + settings_.baseURL() + "/api/" + ", sData: " + *sData_);
    if (settings_.dryRun) {
        // A dry run counts as done, so the core forgets these records and does not send them
        // later.
        sData_.reset();
        return finish();
    }
    kits::http::Provider provider;
    provider.setTimeout(settings_.timeoutSeconds);
    std::weak_ptr<Core_AnalyticsHit> self = std::static_pointer_cast<Core_AnalyticsHit>(shared_from_this());
    request_ = provider.request(makeTarget(settings_, *sData_),
                                [self, finish = std::move(finish)](const kits::http::Result& result) {
                                    // The locked pointer keeps the task alive through both calls,
                                    // even if the core lets go of its own pointer meanwhile.
                                    if (auto task = self.lock()) {
                                        task->handleResult(result);
                                        finish();
                                    }
                                });
    // The transport's own time-out bounds the time without progress; this bounds the whole wait.
    deadline_ = platform::RunLoop::main().scheduleIoTimer(2 * settings_.timeoutSeconds, false,
                                                          [self](platform::Timer&) {
                                                              if (auto task = self.lock()) {
                                                                  task->giveUp();
                                                              }
                                                          });
}

void Core_AnalyticsHit::giveUp() {
    // Set before the cancel, so that an error resulting from it is already logged as a time-out.
    timedOut_ = true;
    request_.cancel();
}

void Core_AnalyticsHit::handleResult(const kits::http::Result& result) {
    if (deadline_) {
        deadline_->invalidate();
    }
    // An error leaves sData_ set and backOff_ false: the batch is kept, and the next flush may
    // retry without a wait.
    if (const kits::http::Error* error = result.error()) {
        const std::string message = timedOut_ ? "The request timed out." : error->localizedDescription;
        core_.pe("AnalyticsHit", SdkError{message, "Core_AnalyticsHit"});
        return;
    }
    switch (outcomeFor(result.response()->statusCode)) {
    case StatusOutcome::delivered:
    case StatusOutcome::dropped:
        sData_.reset();
        break;
    case StatusOutcome::keptBackOff:
        backOff_ = true;
        break;
    case StatusOutcome::kept:
        break;
    }
}

void Core_AnalyticsHit::ttDone() {
    if (!sData_) {
        core_.uploadFinished(Core::UploadOutcome::done);
    } else {
        core_.uploadFinished(backOff_ ? Core::UploadOutcome::keptBackOff : Core::UploadOutcome::kept);
    }
}

} // namespace orvo
