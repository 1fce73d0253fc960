#pragma once

#include "Analytics/Measurement/Core.hpp"
#include "Analytics/Measurement/DocumentsTextStore.hpp"
#include "Analytics/Measurement/MeasurementQueueFile.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace orvo {

// The app's face of the video-measurement SDK: class methods only, over the one SDK instance that
// the first start (or a video load before any start) creates. Each method writes a debug line
// ("ZenkaDigitalAnalytics:" + the text, never in production) and forwards to the core. Before a
// start every method but a video load only writes its "SDK not initalized" line.
//
// The instance keeps the SDK's storage entries as files directly in the sandbox's Documents folder
// (the client key in the keychain; the event queue with its journal, see MeasurementQueueFile) and describes
// the device as "iOS,<system version>,Apple,<device name>,Apple". Main thread only.
class ZenkaDigitalAnalytics final : public Core {
public:
    // Starts the SDK (or updates its client data) with the client key and the production
    // collector's host; returns the instance.
    static ZenkaDigitalAnalytics* initSdk_(const std::optional<std::string>& clientKey,
                                           const std::optional<std::string>& productDomain);
    static void setEnvironmentProduction(bool production);
    static void dryRun(bool dryRun);
    static void setUserID(const std::optional<std::string>& userID);
    // Forgets the user id (sign-out) for a fresh anonymous one; setUserID with no id keeps the
    // stored one.
    static void clearUserID();
    static void forceFlush();
    // "1.1" once started; none before.
    static std::optional<std::string> getSdkVersion();

    static void videoLoadWithCategory(const std::optional<std::string>& category,
                                      const std::optional<std::string>& videoId,
                                      const std::optional<std::string>& videoName);
    static void videoAttributes(const std::optional<std::string>& attributes);
    static void videoTags(const std::optional<std::string>& tags);
    static void videoPlay();
    static void videoPause();
    static void videoComplete();
    static void videoBuffer();
    static void videoDurationWithValue(double seconds);
    static void videoPlayingWithPosition(double seconds);
    static void videoBitrateWithValue(int video, int audio);
    static void videoSeekWithPosition(double seconds);
    static void videoUnload();
    static void videoErrorWithMessage(const std::optional<std::string>& message);
    static void videoAdPlay(const std::optional<std::string>& tag);
    static void videoAdPause(const std::optional<std::string>& tag);
    static void videoAdError(const std::optional<std::string>& tag,
                             const std::optional<std::string>& message);
    static void videoAdComplete(const std::optional<std::string>& tag);
    static void videoAdClicked(const std::optional<std::string>& tag);
    static void videoAdSkipped(const std::optional<std::string>& tag);

    // "ZenkaDigitalAnalytics:" + the message, unless the SDK runs in production.
    static void dp_(std::string_view message);

    std::optional<std::string> getAppString(std::string_view name) override;
    bool setAppString(std::string_view name, const std::string& text) override;
    std::string getDeviceDetails() override;
    MeasurementQueueFile& eventQueue() override { return queue_; }

    // The started instance, or none.
    static ZenkaDigitalAnalytics* instance();
    // Forgets the instance (and any upload in flight), as a new process would start (tests).
    static void resetInstance();
    // Where the SDK's debug lines go; standard output when none is set.
    static void setDebugOutput(DebugSink sink);

    ~ZenkaDigitalAnalytics() override;

private:
    ZenkaDigitalAnalytics();
    static ZenkaDigitalAnalytics& create();

    DocumentsTextStore store_;
    MeasurementQueueFile queue_;
};

} // namespace orvo
