// What the upload's reports and the bar's button do to the upload bar.
#include "App/Upload/UploadService.hpp"

#include "Core/Network/Reachabilitys.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIFont.hpp"

#include <cstdio>

namespace orvo {

namespace {

// Hosts draw the expansion over the same second, so this has to match their duration for
// `animating` to end with it.
constexpr double kBarAnimationSeconds = 1.0;
constexpr double kConnectionCheckSeconds = 5.0;
constexpr double kRetryCheckSeconds = 1.0;
constexpr double kCollapseAfterFailureSeconds = 2.0;

// Shown both at 100 percent and after the result, so the text stays the same between the two
// reports.
const std::string kProcessingText = "Please wait your video will appear soon...";

// Falls back to the system font at the same 14 points when the named face can't be loaded.
platform::UIFont openSans(const std::string& face, platform::UIFont::Weight fallback) {
    return platform::UIFont::named(face, 14).value_or(platform::UIFont::systemFont(14, fallback));
}

} // namespace

void UploadService::tusProgress(const platform::Notification& notification) {
    const auto progress = notification.userInfo ? notification.userInfo->integer("progress") : std::nullopt;
    // A report without an integer percentage changes nothing, not even `isProgressUpload_`.
    if (!progress)
        return;
    isProgressUpload_ = true;
    // At 100 the bytes are out but the result may still be pending, so the bar reads as
    // processing; 45 would show "45% Progress Uploading...".
    if (*progress == 100) {
        setUploadBarState(UploadBarState::processing);
        setText(kProcessingText);
    } else {
        setUploadBarState(UploadBarState::uploading);
        setText(std::to_string(*progress) + "% Progress Uploading...");
    }
    showBar();
}

// Every report queues its own check and cancels none, so the last one falls five seconds after
// progress stops.
void UploadService::tusCheck(const platform::Notification&) {
    checkAfter(kConnectionCheckSeconds);
}

void UploadService::checkAfter(double seconds) {
    std::weak_ptr<UploadService> weak = weak_from_this();
    // Captured by value now and compared when the delay is over; resetRun() and tusResult()
    // advance the counter to make pending checks lapse.
    const auto generation = checkGeneration_;
    platform::RunLoop::main().asyncAfter(seconds, [weak, generation] {
        auto self = weak.lock();
        if (self && self->checkGeneration_ == generation)
            self->checkUploadConnection();
    });
}

void UploadService::checkUploadConnection() {
    // A finished upload has nothing left to watch: a check that comes after it changes nothing.
    if (!upload_ || upload_->state() == kits::tus::Upload::State::finished)
        return;
    // With a network, resume() is called even on an upload that may be running already. Without
    // one, the upload is stopped and the button offers tryAgain().
    if (Reachabilitys::isConnectedToNetwork()) {
        upload_->resume();
        return;
    }
    setTwoPartText("Progress Failed...", "Try Again");
    upload_->stop();
    setUploadBarState(UploadBarState::failed);
    bar_.action = UploadBarAction::tryAgain;
    showBar();
}

// Resumes at once and checks the connection a second later; if the network is still missing, that
// check brings back the failed bar and its button. Without an upload only the bar changes.
void UploadService::tryAgain() {
    setText("Retrying upload...");
    setUploadBarState(UploadBarState::uploading);
    checkAfter(kRetryCheckSeconds);
    bar_.action = UploadBarAction::none;
    showBar();
    if (upload_)
        upload_->resume();
}

void UploadService::tusError(const platform::Notification& notification) {
    const auto message = notification.userInfo ? notification.userInfo->string("message") : std::nullopt;
    // A report without a message leaves the bar alone.
    if (!message)
        return;
    setText(*message);
    isProgressUpload_ = false;
    setUploadBarState(UploadBarState::failed);
    showBar();
    afterDelay(kCollapseAfterFailureSeconds, &UploadService::expandView);
}

// Runs twice for a normal upload: first on the result report, when no status is known and polling
// starts, then from the poll once the status says published.
void UploadService::tusResult() {
    // The transfer is over, so connection checks still waiting must not turn the bar to failed.
    ++checkGeneration_;
    isProgressUpload_ = false;
    if (statusVideo_ && statusVideo_->isPublished()) {
        setUploadBarState(UploadBarState::published);
        pollWanted_ = false;
        stopPolling();
        setTwoPartText("Your video is published now. ", "WATCH", palette::red);
        bar_.action = UploadBarAction::watch;
    } else {
        setUploadBarState(UploadBarState::processing);
        setText(kProcessingText);
        // Set before startPolling(), which returns early when no host is registered; addHost()
        // reads this flag to start the poll later.
        pollWanted_ = true;
        startPolling();
    }
    showBar();
}

void UploadService::watchUploadedVideo(UploadHost& host) {
    // The tap is ignored until a published status is held.
    if (!statusVideo_ || !statusVideo_->isPublished()) {
        std::printf("video is being processed\n");
        return;
    }
    stopPolling();
    bar_.action = UploadBarAction::none;
    isPlaying_ = true;
    host.openUploadedVideo(videoID_);
    if (!bar_.animating)
        toggleUploadBar(bar_.expanded);
    // Only the status field is cleared; the rest of the answer stays readable through
    // statusVideo().
    statusVideo_->status.reset();
    showBar();
}

// Works in both directions: an expanded bar collapses and a collapsed one opens. A toggle still in
// progress is left to finish.
void UploadService::expandView() {
    if (bar_.animating)
        return;
    toggleUploadBar(bar_.expanded);
    if (bar_.action == UploadBarAction::watch)
        bar_.action = UploadBarAction::none;
    showBar();
}

// `collapse` is the direction to go, so passing the current `expanded` flips the bar: true makes
// it false. Callers check `animating` beforehand and call showBar() afterwards, since nothing is
// drawn here until the delay ends.
void UploadService::toggleUploadBar(bool collapse) {
    bar_.expanded = !collapse;
    bar_.animating = true;
    std::weak_ptr<UploadService> weak = weak_from_this();
    platform::RunLoop::main().asyncAfter(kBarAnimationSeconds, [weak, collapse] {
        auto self = weak.lock();
        if (!self)
            return;
        self->bar_.animating = false;
        // The text is cleared only after the collapse, so the label isn't blank while the bar
        // shrinks.
        if (collapse) {
            self->bar_.text.clear();
            self->bar_.attributedText = {};
        }
        self->showBar();
    });
}

// Stores the state without drawing; the caller follows with showBar() once text and action are set
// too.
void UploadService::setUploadBarState(UploadBarState state) {
    bar_.state = state;
}

void UploadService::setText(std::string text) {
    bar_.text = std::move(text);
    // The attributed text takes precedence in shownText(), so a leftover would hide the new plain
    // text.
    bar_.attributedText = {};
}

void UploadService::setTwoPartText(const std::string& first, const std::string& second,
                                   std::optional<platform::UIColor> secondColor) {
    bar_.text.clear();
    platform::TextAttributes firstStyle;
    firstStyle.font = openSans("OpenSans-SemiBold", platform::UIFont::Weight::semibold);
    platform::TextAttributes secondStyle;
    secondStyle.font = openSans("OpenSans-Bold", platform::UIFont::Weight::bold);
    // Without a colour the second part's foreground attribute stays unset.
    secondStyle.foregroundColor = secondColor;
    platform::NSAttributedString text(first, firstStyle);
    text.append(platform::NSAttributedString(second, secondStyle));
    bar_.attributedText = std::move(text);
}

void UploadService::showBar() {
    // Strong references are collected first because a host may add or remove hosts while drawing,
    // which would invalidate a loop over `hosts_`.
    std::vector<std::shared_ptr<UploadHost>> hosts;
    for (const auto& entry : hosts_) {
        if (auto host = entry.lock())
            hosts.push_back(std::move(host));
    }
    for (const auto& host : hosts)
        host->showUploadBar(bar_);
}

// Compares no generation, unlike checkAfter(): the step runs as long as the service lives, even if
// a new run has begun.
void UploadService::afterDelay(double seconds, void (UploadService::*step)()) {
    std::weak_ptr<UploadService> weak = weak_from_this();
    platform::RunLoop::main().asyncAfter(seconds, [weak, step] {
        if (auto self = weak.lock())
            ((*self).*step)();
    });
}

} // namespace orvo
