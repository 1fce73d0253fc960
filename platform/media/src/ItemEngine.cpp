/*
 * Loads one media item over HTTP or from disk, keeps its segments arriving ahead of the playhead,
 * and computes where that playhead is. start() picks a path by scheme, and a good answer ends in
 * installSingleFile() or installMediaPlaylist(), which make the item ready. From then on
 * fetchNext() requests one segment at a time and onSegmentAnswer() calls it again, until enough is
 * buffered and a wake timer takes over. The position comes from an anchor and a rate rather than
 * from ticks. A shared_ptr must own the engine before start(), because its callbacks hold weak
 * pointers.
 */
#include "ItemEngine.hpp"

#include "ResolveURL.hpp"

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/media/MediaConditions.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>

namespace platform::media_detail {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

double now() {
    return RunLoop::main().now();
}

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Only `text` is lowered, so `part` must already be in lower case.
bool containsIgnoringCase(std::string text, std::string_view part) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text.find(part) != std::string::npos;
}

// One sign is enough: the content type, the path's suffix, or a body that begins with the tag. The
// rfind() from position 0 tests the start alone, so a tag further in does not count.
bool looksLikePlaylist(const URL& url, const kits::http::Response& response) {
    if (auto type = response.header("Content-Type"); type && containsIgnoringCase(*type, "mpegurl")) {
        return true;
    }
    return endsWith(url.percentEncodedPath(), ".m3u8") || response.body.rfind("#EXTM3U", 0) == 0;
}

// The whole header must be a finite number above zero: "12.5" gives 12.5, while "12.5s", " 12.5",
// "0" and "inf" give nothing.
std::optional<double> declaredDuration(const kits::http::Response& response) {
    auto text = response.header(AVPlayerItem::durationHeader);
    if (!text) {
        return std::nullopt;
    }
    double value = 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size() || !std::isfinite(value) || value <= 0) {
        return std::nullopt;
    }
    return value;
}

MediaError malformed(const std::string& reason) {
    return {MediaError::Kind::malformedPlaylist, "The playlist is not valid: " + reason + ".", 0};
}

// A playlist is held to the reader's size while it arrives; a segment, or a single file of any
// length, is counted and dropped as it arrives (the first bytes of the first answer are kept: they
// tell a playlist from a file).
const kits::http::BodyLimit kPlaylistLimit{HLSParser::maxBytes, kits::http::BodyLimit::Overflow::refuse};
const kits::http::BodyLimit kFirstAnswerLimit{HLSParser::maxBytes, kits::http::BodyLimit::Overflow::keepHead};
const kits::http::BodyLimit kSegmentLimit{0, kits::http::BodyLimit::Overflow::keepHead};

std::optional<MediaError> answerError(const kits::http::Result& result,
                                      const kits::http::BodyReceipt& receipt) {
    // Tested before the transport error, so an oversized playlist is reported as malformed
    // whatever else the result holds.
    if (receipt.refused) {
        return malformed("the playlist is too large");
    }
    if (const kits::http::Error* error = result.error()) {
        return MediaError{MediaError::Kind::network, error->localizedDescription, 0};
    }
    const int status = result.response()->statusCode;
    if (status < 200 || status >= 300) {
        return MediaError{MediaError::Kind::httpStatus,
                          "The media server answered with status " + std::to_string(status) + ".", status};
    }
    return std::nullopt;
}

// Picks the highest bandwidth within the limit, or the lowest of all when none fits. With variants
// of 800000, 2000000 and 5000000, a limit of 3000000 gives 2000000, a limit of 500000 gives
// 800000, and 0 means no limit and gives 5000000. Equal bandwidths keep the earlier variant; the
// result is null only for an empty list.
const HLSVariant* chooseVariant(const HLSMasterPlaylist& master, double peakBitRate) {
    const HLSVariant* best = nullptr;
    const HLSVariant* lowest = nullptr;
    for (const HLSVariant& variant : master.variants) {
        if (lowest == nullptr || variant.bandwidth < lowest->bandwidth) {
            lowest = &variant;
        }
        const bool allowed = peakBitRate <= 0 || static_cast<double>(variant.bandwidth) <= peakBitRate;
        if (allowed && (best == nullptr || variant.bandwidth > best->bandwidth)) {
            best = &variant;
        }
    }
    return best != nullptr ? best : lowest;
}

} // namespace

ItemEngine::ItemEngine(const AVPlayerItem* owner, AVAsset asset) : owner_(owner), asset_(std::move(asset)) {}

ItemEngine::~ItemEngine() {
    shutdown();
}

void ItemEngine::start() {
    if (started_ || stopped_) {
        return;
    }
    started_ = true;
    anchorClock_ = now();
    const URL& url = asset_.url();
    std::weak_ptr<ItemEngine> weak = weak_from_this();
    if (url.scheme() == "file") {
        // Deferred to the loop, so the item does not become ready or failed inside start() itself.
        RunLoop::main().async([weak] {
            if (auto self = weak.lock(); self && !self->stopped_) {
                self->loadLocalFile();
            }
        });
    } else if (url.scheme() == "http" || url.scheme() == "https") {
        provider_.emplace();
        // The bit rate is part of the lookup because it decides which variant was chosen.
        if (const auto* kept = asset_.loadedPlaylist(preferredPeakBitRate)) {
            // An on-demand playlist an earlier item of the asset loaded: start on it, as an
            // answer would, from the loop.
            RunLoop::main().async([weak, url = kept->url, playlist = kept->playlist] {
                if (auto self = weak.lock(); self && !self->stopped_) {
                    self->installMediaPlaylist(url, playlist);
                }
            });
            return;
        }
        // An address that names a playlist is refused past the playlist's size at once.
        const bool playlist = endsWith(url.percentEncodedPath(), ".m3u8");
        request(url, playlist ? kPlaylistLimit : kFirstAnswerLimit, &ItemEngine::onFirstAnswer,
                playlistRequest_);
    } else {
        RunLoop::main().async([weak] {
            if (auto self = weak.lock(); self && !self->stopped_) {
                self->fail({MediaError::Kind::unsupported, "The media address is not supported.", 0});
            }
        });
    }
}

void ItemEngine::shutdown() {
    // Callbacks test this flag, which covers those already queued when the requests are cancelled.
    // started_ stays set, so start() cannot begin the load again.
    stopped_ = true;
    playlistRequest_.cancel();
    segmentRequest_.cancel();
    segmentInFlight_.reset();
    for (auto* timer : {&reloadTimer_, &retryTimer_, &wakeTimer_}) {
        if (*timer) {
            (*timer)->invalidate();
            timer->reset();
        }
    }
}

// Sends a GET and passes the answer to `handler` with the address that was asked for, which the
// playlist handlers need to resolve relative addresses. The handle goes into `slot` so that
// shutdown() or a seek can cancel it.
void ItemEngine::request(const URL& url, kits::http::BodyLimit limit, Handler handler,
                         kits::http::RequestHandle& slot) {
    std::weak_ptr<ItemEngine> weak = weak_from_this();
    kits::http::Target target{url.absoluteString(), "", kits::http::Method::GET, kits::http::PlainTask{}, {}};
    slot = requestWithLimit(
        *provider_, target, limit,
        [weak, handler, url](const kits::http::Result& result, const kits::http::BodyReceipt& receipt) {
            auto self = weak.lock();
            if (!self || self->stopped_) {
                return;
            }
            // A cancellation is the engine's own doing; passed on, it would count as a failed
            // attempt and start a retry.
            if (const kits::http::Error* error = result.error();
                error != nullptr && error->kind == kits::http::ErrorKind::cancelled) {
                return;
            }
            ((*self).*handler)(url, result, receipt);
        });
}

// Loading --------------------------------------------------------------------------------------

void ItemEngine::onFirstAnswer(const URL& url, const kits::http::Result& result,
                               const kits::http::BodyReceipt& receipt) {
    if (auto error = answerError(result, receipt)) {
        fail(*error);
        return;
    }
    const kits::http::Response& response = *result.response();
    // A plain file takes its duration from the response header first and from MediaConditions
    // second; without either the item fails, since nothing here reads the media itself.
    if (!looksLikePlaylist(url, response)) {
        // Only media counts towards bytes_; playlist answers are left out.
        bytes_ += static_cast<std::int64_t>(receipt.receivedBytes);
        auto duration = declaredDuration(response);
        if (!duration) {
            if (auto known = MediaConditions::current().assetDuration(url.absoluteString())) {
                duration = known->seconds();
            }
        }
        if (!duration || *duration <= 0) {
            fail({MediaError::Kind::unsupported, "The media's duration is not known.", 0});
            return;
        }
        installSingleFile(*duration);
        return;
    }
    // This request may have kept just the head of the body, and a cut playlist could parse as a
    // shorter one.
    if (receipt.exceeded) {
        fail(malformed("the playlist is too large"));
        return;
    }
    HLSParseResult parsed = HLSParser::parse(response.body);
    if (!parsed.ok()) {
        fail(malformed(parsed.error));
        return;
    }
    if (const auto* media = std::get_if<HLSMediaPlaylist>(&*parsed.playlist)) {
        installMediaPlaylist(url, *media);
        return;
    }
    // For a master playlist a second request follows, and the item becomes ready only after the
    // variant's own playlist has arrived.
    const HLSVariant* variant =
        chooseVariant(std::get<HLSMasterPlaylist>(*parsed.playlist), preferredPeakBitRate);
    auto variantURL = resolveMediaURL(url, variant->uri);
    if (!variantURL) {
        fail(malformed("a variant's address is not an http(s) address"));
        return;
    }
    request(*variantURL, kPlaylistLimit, &ItemEngine::onVariantAnswer, playlistRequest_);
}

void ItemEngine::onVariantAnswer(const URL& url, const kits::http::Result& result,
                                 const kits::http::BodyReceipt& receipt) {
    if (auto error = answerError(result, receipt)) {
        fail(*error);
        return;
    }
    HLSParseResult parsed = HLSParser::parse(result.response()->body);
    if (!parsed.ok()) {
        fail(malformed(parsed.error));
        return;
    }
    const auto* media = std::get_if<HLSMediaPlaylist>(&*parsed.playlist);
    // Only one level of indirection is followed, so playlists that point at each other cannot
    // loop.
    if (media == nullptr) {
        fail(malformed("a variant leads to another master playlist"));
        return;
    }
    installMediaPlaylist(url, *media);
}

// Needs both an existing file and a duration known to MediaConditions; the file's contents are not
// read. Its full size counts as fetched at once.
void ItemEngine::loadLocalFile() {
    std::error_code error;
    const std::filesystem::path path = asset_.url().path();
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        fail({MediaError::Kind::fileNotFound, "The file doesn't exist.", 0});
        return;
    }
    auto duration = MediaConditions::current().assetDuration(asset_.url().absoluteString());
    if (!duration || duration->seconds() <= 0) {
        fail({MediaError::Kind::unsupported, "The media's duration is not known.", 0});
        return;
    }
    bytes_ += static_cast<std::int64_t>(size);
    installSingleFile(duration->seconds());
}

void ItemEngine::installSingleFile(double duration) {
    single_ = true;
    duration_ = duration;
    // The whole file counts as buffered, so currentTime() is held back only by the duration.
    bufferedEnd_ = duration;
    asset_.setLoadedDuration(CMTime::makeWithSeconds(duration));
    // Readiness comes before the parked seek is replayed: seek() would otherwise park it again.
    status_.set(Status::readyToPlay);
    if (auto pending = std::exchange(pendingSeek_, std::nullopt)) {
        seek(pending->first, std::move(pending->second));
    }
    changed();
}

void ItemEngine::installMediaPlaylist(const URL& url, const HLSMediaPlaylist& playlist) {
    mediaURL_ = url;
    live_ = !playlist.endList;
    // The floor keeps the reload timer from running with no delay when the playlist gives a target
    // of 0.
    targetDuration_ = std::max(playlist.targetDuration, 0.001);
    // An empty live playlist is accepted, as later reloads may bring segments; an empty on-demand
    // one would leave no last segment to take the duration from.
    if (playlist.segments.empty() && !live_) {
        fail(malformed("it has no segments"));
        return;
    }
    if (!mergeSegments(url, playlist)) {
        return;
    }
    double start = 0;
    if (live_) {
        asset_.setLoadedDuration(CMTime::indefiniteTime());
        if (!timeline_.empty()) {
            // Live playback starts at the third segment from the end. With positions 100 to 109,
            // that is max(100, 109 - 2) = 107; with only 0 and 1, max(0, -1) gives 0, the first
            // one held.
            const std::int64_t first = std::max(timeline_.front().position,
                                                timeline_.back().position - (kLiveStartSegmentsFromEnd - 1));
            start = timeline_.at(first)->start;
        }
        scheduleReload();
    } else {
        duration_ = timeline_.back().end();
        asset_.setLoadedDuration(CMTime::makeWithSeconds(duration_));
        asset_.setLoadedPlaylist({url, playlist, preferredPeakBitRate});
    }
    // The anchor, buffer end and fetch position move together: nothing before `start` counts as
    // buffered, and fetching begins at the segment found there.
    anchorTime_ = start;
    anchorClock_ = now();
    bufferedEnd_ = start;
    nextFetchPosition_ = timeline_.positionAt(start);
    status_.set(Status::readyToPlay);
    // The parked seek overrides the start position set above. Taking it out with exchange leaves
    // the slot empty, so it is replayed once.
    if (auto pending = std::exchange(pendingSeek_, std::nullopt)) {
        seek(pending->first, std::move(pending->second));
    }
    fetchNext();
    changed();
}

// Adds the playlist's segments to the timeline with their addresses made absolute. On false the
// item has already failed, so callers just return.
bool ItemEngine::mergeSegments(const URL& base, const HLSMediaPlaylist& playlist) {
    auto merged = timeline_.merge(playlist, [&base](const std::string& uri) -> std::optional<std::string> {
        auto url = resolveMediaURL(base, uri);
        return url ? std::optional<std::string>(url->absoluteString()) : std::nullopt;
    });
    if (!merged) {
        fail(malformed("a segment's address is not an http(s) address"));
        return false;
    }
    // Segments well behind the playhead are forgotten.
    timeline_.trim(currentTime());
    return true;
}

// The timer fires once, and the next one is set only after the reload has been answered, so a slow
// server does not pile up requests.
void ItemEngine::scheduleReload() {
    std::weak_ptr<ItemEngine> weak = weak_from_this();
    reloadTimer_ = RunLoop::main().scheduleTimer(targetDuration_, false, [weak](Timer&) {
        auto self = weak.lock();
        if (!self || self->stopped_ || !self->mediaURL_) {
            return;
        }
        self->request(*self->mediaURL_, kPlaylistLimit, &ItemEngine::onReloadAnswer, self->playlistRequest_);
    });
}

void ItemEngine::onReloadAnswer(const URL& url, const kits::http::Result& result,
                                const kits::http::BodyReceipt& receipt) {
    if (auto error = answerError(result, receipt)) {
        reloadFailed(*error);
        return;
    }
    HLSParseResult parsed = HLSParser::parse(result.response()->body);
    const auto* media = parsed.ok() ? std::get_if<HLSMediaPlaylist>(&*parsed.playlist) : nullptr;
    if (media == nullptr) {
        reloadFailed(malformed(parsed.ok() ? "a live reload is a master playlist" : parsed.error));
        return;
    }
    // Only failures in a row count towards the limit.
    reloadFailures_ = 0;
    if (!mergeSegments(url, *media)) {
        return;
    }
    // The stream has ended: the duration becomes finite, and no further reload is scheduled.
    if (media->endList) {
        live_ = false;
        duration_ = timeline_.empty() ? 0 : timeline_.back().end();
        asset_.setLoadedDuration(CMTime::makeWithSeconds(duration_));
    } else {
        scheduleReload();
    }
    fetchNext();
    changed();
}

// Every failure is posted as an error log entry. The first four in a row only schedule another
// reload; the fifth fails the item.
void ItemEngine::reloadFailed(MediaError error) {
    postError(AVPlayerItem::newErrorLogEntryNotification, error);
    if (++reloadFailures_ >= kMaxReloadFailures) {
        fail(std::move(error));
        return;
    }
    scheduleReload();
}

// Buffering ------------------------------------------------------------------------------------

double ItemEngine::forwardBuffer() const {
    return preferredForwardBufferDuration > 0 ? preferredForwardBufferDuration : 3 * targetDuration_;
}

// The one place that requests segments. It may be called after any change of state, because it
// returns while a request, a retry wait or an unready item stands in the way.
void ItemEngine::fetchNext() {
    if (stopped_ || single_ || !isReady() || segmentInFlight_ || segmentRequest_.isPending() ||
        (retryTimer_ && retryTimer_->isValid())) {
        return;
    }
    // A wake time worked out earlier may no longer fit the rate or position, so it is dropped and
    // computed afresh below.
    if (wakeTimer_) {
        wakeTimer_->invalidate();
        wakeTimer_.reset();
    }
    const HLSTimelineSegment* segment = timeline_.at(nextFetchPosition_);
    if (segment == nullptr) {
        return; // everything fetched, or a live stream waiting for its next reload
    }
    // With an 18-second buffer, a segment starting at 30 is due when the playhead reaches 12. A
    // seek ignores this, since its completion waits for the segment.
    const double due = segment->start - forwardBuffer();
    if (due > currentTime() && !seeking_) {
        scheduleWake(due);
        return;
    }
    auto url = URL::parse(segment->address);
    if (!url) {
        fail(malformed("a segment's address is not an http(s) address"));
        return;
    }
    // Set before the request goes out, so that a nested call to fetchNext() finds the segment
    // taken.
    segmentInFlight_ = segment->position;
    request(*url, kSegmentLimit, &ItemEngine::onSegmentAnswer, segmentRequest_);
}

void ItemEngine::scheduleWake(double itemTime) {
    // A paused playhead would never reach the due time; setTimebase() calls fetchNext() again when
    // playback resumes.
    if (rate_ <= 0) {
        return;
    }
    // Item time is turned into clock time: 7 seconds of media take 7 seconds at rate 1 and 3.5 at
    // rate 2.
    const double delay = std::max(0.0, (itemTime - currentTime()) / rate_);
    std::weak_ptr<ItemEngine> weak = weak_from_this();
    wakeTimer_ = RunLoop::main().scheduleTimer(delay, false, [weak](Timer&) {
        if (auto self = weak.lock()) {
            self->wakeTimer_.reset();
            self->fetchNext();
        }
    });
}

void ItemEngine::onSegmentAnswer(const URL& url, const kits::http::Result& result,
                                 const kits::http::BodyReceipt& receipt) {
    const HLSTimelineSegment* segment = timeline_.at(nextFetchPosition_);
    // Both position and address must match, as a seek may have moved the fetch position since the
    // request was made.
    if (segment == nullptr || segmentInFlight_ != nextFetchPosition_ ||
        url.absoluteString() != segment->address) {
        return; // the answer of a request a seek has replaced
    }
    segmentInFlight_.reset();
    if (auto error = answerError(result, receipt)) {
        postError(AVPlayerItem::newErrorLogEntryNotification, *error);
        // Five failures in a row each lead to a retry after one second; the sixth fails the item.
        // An answer that succeeds clears the count.
        if (++segmentFailures_ >= kMaxSegmentAttempts) {
            fail(*error);
            return;
        }
        std::weak_ptr<ItemEngine> weak = weak_from_this();
        retryTimer_ = RunLoop::main().scheduleTimer(kRetrySeconds, false, [weak](Timer&) {
            if (auto self = weak.lock()) {
                // Cleared first, because fetchNext() returns early while a valid retry timer is
                // held.
                self->retryTimer_.reset();
                self->fetchNext();
            }
        });
        return;
    }
    segmentFailures_ = 0;
    bytes_ += static_cast<std::int64_t>(receipt.receivedBytes);
    ++segmentsFetched_;
    bufferedEnd_ = segment->end();
    ++nextFetchPosition_;
    // The seek ends before the next fetch, so that the following segment obeys the forward buffer
    // again.
    if (seeking_) {
        finishSeek(true);
    }
    fetchNext();
    changed();
}

// True once the fetch position has passed the last segment. A live stream is never fully buffered,
// as a reload may add more.
bool ItemEngine::isFullyBuffered() const {
    if (single_) {
        return true;
    }
    return !live_ && !timeline_.empty() && nextFetchPosition_ > timeline_.back().position;
}

bool ItemEngine::likelyToKeepUp() const {
    // currentTime() stops at the buffer's end, so a stalled playhead equals it; the small margin
    // keeps rounding from looking like spare media.
    return isReady() && !seeking_ && (isFullyBuffered() || bufferedEnd_ > currentTime() + 1e-9);
}

// Timebase and seeking ---------------------------------------------------------------------------

double ItemEngine::duration() const {
    if (!isReady()) {
        return 0;
    }
    return live_ ? kInfinity : duration_;
}

// Elapsed clock time times the rate is added to the anchor, then held at the buffered end. With an
// anchor of 10, rate 1, 5 seconds gone and 12 buffered, the sum is 15 and the answer 12. It never
// falls below the anchor, even when less is buffered.
double ItemEngine::currentTime() const {
    double time = anchorTime_ + (now() - anchorClock_) * rate_;
    double limit = bufferedEnd_;
    if (!live_ && isReady()) {
        limit = std::min(limit, duration_);
    }
    return std::max(anchorTime_, std::min(time, std::max(limit, anchorTime_)));
}

void ItemEngine::setTimebase(double itemTime, double rate) {
    anchorTime_ = itemTime;
    anchorClock_ = now();
    // Negative rates become 0, so reverse playback is treated as a pause.
    rate_ = std::max(rate, 0.0);
    fetchNext();
}

std::pair<double, double> ItemEngine::seekableRange() const {
    // A single file has no timeline, so its range comes from its duration; an item that is not
    // ready gets an empty range at 0.
    if (!isReady() || timeline_.empty()) {
        return {0, single_ ? duration_ : 0};
    }
    if (!live_) {
        return {0, duration_};
    }
    // After a restart the window starts where the new numbering does, ahead of what is playing:
    // the range reaches back to the playhead, whose segments the timeline still holds.
    const auto [low, high] = timeline_.window();
    return {std::min(low, currentTime()), high};
}

void ItemEngine::seek(double target, std::function<void(bool)> completion) {
    if (!isReady()) {
        // Only the newest early seek is kept; the one it replaces is told false from the loop.
        if (pendingSeek_ && pendingSeek_->second) {
            auto previous = std::move(pendingSeek_->second);
            RunLoop::main().async([previous] { previous(false); });
        }
        pendingSeek_.emplace(target, std::move(completion));
        return;
    }
    if (seeking_) {
        finishSeek(false);
    }
    auto [low, high] = seekableRange();
    // Within a range of 0 to 60, a target of 75 becomes 60. NaN and infinity are first replaced by
    // 0, since clamp gives no useful result for NaN.
    target = std::clamp(std::isfinite(target) ? target : 0.0, low, high);
    anchorTime_ = target;
    anchorClock_ = now();
    seekCompletion_ = std::move(completion);
    if (single_) {
        finishSeek(true);
        changed();
        return;
    }
    segmentRequest_.cancel();
    // Cleared along with the request: a cancelled request's answer is ignored, so nothing else
    // would clear it and fetchNext() would stay blocked.
    segmentInFlight_.reset();
    if (retryTimer_) {
        retryTimer_->invalidate();
        retryTimer_.reset();
    }
    bufferedEnd_ = target;
    nextFetchPosition_ = timeline_.positionAt(target);
    seeking_ = true;
    // When no segment remains from the target on, no answer will come to complete the seek, so it
    // is finished here.
    if (isFullyBuffered()) {
        finishSeek(true);
    }
    fetchNext();
    changed();
}

// Ends the seek and reports to its completion at most once. The completion runs from the loop, so
// it can start another seek without re-entering the one being handled.
void ItemEngine::finishSeek(bool finished) {
    seeking_ = false;
    if (auto completion = std::exchange(seekCompletion_, {})) {
        RunLoop::main().async([completion, finished] { completion(finished); });
    }
}

// Reporting --------------------------------------------------------------------------------------

void ItemEngine::fail(MediaError error) {
    // The first error stands; later ones are ignored.
    if (status() == Status::failed) {
        return;
    }
    // Read before the status changes: only an item that had become ready posts the failed-to-end
    // notification.
    const bool wasReady = isReady();
    error_ = error;
    shutdown();
    stopped_ = false; // keeps answering questions, loads nothing more
    if (wasReady) {
        postError(AVPlayerItem::failedToPlayToEndTimeNotification, error);
    }
    if (seeking_) {
        finishSeek(false);
    }
    // Set after error_, so whoever sees the failed status can read the error. It also makes
    // isReady() false, which keeps fetchNext() idle although stopped_ was cleared.
    status_.set(Status::failed);
    changed();
}

void ItemEngine::postError(const char* name, const MediaError& error) {
    UserInfo info;
    info.set(AVPlayerItem::objectKey, owner_);
    info.set(AVPlayerItem::errorKey, error);
    NotificationCenter::defaultCenter().post(name, std::move(info));
}

void ItemEngine::changed() {
    if (onChange) {
        // The copy keeps the callback alive should it replace or clear onChange while it runs.
        auto block = onChange;
        block();
    }
}

} // namespace platform::media_detail
