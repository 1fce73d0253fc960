/*
 * Records move one way here: from the queue into a single pending batch, and from there into an
 * upload task. Recording an event first tries an automatic flush, then appends, then forces a
 * flush if the queue has grown past the limit or the event is an unload. A running upload or a
 * back-off wait holds flushes back, and an unfinished pending batch goes out before the queue is
 * touched. The task reports its end to uploadFinished, which forgets or keeps the batch and may
 * flush again.
 */
#include "Analytics/Measurement/Core.hpp"

#include "Analytics/Measurement/Core_AnalyticsHit.hpp"
#include "Analytics/Measurement/MeasurementEvent.hpp"
#include "Analytics/Measurement/MeasurementQueueFile.hpp"
#include "kits/json/Encode.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/UTF8.hpp"

#include <algorithm>
#include <charconv>
#include <variant>

namespace orvo {

namespace {

constexpr std::string_view emptyQueue = "[]";

// The whole text must be a decimal number that fits 64 bits: "", "12x" and an overflowing value
// all give nothing.
std::optional<std::int64_t> parseMillis(const std::string& text) {
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

void Core::videoMeasure_(const std::string& sessionId, std::string label,
                         const std::optional<std::string>& value, const std::optional<std::string>& extra) {
    const std::int64_t eventTime = nowMillis();
    std::string timeText = std::to_string(eventTime);
    flushData(true);
    MeasurementQueueFile& queue = eventQueue();

    auto appendRecord = [&]() -> std::variant<std::size_t, SdkError> {
        if (label.size() < 2) {
            return SdkError{"label \"" + label + "\" is too short", "Core"};
        }
        if (label.starts_with("x-")) {
            const std::string lastEvent = queue.lastEventTime();
            if (!lastEvent.empty()) {
                std::optional<std::int64_t> last = parseMillis(lastEvent);
                if (!last) {
                    return SdkError{"last event time \"" + lastEvent + "\" is not a number", "Core"};
                }
                // With a last event at 10000 the value becomes "15000", while the record's own
                // time stays eventTime. With no last event the current time remains.
                timeText = std::to_string(*last + 5000);
            }
            // The lambda changes the method's own label, so "x-unload" is plain "unload" when the
            // flush test at the end reads it.
            label.erase(0, 2);
        }
        // For a time of 10000 and an extra of "12.50" the value is "10000,12.50"; a given value
        // takes the time's place.
        std::string valueText = value.value_or(timeText);
        if (extra && !extra->empty()) {
            valueText += "," + *extra;
        }
        if (!queue.readable()) {
            return SdkError{"queue is not a JSON array", "Core"};
        }
        const std::string record = kits::json::encode(
            MeasurementEvent{eventTime, sessionId, std::string(sGroup), label, std::move(valueText)});
        if (!platform::isValidUTF8(record)) {
            return SdkError{"the event's text is not UTF-8", "Core"};
        }
        const std::optional<std::size_t> dropped = queue.append(record, timeText);
        if (!dropped) {
            return SdkError{"the queue could not be written", "Core"};
        }
        if (*dropped > 0) {
            dp("videoMeasure_: queue full, dropped the " + std::to_string(*dropped) + " oldest record(s)");
        }
        return queue.count();
    };

    std::size_t count = 0;
    auto appended = appendRecord();
    if (auto* error = std::get_if<SdkError>(&appended)) {
        dp("videoMeasure_:e: " + error->message); // the queue stays as it was
    } else {
        count = std::get<std::size_t>(appended);
    }
    // A refused event leaves count at 0, but an unload still forces out what was queued before it.
    if (count > nMaxIndexToFlush || label == "unload") {
        flushData(false);
    }
}

bool Core::backingOff(bool autoFlush) {
    if (platform::RunLoop::main().now() >= retryNotBefore_) {
        return false;
    }
    if (!autoFlush) {
        dp("flushData: collector busy, records stay queued");
    }
    return true;
}

void Core::flushData(bool autoFlush) {
    // A forced request made during an upload is remembered for uploadFinished; an automatic one is
    // let go, since the next event tries again.
    if (bOnFlushingData_) {
        if (!autoFlush) {
            dp("flushData: Force flush");
            bForceDataFlush_ = true;
        }
        return;
    }
    if (backingOff(autoFlush)) {
        return;
    }
    // A batch that is not done yet (kept by a failed upload, or left by an earlier process) goes
    // before anything newer; new records stay queued meanwhile.
    if (!pendingBatch().empty()) {
        return doFlushData(std::nullopt);
    }
    MeasurementQueueFile& queue = eventQueue();
    // An unreadable queue is moved out whole as the batch; left in place, it would make
    // videoMeasure_ refuse each new event.
    if (!queue.readable()) {
        const std::string queueText = queue.text();
        dp("flushData:e: queue is not a JSON array");
        storePendingBatch(queueText);
        queue.replace("");
        return doFlushData(queueText);
    }
    const std::size_t count = queue.count();
    if (count <= nMaxIndexToFlush && autoFlush) {
        return;
    }
    // Forced, with few records: the queue text as it stands (possibly "" or "[]").
    const std::string batch = queue.text();
    // The text "[]" passes this test; the upload task then finishes it without a request.
    if (batch.empty()) {
        return;
    }
    // The batch is stored before the queue is emptied: a process that stops in between sends
    // these records twice rather than never.
    storePendingBatch(batch);
    queue.replace(count <= nMaxIndexToFlush ? "" : std::string(emptyQueue));
    doFlushData(batch);
}

// An unset field means the entry has not been read yet, an empty string that nothing is pending.
// The result refers to the field itself, so a later store changes it.
const std::string& Core::pendingBatch() {
    if (!pendingBatch_) {
        pendingBatch_ = readEntry(sFnameFlush);
    }
    return *pendingBatch_;
}

void Core::storePendingBatch(const std::string& batch) {
    storeEntry(sFnameFlush, batch);
    pendingBatch_ = batch;
}

void Core::doFlushData(const std::optional<std::string>& batch) {
    std::string data = batch && !batch->empty() ? *batch : pendingBatch();
    if (data.empty()) {
        return;
    }
    startUpload(std::move(data));
}

void Core::startUpload(std::string batch) {
    upload_ = std::make_shared<Core_AnalyticsHit>(*this, std::move(batch));
    upload_->start();
}

void Core::uploadFinished(UploadOutcome outcome) {
    // Cleared first, because flushData below would otherwise return at once.
    bOnFlushingData_ = false;
    if (outcome != UploadOutcome::done) {
        bLastFlushDataFailed_ = true;
        if (outcome == UploadOutcome::keptBackOff) {
            // The waits run 10, 20, 40, 80, 160 and 320 s, then stay at 600, since 640 exceeds the
            // limit.
            backOffSeconds_ = backOffSeconds_ == 0 ? firstBackOffSeconds
                                                   : std::min(backOffSeconds_ * 2, longestBackOffSeconds);
            retryNotBefore_ = platform::RunLoop::main().now() + backOffSeconds_;
            dp("flushData: collector busy, next try in " + std::to_string(static_cast<int>(backOffSeconds_)) +
               " s");
        }
        return;
    }
    bLastFlushDataFailed_ = false;
    backOffSeconds_ = 0;
    retryNotBefore_ = 0;
    // The batch must be forgotten before the flush below, which would otherwise find it pending
    // and send it again.
    storePendingBatch("");
    if (bForceDataFlush_) {
        bForceDataFlush_ = false;
        flushData(true);
    }
}

} // namespace orvo
