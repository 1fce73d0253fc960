#include "Analytics/Measurement/Core.hpp"

#include "Analytics/Measurement/Core_AnalyticsHit.hpp"
#include "Analytics/Measurement/MeasurementEvent.hpp"
#include "kits/json/Encode.hpp"
#include "platform/foundation/RunLoop.hpp"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <algorithm>
#include <charconv>
#include <variant>

namespace orvo {

namespace {

constexpr std::string_view emptyQueue = "[]";

// The queue's records, or what is wrong with its text.
std::variant<boost::json::array, SdkError> parseQueue(const std::string& text) {
    boost::system::error_code error;
    boost::json::value value = boost::json::parse(text, error);
    if (error) {
        return SdkError{"queue is not JSON: " + error.message(), "Core"};
    }
    if (!value.is_array()) {
        return SdkError{"queue is not a JSON array", "Core"};
    }
    return std::move(value.as_array());
}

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
    std::string queueText = readEntry(sFnameStore);
    if (queueText.empty()) {
        queueText = emptyQueue;
    }

    auto appendRecord = [&]() -> std::variant<std::size_t, SdkError> {
        if (label.size() < 2) {
            return SdkError{"label \"" + label + "\" is too short", "Core"};
        }
        if (label.starts_with("x-")) {
            const std::string lastEvent = readEntry(sFnameLastTsEvent);
            if (!lastEvent.empty()) {
                std::optional<std::int64_t> last = parseMillis(lastEvent);
                if (!last) {
                    return SdkError{"last event time \"" + lastEvent + "\" is not a number", "Core"};
                }
                timeText = std::to_string(*last + 5000);
            }
            label.erase(0, 2);
        }
        std::string valueText = value.value_or(timeText);
        if (extra && !extra->empty()) {
            valueText += "," + *extra;
        }
        auto parsed = parseQueue(queueText);
        if (auto* error = std::get_if<SdkError>(&parsed)) {
            return *error;
        }
        auto& records = std::get<boost::json::array>(parsed);
        records.push_back(kits::json::encodeValue(
            MeasurementEvent{eventTime, sessionId, std::string(sGroup), label, std::move(valueText)}));
        if (records.size() > nMaxQueuedRecords) {
            const std::size_t dropped = records.size() - nMaxQueuedRecords;
            records.erase(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(dropped));
            dp("videoMeasure_: queue full, dropped the " + std::to_string(dropped) + " oldest record(s)");
        }
        storeEntry(sFnameLastTsEvent, timeText);
        storeEntry(sFnameStore, boost::json::serialize(records));
        return records.size();
    };

    std::size_t count = 0;
    auto appended = appendRecord();
    if (auto* error = std::get_if<SdkError>(&appended)) {
        dp("videoMeasure_:e: " + error->message);
        storeEntry(sFnameStore, queueText);
    } else {
        count = std::get<std::size_t>(appended);
    }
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
    if (!readEntry(sFnameFlush).empty()) {
        return doFlushData(std::nullopt);
    }
    const std::string queueText = readEntry(sFnameStore);
    if (queueText.empty()) {
        return;
    }
    auto parsed = parseQueue(queueText);
    if (auto* error = std::get_if<SdkError>(&parsed)) {
        dp("flushData:e: " + error->message);
        storeEntry(sFnameFlush, queueText);
        storeEntry(sFnameStore, "");
        return doFlushData(queueText);
    }
    const auto& records = std::get<boost::json::array>(parsed);
    std::string batch;
    std::string rest;
    if (records.size() <= nMaxIndexToFlush) {
        if (autoFlush) {
            return;
        }
        batch = queueText;
    } else {
        batch = boost::json::serialize(records);
        rest = emptyQueue;
    }
    // The batch is stored before the queue is emptied: a process that stops in between sends
    // these records twice rather than never.
    storeEntry(sFnameFlush, batch);
    storeEntry(sFnameStore, rest);
    doFlushData(batch);
}

void Core::doFlushData(const std::optional<std::string>& batch) {
    std::string data = batch && !batch->empty() ? *batch : readEntry(sFnameFlush);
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
    bOnFlushingData_ = false;
    if (outcome != UploadOutcome::done) {
        bLastFlushDataFailed_ = true;
        if (outcome == UploadOutcome::keptBackOff) {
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
    storeEntry(sFnameFlush, "");
    if (bForceDataFlush_) {
        bForceDataFlush_ = false;
        flushData(true);
    }
}

} // namespace orvo
