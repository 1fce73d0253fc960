/*
 * Turns player calls into labelled events for the loaded video and holds back those that come too
 * soon or repeat the last one. videoLoad_ has to come first: it resumes or opens a session, and
 * the other calls queue nothing while the session id is empty. Events that pass go through
 * queueEvent into videoMeasure_. Hashes kept both in fields and in storage entries tell a repeated
 * video, attribute text or tag text from a new one, until videoUnload_ empties them.
 */
#include "Analytics/Measurement/Core.hpp"

#include "Analytics/Measurement/JavaDoubleText.hpp"

#include <cstdio>

namespace orvo {

namespace {

// 12.5 gives "12.50". A result longer than the buffer is cut by snprintf to 63 characters.
std::string twoDecimalText(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

bool isEmpty(const std::optional<std::string>& text) {
    return !text || text->empty();
}

// The whole second of a time in milliseconds since 1970, as the throttle keeps it.
std::int32_t currentSecond(std::int64_t millis) {
    // The fraction is cut, so the throttle's 10 seconds are approximate: 12999 ms is second 12 and
    // 22000 ms is second 22, a difference of 10 after only 9.001 s.
    return static_cast<std::int32_t>(millis / 1000);
}

} // namespace

void Core::videoLoad_(const std::optional<std::string>& category, const std::optional<std::string>& videoId,
                      const std::optional<std::string>& videoName) {
    if (isEmpty(category)) {
        return dp("Video category should not empty");
    }
    if (isEmpty(videoId)) {
        return dp("Video ID should not empty");
    }
    if (isEmpty(videoName)) {
        return dp("Video name should not empty");
    }
    // A load refused by one of these checks changes nothing, so a video loaded earlier goes on
    // being measured.
    if (sUserID_.empty()) {
        return dp("UserID should not empty");
    }
    // Reset even when the session is resumed below, so the first duration and the first throttled
    // events after a load are not held back by earlier ones.
    fLastVideoDuration_ = 0;
    clearTmVars();

    const std::string videoHash = getHash(sUserID_ + *category + *videoId + *videoName);
    restoreField(sHashVideoCtgIdName_, sFnameVideoCtgIdName);
    // The same user, category, id and name resume the stored session without queueing the load
    // events again. If the hash matches but no session is stored, a new session is opened.
    if (sHashVideoCtgIdName_ == videoHash) {
        restoreField(sVideoMeasureSessionId_, sFnameVideoSessionId);
        if (!sVideoMeasureSessionId_.empty()) {
            return dp("videoLoad_: Using last session ID");
        }
    } else if (!sHashVideoCtgIdName_.empty()) {
        const std::string previousSession = readEntry(sFnameVideoSessionId);
        if (!previousSession.empty()) {
            dp("videoLoad_: Force unload last session ID");
            // Closes the earlier session under its own id, which is why the entry is read before
            // the new id overwrites it. The "x-" form dates the unload just after the last event,
            // as the present moment may be much later.
            videoMeasure_(previousSession, "x-unload", std::nullopt, std::nullopt);
        }
    }

    dp("videoLoad_:3: Using new session ID");
    // The time in the hash gives a later load of the same video a different id.
    sVideoMeasureSessionId_ = getHash(sClientKey_ + std::to_string(nowMillis()) + sUserID_ +
                                      std::string(sGroup) + *videoId + *videoName);
    // The field must be set before the events below, because queueEvent takes the session id from
    // it.
    storeEntry(sFnameVideoSessionId, sVideoMeasureSessionId_);

    queueEvent("?geoip", std::nullopt, std::nullopt);
    queueEvent("uadev", getDeviceDetails(), std::nullopt);
    queueEvent("userid", sUserID_, std::nullopt);
    queueEvent("duuid", sDUuid_, std::nullopt);
    queueEvent("load", std::nullopt, std::nullopt);
    queueEvent("categories", category, std::nullopt);
    queueEvent("id", videoId, std::nullopt);
    queueEvent("name", videoName, std::nullopt);

    // Stored after the load events. As long as the entry lacks this hash, a later load of the same
    // video opens a new session and queues them again instead of resuming.
    sHashVideoCtgIdName_ = videoHash;
    storeEntry(sFnameVideoCtgIdName, sHashVideoCtgIdName_);
}

void Core::sendOnce(std::string& hashField, std::string_view entry, std::string_view label,
                    std::string_view operation, const std::optional<std::string>& text) {
    if (sVideoMeasureSessionId_.empty()) {
        return dp(std::string(operation) + ": video has not loaded yet");
    }
    restoreField(hashField, entry);
    // The user id is part of the hash, so the same text is sent again for another user. An absent
    // text and an empty one hash alike, so one after the other counts as a repeat.
    const std::string hash = getHash(sUserID_ + text.value_or(std::string()));
    if (!hashField.empty() && hashField == hash) {
        return dp(label == "attributes" ? "videoAttributes_: Using last attributes"
                                        : "videoTags_: Using last tags");
    }
    queueEvent(std::string(label), text, std::nullopt);
    hashField = hash;
    storeEntry(entry, hashField);
}

void Core::videoAttributes_(const std::optional<std::string>& attributes) {
    sendOnce(sHashVideoAttributes_, sFnameVideoAttributes, "attributes", "videoAttributes", attributes);
}

void Core::videoTags_(const std::optional<std::string>& tags) {
    sendOnce(sHashVideoTags_, sFnameVideoTags, "tags", "videoTags", tags);
}

bool Core::hasLoadedVideo(std::string_view operation) {
    if (sVideoMeasureSessionId_.empty()) {
        if (!operation.empty()) {
            dp(std::string(operation) + ": video has not loaded yet");
        }
        return false;
    }
    return true;
}

void Core::queueEvent(const std::string& label, const std::optional<std::string>& value,
                      const std::optional<std::string>& extra) {
    videoMeasure_(sVideoMeasureSessionId_, label, value, extra);
}

// One kind of event passes at most every 10 seconds, unless another kind came in between: a
// passing event clears the other kinds' times.
bool Core::throttled(std::int32_t& ownTime, std::int32_t now) {
    // A play passing at second 1000 holds back one at 1009 but not one at 1010. A refused call
    // leaves the time alone, so steady calls do not stretch the wait.
    if (now - ownTime < 10) {
        return true;
    }
    // Clearing comes before the assignment, since ownTime is itself one of the cleared times.
    clearTmVars();
    ownTime = now;
    return false;
}

bool Core::videoPlay_() {
    // The video test comes first, so a call without a loaded video does not use up the throttle's
    // slot.
    if (!hasLoadedVideo("videoPlay") || throttled(nVideoPlayTm_, currentSecond(nowMillis()))) {
        return false;
    }
    queueEvent("play", std::nullopt, std::nullopt);
    return true;
}

bool Core::videoBuffer_() {
    if (!hasLoadedVideo("videoBuffer") || throttled(nVideoBufferTm_, currentSecond(nowMillis()))) {
        return false;
    }
    queueEvent("buffer", std::nullopt, std::nullopt);
    return true;
}

bool Core::videoPlaying_(double position) {
    if (!hasLoadedVideo("videoPlaying") || throttled(nVideoPlayingTm_, currentSecond(nowMillis()))) {
        return false;
    }
    queueEvent("playing", std::nullopt, twoDecimalText(position));
    return true;
}

bool Core::videoSeek_(double position) {
    if (!hasLoadedVideo("videoSeek") || throttled(nVideoSeekTm_, currentSecond(nowMillis()))) {
        return false;
    }
    queueEvent("seek", std::nullopt, javaDoubleText(position));
    return true;
}

bool Core::videoBitrate_(int video, int audio) {
    if (!hasLoadedVideo("videoBitrate") || (video <= 0 && audio <= 0)) {
        return false;
    }
    const std::int32_t now = currentSecond(nowMillis());
    // The same 10-second limit as in throttled, written out because an unchanged pair also takes
    // the slot yet queues nothing.
    if (now - nVideoBitrateTm_ <= 9) {
        return false;
    }
    clearTmVars();
    nVideoBitrateTm_ = now;
    if (video == nLastVideoBitrate_ && audio == nLastAudioBitrate_) {
        return false;
    }
    // Set only when an event is queued, so a change refused by the time limit is still seen as new
    // by a later call.
    nLastVideoBitrate_ = video;
    nLastAudioBitrate_ = audio;
    queueEvent("bitrate", std::to_string(video), std::to_string(audio));
    return true;
}

bool Core::videoDuration_(double seconds) {
    // The exact numbers are compared, not their text: 93.501 and then 93.502 queue "93.50" twice.
    // After a load the last value is 0, so a duration of 0 is not queued.
    if (!hasLoadedVideo("videoDuration") || seconds == fLastVideoDuration_) {
        return false;
    }
    fLastVideoDuration_ = seconds;
    queueEvent("duration", twoDecimalText(seconds), std::nullopt);
    return true;
}

void Core::videoPause_() {
    if (hasLoadedVideo("videoPause")) {
        queueEvent("pause", std::nullopt, std::nullopt);
    }
}

void Core::videoComplete_() {
    if (hasLoadedVideo("videoComplete")) {
        queueEvent("complete", std::nullopt, std::nullopt);
    }
}

void Core::videoError_(const std::optional<std::string>& message) {
    if (hasLoadedVideo("videoError")) {
        // An absent or empty message adds nothing, and the value is then the time alone.
        queueEvent("error", std::nullopt, message);
    }
}

void Core::videoAdPlay_(const std::optional<std::string>& tag) {
    if (hasLoadedVideo("videoAdPlay")) {
        queueEvent("ad_play", std::nullopt, tag.value_or(std::string()));
    }
}

void Core::videoAdPause_(const std::optional<std::string>& tag) {
    if (hasLoadedVideo("videoAdPause")) {
        queueEvent("ad_pause", std::nullopt, tag.value_or(std::string()));
    }
}

void Core::videoAdError_(const std::optional<std::string>& tag, const std::optional<std::string>& message) {
    if (hasLoadedVideo("videoAdError")) {
        // The separator stays even when both parts are absent, so the value then ends in ",|".
        queueEvent("ad_error", std::nullopt,
                   tag.value_or(std::string()) + "|" + message.value_or(std::string()));
    }
}

void Core::videoAdComplete_(const std::optional<std::string>& tag) {
    if (hasLoadedVideo("videoAdComplete")) {
        queueEvent("ad_complete", std::nullopt, tag.value_or(std::string()));
    }
}

void Core::videoAdClicked_(const std::optional<std::string>& tag) {
    // The one operation that says nothing when no video is loaded.
    if (hasLoadedVideo("")) {
        queueEvent("ad_clicked", std::nullopt, tag.value_or(std::string()));
    }
}

void Core::videoAdSkipped_(const std::optional<std::string>& tag) {
    if (hasLoadedVideo("videoAdSkipped")) {
        queueEvent("ad_skipped", std::nullopt, tag.value_or(std::string()));
    }
}

void Core::videoUnload_() {
    if (!hasLoadedVideo("videoUnload")) {
        return;
    }
    // Queued before the session id is cleared, as the event needs it; its label also forces a
    // flush.
    queueEvent("unload", std::nullopt, std::nullopt);
    sVideoMeasureSessionId_.clear();
    sHashVideoCtgIdName_.clear();
    sHashVideoAttributes_.clear();
    sHashVideoTags_.clear();
    // The entries must go along with the fields, or the next videoLoad_ of this video would resume
    // the session that has just ended.
    storeEntry(sFnameVideoSessionId, "");
    storeEntry(sFnameVideoCtgIdName, "");
    storeEntry(sFnameVideoAttributes, "");
    storeEntry(sFnameVideoTags, "");
}

} // namespace orvo
