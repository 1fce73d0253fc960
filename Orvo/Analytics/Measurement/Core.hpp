#pragma once

#include "Analytics/Measurement/SdkError.hpp"
#include "Analytics/Measurement/UploadSettings.hpp"

#include <boost/json/array.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orvo {

class Core_AnalyticsHit;
class MeasurementQueueFile;

// The heart of the video-measurement SDK. It measures one video at a time: each player call
// becomes an event record, appended to a queue kept under a storage entry; more than 15 queued
// records, an unload or a forced flush move the queue into a pending batch, which one upload task
// at a time sends to the collector. Client data and the loaded video live in storage entries too,
// so a new process continues where the last one stopped.
//
// Storage is left to a subclass (getAppString, setAppString, eventQueue) together with the device
// description; the base stores nothing. Time is the main run loop's clock. Main thread only; nothing here
// reports an error to the caller, failures become debug lines (never in production).
class Core {
public:
    using DebugSink = std::function<void(const std::string& line)>;

    static constexpr std::string_view sSdkVer = "1.1";
    static constexpr std::string_view sGroup = "video_measure";
    // More queued records than this start an upload.
    static constexpr std::size_t nMaxIndexToFlush = 15;
    // The queue never holds more records than this: the oldest go first.
    static constexpr std::size_t nMaxQueuedRecords = 1000;
    // Waits after an overloaded collector (5xx, 429): the first, and the longest.
    static constexpr double firstBackOffSeconds = 10;
    static constexpr double longestBackOffSeconds = 600;

    // Storage entries: fixed names (the unpadded Base64 text of a plain name).
    static constexpr std::string_view sFnameStore = "emVua2FfZGlnaXRhbF9hbmFseXRpY3M";
    static constexpr std::string_view sFnameFlush = "X3plbmthX2RpZ2l0YWxfYW5hbHl0aWNz";
    static constexpr std::string_view sFnameDUuid = "X3prZGFfdXVpZF8";
    static constexpr std::string_view sFnameUserID = "X3VzZXJfdXVpZF8";
    static constexpr std::string_view sFnameClientKey = "X2NsaWVudF9rZXlf";
    static constexpr std::string_view sFnameProductDomain = "X3Byb2R1Y3RfZG9tYWluXw";
    static constexpr std::string_view sFnameBundleId = "X2J1bmRsZV9pZF8";
    static constexpr std::string_view sFnameIsProduction = "X2lzX3Byb2R1Y3Rpb25f";
    static constexpr std::string_view sFnameVideoSessionId = "X3ZpZGVvX3Nlc3Npb25faWRf";
    static constexpr std::string_view sFnameVideoCtgIdName = "X3ZpZGVvX2N0Z19pZF9uYW1lXw";
    static constexpr std::string_view sFnameVideoAttributes = "X3ZpZGVvX2F0dHJpYnV0ZXNf";
    static constexpr std::string_view sFnameVideoTags = "X3ZpZGVvX3RhZ3Nf";
    static constexpr std::string_view sFnameLastTsEvent = "X2xhc3RfdHNfZXZlbnRf";

    Core();
    virtual ~Core();
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

    // Client data and environment.
    void setClientStuff(const std::optional<std::string>& platform,
                        const std::optional<std::string>& clientKey,
                        const std::optional<std::string>& productDomain,
                        const std::optional<std::string>& bundleId, const std::optional<std::string>& userId);
    // Replaces the user id, in memory and in its stored entry, with a fresh anonymous one (a
    // signed-out user's id must not travel with the next user's events).
    void clearUserID_();
    void setEnvironmentProduction_(bool production);
    void setLastEnvironment();
    void dryRun_(bool dryRun);
    static std::string sdkVersion() { return std::string(sSdkVer); }

    // The measured video.
    void videoLoad_(const std::optional<std::string>& category, const std::optional<std::string>& videoId,
                    const std::optional<std::string>& videoName);
    void videoAttributes_(const std::optional<std::string>& attributes);
    void videoTags_(const std::optional<std::string>& tags);
    // Each answers whether it queued its event (false when throttled, repeated or no video is loaded).
    bool videoPlay_();
    bool videoBuffer_();
    bool videoPlaying_(double position);
    bool videoSeek_(double position);
    bool videoBitrate_(int video, int audio);
    bool videoDuration_(double seconds);
    void videoPause_();
    void videoComplete_();
    void videoError_(const std::optional<std::string>& message);
    void videoAdPlay_(const std::optional<std::string>& tag);
    void videoAdPause_(const std::optional<std::string>& tag);
    void videoAdError_(const std::optional<std::string>& tag, const std::optional<std::string>& message);
    void videoAdComplete_(const std::optional<std::string>& tag);
    void videoAdClicked_(const std::optional<std::string>& tag);
    void videoAdSkipped_(const std::optional<std::string>& tag);
    void videoUnload_();

    // The queue. A label starting "x-" is a forced unload of an earlier video: the prefix goes and
    // the value is dated 5000 ms after the last queued event.
    void videoMeasure_(const std::string& sessionId, std::string label,
                       const std::optional<std::string>& value, const std::optional<std::string>& extra);
    // Moves the queue into a pending batch and starts its upload: an automatic flush only above
    // 15 records, a forced one whenever records are queued. A pending batch goes first.
    void flushData(bool autoFlush);
    // Starts the upload of `batch`, or of the pending batch when `batch` is absent or empty.
    void doFlushData(const std::optional<std::string>& batch);

    // Every element but `index`; none when `index` is outside the array.
    static std::optional<boost::json::array> removeFromJsonArray(const boost::json::array& array,
                                                                 std::int64_t index);
    // Lower-case hexadecimal MD5 of the text's UTF-8 bytes.
    static std::string getHash(std::string_view text);
    std::string getSdkUserAgent() const;
    void clearTmVars();

    // Debug output, silent in production: "ZKDACore:" + the message.
    void dp(std::string_view message) const;
    // A failure as debug lines: its message, then the place that noticed it.
    void pe(std::string_view tag, const SdkError& error) const;
    // Where debug lines go (standard output by default).
    void setDebugSink(DebugSink sink);
    void writeDebugLine(const std::string& line) const;

    // Storage and device hooks for the subclass.
    virtual std::optional<std::string> getAppString(std::string_view name);
    virtual bool setAppString(std::string_view name, const std::string& text);
    virtual std::string getDeviceDetails();
    // The event queue (its records and the last event's time), kept by the subclass.
    virtual MeasurementQueueFile& eventQueue() = 0;

    // What the state says, for the facade and for tests.
    bool isProduction() const { return bProduction_; }
    bool isDryRun() const { return bDryRun_; }
    bool isFlushingData() const { return bOnFlushingData_; }
    bool lastFlushDataFailed() const { return bLastFlushDataFailed_; }
    bool isForceDataFlushPending() const { return bForceDataFlush_; }
    const std::string& videoMeasureSessionId() const { return sVideoMeasureSessionId_; }
    const std::string& userID() const { return sUserID_; }
    const std::string& deviceUuid() const { return sDUuid_; }
    const std::string& clientKey() const { return sClientKey_; }
    // No upload before this time on the loop's clock (0: none), after an overloaded collector.
    double retryNotBefore() const { return retryNotBefore_; }

    // The configuration an upload task copies when it is made.
    UploadSettings uploadSettings() const;
    // How long an upload may go without progress (6 s; tests shorten it).
    void setUploadTimeout(double seconds) { uploadTimeoutSeconds_ = seconds; }

private:
    friend class Core_AnalyticsHit;

    // What an upload task hands back when it completes.
    enum class UploadOutcome { done, kept, keptBackOff };
    void uploadFinished(UploadOutcome outcome);

    std::string readEntry(std::string_view name);
    void storeEntry(std::string_view name, const std::string& text);
    void restoreField(std::string& field, std::string_view name);
    bool hasLoadedVideo(std::string_view operation);
    void queueEvent(const std::string& label, const std::optional<std::string>& value,
                    const std::optional<std::string>& extra);
    bool throttled(std::int32_t& ownTime, std::int32_t now);
    void sendOnce(std::string& hashField, std::string_view entry, std::string_view label,
                  std::string_view operation, const std::optional<std::string>& text);
    void startUpload(std::string batch);
    bool backingOff(bool autoFlush);
    // The pending batch's entry, read once and then kept in step with every store.
    const std::string& pendingBatch();
    void storePendingBatch(const std::string& batch);
    static std::int64_t nowMillis();

    std::string sPlatform_;
    std::string sClientKey_;
    std::string sProductDomain_;
    std::string sBundleId_;
    std::string sUserID_;
    std::string sDUuid_;
    std::string sUrlStaging_;
    bool bProduction_ = false;
    bool bDryRun_ = false;
    bool bOnFlushingData_ = false;
    bool bLastFlushDataFailed_ = false;
    bool bForceDataFlush_ = false;
    std::string sVideoMeasureSessionId_;
    std::string sHashVideoCtgIdName_;
    std::string sHashVideoAttributes_;
    std::string sHashVideoTags_;
    double fLastVideoDuration_ = 0;
    std::int32_t nVideoPlayTm_ = 0;
    std::int32_t nVideoBufferTm_ = 0;
    std::int32_t nVideoPlayingTm_ = 0;
    std::int32_t nVideoSeekTm_ = 0;
    std::int32_t nVideoBitrateTm_ = 0;
    std::int32_t nLastVideoBitrate_ = 0;
    std::int32_t nLastAudioBitrate_ = 0;

    std::optional<std::string> pendingBatch_;
    double retryNotBefore_ = 0;
    double backOffSeconds_ = 0;
    double uploadTimeoutSeconds_ = 6;
    std::shared_ptr<Core_AnalyticsHit> upload_;
    DebugSink debugSink_;
};

} // namespace orvo
