/*
 * Holds the measurement client's identity, environment and video time counters, and supplies them
 * as upload settings. Identity fields are kept in memory and mirrored to named entries through
 * getAppString and setAppString. setClientStuff fills them from its arguments, then from memory,
 * then from the store, and makes random ids where none is found. The production flag is stored in
 * the same way, and it also silences the debug lines.
 */
#include "Analytics/Measurement/Core.hpp"

#include "Analytics/Measurement/Core_AnalyticsHit.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/MD5.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/UUID.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace orvo {

namespace {

// A random identifier in the canonical lower-case 8-4-4-4-12 form.
std::string randomUuidText() {
    std::string text = platform::UUID::random().uuidString();
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The four-iterator form of equal also compares lengths, so "tru" does not match "true".
bool equalsIgnoringCase(std::string_view left, std::string_view right) {
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

// The staging collector's base URL, from the bundle's hosts.
std::string stagingCollectorURL() {
    std::optional<std::string> host = platform::Bundle::main().serviceHost("measurement", "staging");
    return host ? "https://" + *host : std::string();
}

} // namespace

Core::Core() : sUrlStaging_(stagingCollectorURL()) {}

Core::~Core() = default;

std::int64_t Core::nowMillis() {
    // The small allowance keeps a time such as x.1 s from reading as one millisecond less.
    return static_cast<std::int64_t>(std::floor(platform::RunLoop::main().now() * 1000.0 + 1e-3));
}

// A missing entry and an empty one both read as empty text, so callers need a single check.
std::string Core::readEntry(std::string_view name) {
    return getAppString(name).value_or(std::string());
}

void Core::storeEntry(std::string_view name, const std::string& text) {
    setAppString(name, text);
}

// Fills a field from the store only while it is empty; a value in memory is not replaced, and an
// empty entry changes nothing.
void Core::restoreField(std::string& field, std::string_view name) {
    if (!field.empty()) {
        return;
    }
    std::string stored = readEntry(name);
    if (!stored.empty()) {
        field = std::move(stored);
    }
}

void Core::setClientStuff(const std::optional<std::string>& platform,
                          const std::optional<std::string>& clientKey,
                          const std::optional<std::string>& productDomain,
                          const std::optional<std::string>& bundleId,
                          const std::optional<std::string>& userId) {
    // This check comes first, so a call without a platform leaves the fields and the stored
    // entries as they were.
    if (!platform || platform->empty()) {
        dp("setClientStuff: platform should not null or empty");
        return;
    }
    sPlatform_ = *platform;
    // A given value is taken and stored at once. An absent or empty one does not clear the field:
    // it keeps its value, or takes the stored one if it has none.
    auto apply = [this](std::string& field, std::string_view entry, const std::optional<std::string>& given) {
        if (given && !given->empty()) {
            field = *given;
            storeEntry(entry, field);
        } else {
            restoreField(field, entry);
        }
    };
    apply(sClientKey_, sFnameClientKey, clientKey);
    apply(sProductDomain_, sFnameProductDomain, productDomain);
    apply(sBundleId_, sFnameBundleId, bundleId);
    apply(sUserID_, sFnameUserID, userId);
    // Reached with an empty field when no user id was given, held or stored. The new id is stored
    // so that a later start can restore it.
    if (sUserID_.empty()) {
        sUserID_ = randomUuidText();
        storeEntry(sFnameUserID, sUserID_);
    }
    // No argument sets this id; it comes from memory, from the store, or from a new random value.
    restoreField(sDUuid_, sFnameDUuid);
    if (sDUuid_.empty()) {
        sDUuid_ = randomUuidText();
        storeEntry(sFnameDUuid, sDUuid_);
    }
}

void Core::clearUserID_() {
    // As on a first start: an anonymous id of its own.
    sUserID_ = randomUuidText();
    // Overwrites the stored id as well; otherwise restoreField could bring the old user back on
    // the next start.
    storeEntry(sFnameUserID, sUserID_);
}

void Core::setEnvironmentProduction_(bool production) {
    bProduction_ = production;
    storeEntry(sFnameIsProduction, production ? "true" : "false");
}

// Reads back what setEnvironmentProduction_ stored. With no entry the current flag stays; "TRUE"
// turns it on, and any text other than "true" in some letter case turns it off.
void Core::setLastEnvironment() {
    std::string stored = readEntry(sFnameIsProduction);
    if (!stored.empty()) {
        bProduction_ = equalsIgnoringCase(stored, "true");
    }
}

void Core::dryRun_(bool dryRun) {
    bDryRun_ = dryRun;
}

// Returns a copy without the element and leaves the input as it is. An index outside the array
// gives nullopt, which differs from the empty array left after removing a lone element.
std::optional<boost::json::array> Core::removeFromJsonArray(const boost::json::array& array,
                                                            std::int64_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= array.size()) {
        return std::nullopt;
    }
    boost::json::array rest;
    // The index check above guarantees at least one element, so the subtraction cannot wrap
    // around.
    rest.reserve(array.size() - 1);
    for (std::size_t i = 0; i < array.size(); ++i) {
        if (i != static_cast<std::size_t>(index)) {
            rest.push_back(array[i]);
        }
    }
    return rest;
}

std::string Core::getHash(std::string_view text) {
    return platform::md5Hex(text);
}

std::string Core::getSdkUserAgent() const {
    return "ZenkaDigitalSdk: " + std::string(sSdkVer) + ", Platform: " + sPlatform_ +
           ", BundleID: " + sBundleId_;
}

// Resets the video time counters together, leaving the identity and the environment untouched.
void Core::clearTmVars() {
    nVideoPlayTm_ = 0;
    nVideoBufferTm_ = 0;
    nVideoPlayingTm_ = 0;
    nVideoSeekTm_ = 0;
    nVideoBitrateTm_ = 0;
}

// Gathers the fields as they stand at the call, so a later change of client or environment shows
// up only in settings gathered after it.
UploadSettings Core::uploadSettings() const {
    UploadSettings settings;
    settings.production = bProduction_;
    settings.dryRun = bDryRun_;
    settings.productDomain = sProductDomain_;
    settings.urlStaging = sUrlStaging_;
    settings.clientKey = sClientKey_;
    settings.userAgent = getSdkUserAgent();
    settings.timeoutSeconds = uploadTimeoutSeconds_;
    return settings;
}

// Silent in production. pe() writes through here too, so error details are dropped there as well.
void Core::dp(std::string_view message) const {
    if (!bProduction_) {
        writeDebugLine("ZKDACore:" + std::string(message));
    }
}

void Core::pe(std::string_view tag, const SdkError& error) const {
    const std::string prefix = std::string(tag) + ": ";
    dp(prefix + error.message);
    dp(prefix + "Exception thrown from " + error.function + " in class " + error.className +
       " [on line number " + std::to_string(error.line) + " of file " + error.file + "]");
}

void Core::setDebugSink(DebugSink sink) {
    debugSink_ = std::move(sink);
}

// The sink, when set, replaces standard output rather than adding to it.
void Core::writeDebugLine(const std::string& line) const {
    if (debugSink_) {
        debugSink_(line);
    } else {
        std::printf("%s\n", line.c_str());
    }
}

// Finds nothing for any name, as setAppString below keeps nothing. With this pair, readEntry gives
// empty text, so a new object makes new random ids.
std::optional<std::string> Core::getAppString(std::string_view) {
    return std::nullopt;
}

bool Core::setAppString(std::string_view, const std::string&) {
    return false;
}

std::string Core::getDeviceDetails() {
    return {};
}

} // namespace orvo
