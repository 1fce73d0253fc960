/*
 * Puts static entry points in front of one shared measurement instance and gives it platform
 * storage and a debug output. An entry point fetches the instance from slot(), logs the call
 * through dp_ and passes the work on to the instance. Before initSdk_ the video calls measure
 * nothing, except videoLoadWithCategory, which creates the instance itself. Named entries go
 * through getAppString and setAppString, which choose between the core, the keychain and files in
 * the Documents folder. The debug sink is kept apart from the instance, so it survives
 * resetInstance.
 */
#include "Analytics/Measurement/ZenkaDigitalAnalytics.hpp"

#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Keychain.hpp"
#include "platform/foundation/Sandbox.hpp"
#include "platform/foundation/SharedReset.hpp"
#include "platform/uikit/UIDevice.hpp"

#include <cstdio>
#include <memory>

namespace orvo {

namespace {

// Owns the single instance. Both statics are set up on the first call only; the second hands
// resetWithMainLoop a function that destroys the instance. Returning a reference lets create fill
// the slot and resetInstance empty it.
std::unique_ptr<ZenkaDigitalAnalytics>& slot() {
    static std::unique_ptr<ZenkaDigitalAnalytics> instance;
    [[maybe_unused]] static const bool resets = platform::resetWithMainLoop([] { instance.reset(); });
    return instance;
}

// Built like slot(), but for the sink, so replacing the instance leaves the output chosen by
// setDebugOutput in place.
Core::DebugSink& debugOutput() {
    static Core::DebugSink sink;
    [[maybe_unused]] static const bool resets = platform::resetWithMainLoop([] { sink = nullptr; });
    return sink;
}

// Looks the sink up for each line, so the constructor can register this function once and a later
// setDebugOutput still takes effect. An empty sink means standard output.
void writeLine(const std::string& line) {
    if (debugOutput()) {
        debugOutput()(line);
    } else {
        std::printf("%s\n", line.c_str());
    }
}

// "%@" of a text that may be absent.
std::string described(const std::optional<std::string>& text) {
    // An absent text prints as "(null)" and an empty one as nothing, so the log tells them apart.
    return text.value_or("(null)");
}

std::string yesNo(bool flag) {
    return flag ? "Yes" : "No";
}

// 12.5 gives "12.50". snprintf cuts a longer result to 63 characters and still terminates it.
std::string twoDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

const std::string platformName = "ios";

// The started instance; otherwise the not-started line is written and none is returned.
ZenkaDigitalAnalytics* started(std::string_view notStartedLine) {
    ZenkaDigitalAnalytics* sdk = ZenkaDigitalAnalytics::instance();
    // An empty line asks for silence, as clearUserID and forceFlush do.
    if (!sdk && !notStartedLine.empty()) {
        ZenkaDigitalAnalytics::dp_(notStartedLine);
    }
    return sdk;
}

} // namespace

// queue_ is built from store_, so store_ has to be declared before it in the class: members are
// initialised in declaration order.
ZenkaDigitalAnalytics::ZenkaDigitalAnalytics()
    : store_(platform::Sandbox::documents()),
      queue_(store_, std::string(sFnameStore), std::string(sFnameLastTsEvent), nMaxQueuedRecords) {
    // Runs before this instance writes anything, so a temporary found here does not come from one
    // of its own writes.
    store_.removeStaleTemporaries();
    setDebugSink(writeLine);
}

ZenkaDigitalAnalytics::~ZenkaDigitalAnalytics() = default;

// Returns the existing instance when there is one, so a repeated initSdk_ updates the client data
// of the same object instead of replacing it.
ZenkaDigitalAnalytics& ZenkaDigitalAnalytics::create() {
    if (!slot()) {
        slot().reset(new ZenkaDigitalAnalytics());
    }
    return *slot();
}

ZenkaDigitalAnalytics* ZenkaDigitalAnalytics::instance() {
    return slot().get();
}

// Destroys the instance; pointers from instance() and references from create() dangle afterwards.
// The next create() builds a new one.
void ZenkaDigitalAnalytics::resetInstance() {
    slot().reset();
}

void ZenkaDigitalAnalytics::setDebugOutput(DebugSink sink) {
    debugOutput() = std::move(sink);
}

// Holds a line back only when an instance exists and is in production; with no instance the line
// is written.
void ZenkaDigitalAnalytics::dp_(std::string_view message) {
    ZenkaDigitalAnalytics* sdk = instance();
    if (!sdk || !sdk->isProduction()) {
        writeLine("ZenkaDigitalAnalytics:" + std::string(message));
    }
}

ZenkaDigitalAnalytics* ZenkaDigitalAnalytics::initSdk_(const std::optional<std::string>& clientKey,
                                                       const std::optional<std::string>& productDomain) {
    ZenkaDigitalAnalytics& sdk = create();
    // No user id is given at the start; setUserID supplies it later through the same method,
    // leaving key, domain and bundle identifier absent in its turn.
    sdk.setClientStuff(platformName, clientKey, productDomain, platform::Bundle::main().identifier(),
                       std::nullopt);
    // The client key stays out of the line.
    dp_("initSdk_:productDomain: " + described(productDomain) +
        " :documents: " + sdk.store_.folder().string());
    return &sdk;
}

void ZenkaDigitalAnalytics::setEnvironmentProduction(bool production) {
    if (auto* sdk = started("setEnvironmentProduction: SDK not initalized")) {
        // Logged before the switch, so the old environment decides: going from staging to
        // production prints the line, going back prints nothing.
        dp_("setEnvironmentProduction:production: " + yesNo(production));
        sdk->setEnvironmentProduction_(production);
    }
}

void ZenkaDigitalAnalytics::dryRun(bool dryRun) {
    if (auto* sdk = started("dryRun: SDK not initalized")) {
        dp_("dryRun:dryRun: " + yesNo(dryRun));
        sdk->dryRun_(dryRun);
    }
}

void ZenkaDigitalAnalytics::setUserID(const std::optional<std::string>& userID) {
    if (auto* sdk = started("setUserID: SDK not initalized")) {
        dp_("setUserID:userID: " + described(userID));
        sdk->setClientStuff(platformName, std::nullopt, std::nullopt, std::nullopt, userID);
    }
}

void ZenkaDigitalAnalytics::clearUserID() {
    if (auto* sdk = started("")) {
        dp_("clearUserID");
        sdk->clearUserID_();
    }
}

void ZenkaDigitalAnalytics::forceFlush() {
    if (auto* sdk = started("")) {
        dp_("forceFlush");
        sdk->flushData(false);
    }
}

std::optional<std::string> ZenkaDigitalAnalytics::getSdkVersion() {
    // The version is given only once an instance exists; before that the caller gets none and the
    // not-started line is logged.
    if (!started("getSdkVersion: SDK not initalized")) {
        return std::nullopt;
    }
    return sdkVersion();
}

void ZenkaDigitalAnalytics::videoLoadWithCategory(const std::optional<std::string>& category,
                                                  const std::optional<std::string>& videoId,
                                                  const std::optional<std::string>& videoName) {
    // Logged before the instance is looked up, so a load that has to create it is written whatever
    // environment setLastEnvironment then picks.
    dp_("videoLoad:category: " + described(category) + " :id: " + described(videoId) +
        " :name: " + described(videoName));
    ZenkaDigitalAnalytics* sdk = instance();
    if (!sdk) {
        // A load before the start measures with the client data of an earlier process.
        sdk = &create();
        // Only the platform is known at this point; the other client values are passed as absent.
        sdk->setClientStuff(platformName, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        sdk->setLastEnvironment();
    }
    sdk->videoLoad_(category, videoId, videoName);
}

void ZenkaDigitalAnalytics::videoAttributes(const std::optional<std::string>& attributes) {
    if (auto* sdk = started("videoAttributes: SDK not initalized")) {
        dp_("videoAttributes:attributes: " + described(attributes));
        sdk->videoAttributes_(attributes);
    }
}

void ZenkaDigitalAnalytics::videoTags(const std::optional<std::string>& tags) {
    if (auto* sdk = started("videoTags: SDK not initalized")) {
        dp_("videoTags:tags: " + described(tags));
        sdk->videoTags_(tags);
    }
}

void ZenkaDigitalAnalytics::videoPlay() {
    // The instance is tested first, so videoPlay_ is not called on null. The line is logged after
    // the call and only if it returned true; videoBuffer, videoDurationWithValue,
    // videoPlayingWithPosition, videoBitrateWithValue and videoSeekWithPosition follow the same
    // order.
    if (auto* sdk = started("videoPlay: SDK not initalized"); sdk && sdk->videoPlay_()) {
        dp_("videoPlay");
    }
}

void ZenkaDigitalAnalytics::videoPause() {
    // Here the line comes first and does not depend on any answer from the instance, unlike in
    // videoPlay.
    if (auto* sdk = started("videoPause: SDK not initalized")) {
        dp_("videoPause");
        sdk->videoPause_();
    }
}

void ZenkaDigitalAnalytics::videoComplete() {
    if (auto* sdk = started("videoComplete: SDK not initalized")) {
        dp_("videoComplete");
        sdk->videoComplete_();
    }
}

void ZenkaDigitalAnalytics::videoBuffer() {
    if (auto* sdk = started("videoBuffer: SDK not initalized"); sdk && sdk->videoBuffer_()) {
        dp_("videoBuffer");
    }
}

void ZenkaDigitalAnalytics::videoDurationWithValue(double seconds) {
    if (auto* sdk = started("videoDuration: SDK not initalized"); sdk && sdk->videoDuration_(seconds)) {
        // Only the line carries the value rounded to two decimals; videoDuration_ got the seconds
        // as they came.
        dp_("videoDuration:duration: " + twoDecimals(seconds));
    }
}

void ZenkaDigitalAnalytics::videoPlayingWithPosition(double seconds) {
    if (auto* sdk = started("videoPlayingWithPosition: SDK not initalized");
        sdk && sdk->videoPlaying_(seconds)) {
        dp_("videoPlaying:position: " + twoDecimals(seconds));
    }
}

void ZenkaDigitalAnalytics::videoBitrateWithValue(int video, int audio) {
    if (auto* sdk = started("videoBitrateWithValue: SDK not initalized");
        sdk && sdk->videoBitrate_(video, audio)) {
        dp_("videoBitrate:video: " + std::to_string(video) + " :audio: " + std::to_string(audio));
    }
}

void ZenkaDigitalAnalytics::videoSeekWithPosition(double seconds) {
    if (auto* sdk = started("videoSeekWithPosition: SDK not initalized"); sdk && sdk->videoSeek_(seconds)) {
        dp_("videoSeek:position: " + twoDecimals(seconds));
    }
}

void ZenkaDigitalAnalytics::videoUnload() {
    if (auto* sdk = started("videoUnload: SDK not initalized")) {
        dp_("videoUnload");
        sdk->videoUnload_();
    }
}

void ZenkaDigitalAnalytics::videoErrorWithMessage(const std::optional<std::string>& message) {
    if (auto* sdk = started("videoErrorWithMessage: SDK not initalized")) {
        dp_("videoError:message: " + described(message));
        // The line shows "(null)" for a missing message, but videoError_ gets the empty optional
        // itself.
        sdk->videoError_(message);
    }
}

void ZenkaDigitalAnalytics::videoAdPlay(const std::optional<std::string>& tag) {
    // The tag is passed on as it came, absent or not. The ad calls below differ only in the method
    // they reach and, for videoAdError, in the extra message.
    if (auto* sdk = started("videoAdPlay: SDK not initalized")) {
        dp_("videoAdPlay:tag: " + described(tag));
        sdk->videoAdPlay_(tag);
    }
}

void ZenkaDigitalAnalytics::videoAdPause(const std::optional<std::string>& tag) {
    if (auto* sdk = started("videoAdPause: SDK not initalized")) {
        dp_("videoAdPause:tag: " + described(tag));
        sdk->videoAdPause_(tag);
    }
}

void ZenkaDigitalAnalytics::videoAdError(const std::optional<std::string>& tag,
                                         const std::optional<std::string>& message) {
    if (auto* sdk = started("videoAdError: SDK not initalized")) {
        dp_("videoAdError:tag: " + described(tag) + " :msg: " + described(message));
        sdk->videoAdError_(tag, message);
    }
}

void ZenkaDigitalAnalytics::videoAdComplete(const std::optional<std::string>& tag) {
    if (auto* sdk = started("videoAdComplete: SDK not initalized")) {
        dp_("videoAdComplete:tag: " + described(tag));
        sdk->videoAdComplete_(tag);
    }
}

void ZenkaDigitalAnalytics::videoAdClicked(const std::optional<std::string>& tag) {
    if (auto* sdk = started("videoAdClicked: SDK not initalized")) {
        dp_("videoAdClicked:tag: " + described(tag));
        sdk->videoAdClicked_(tag);
    }
}

void ZenkaDigitalAnalytics::videoAdSkipped(const std::optional<std::string>& tag) {
    if (auto* sdk = started("videoAdSkipped: SDK not initalized")) {
        dp_("videoAdSkipped:tag: " + described(tag));
        sdk->videoAdSkipped_(tag);
    }
}

// The core is asked first, and a name it answers goes no further. The client key is then looked
// for in the keychain, while other names go straight to their file.
std::optional<std::string> ZenkaDigitalAnalytics::getAppString(std::string_view name) {
    if (std::optional<std::string> answer = Core::getAppString(name)) {
        return answer;
    }
    if (name == sFnameClientKey) {
        if (std::optional<std::string> key = platform::Keychain::standard().get(name)) {
            return key;
        }
    }
    // Reached for the client key too when the keychain has none, so a copy still lying in a file
    // is found.
    return store_.read(name);
}

// When the core returns true, nothing is stored here. The client key is tested before the empty
// text, so an empty key also goes to the keychain.
bool ZenkaDigitalAnalytics::setAppString(std::string_view name, const std::string& text) {
    if (Core::setAppString(name, text)) {
        return true;
    }
    if (name == sFnameClientKey) {
        // The key lives in the keychain; a copy in the clear from an earlier version goes.
        if (platform::Keychain::standard().set(name, text)) {
            // Only after the keychain took the key: until then the file may hold the only copy,
            // the one getAppString falls back to.
            store_.remove(name);
        }
        return true;
    }
    if (text.empty()) {
        // An entry holding nothing reads as no entry. Removing the file is far cheaper than
        // replacing it, and the next write then replaces no file either.
        store_.remove(name);
        return true;
    }
    store_.write(name, text);
    return true;
}

// Five fields joined by commas in a fixed order: version "17.2" and name "iPhone" give
// "iOS,17.2,Apple,iPhone,Apple".
std::string ZenkaDigitalAnalytics::getDeviceDetails() {
    const platform::UIDevice& device = platform::UIDevice::current();
    return "iOS," + device.systemVersion() + ",Apple," + device.name() + ",Apple";
}

} // namespace orvo
