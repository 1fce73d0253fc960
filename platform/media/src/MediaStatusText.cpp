/*
 * Describes the players and ad breaks of a layer tree as lines of text. The walk starts at the
 * given root and goes depth first, a layer before its sublayers, appending to one string. Player
 * and ad layers hand over to the describe functions, which can also be called on their own and
 * change nothing they read.
 */
#include "platform/media/MediaStatusText.hpp"

#include "platform/media/AVPlayerLayer.hpp"
#include "platform/media/IMAAdLayer.hpp"
#include "platform/media/IMAAdsManager.hpp"

#include <cstdio>

namespace platform {

namespace {

std::string seconds(double value) {
    char text[32];
    // The size bounds the write, so an overlong number is cut short. 12.34 becomes "12.3".
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

const char* itemStatus(AVPlayerItem::Status status) {
    switch (status) {
    case AVPlayerItem::Status::unknown:
        return "loading";
    case AVPlayerItem::Status::readyToPlay:
        return "readyToPlay";
    case AVPlayerItem::Status::failed:
        return "failed";
    }
    // Reached when the value matches none of the enumerators, so the caller still gets a valid
    // string.
    return "";
}

const char* control(AVPlayer::TimeControlStatus status) {
    switch (status) {
    case AVPlayer::TimeControlStatus::paused:
        return "paused";
    case AVPlayer::TimeControlStatus::waitingToPlayAtSpecifiedRate:
        return "waiting";
    case AVPlayer::TimeControlStatus::playing:
        return "playing";
    }
    return "";
}

void collect(const CALayer& layer, std::string& out) {
    // Returning before the loop over the sublayers leaves out the whole subtree of a hidden layer.
    if (layer.isHidden()) {
        return;
    }
    // A player layer without a player adds no line, but its sublayers are still visited below.
    if (const auto* playerLayer = dynamic_cast<const AVPlayerLayer*>(&layer);
        playerLayer && playerLayer->player()) {
        out += describePlayer(*playerLayer->player());
    } else if (const auto* adLayer = dynamic_cast<const IMAAdLayer*>(&layer)) {
        if (auto manager = adLayer->manager()) {
            out += describeAdBreak(*manager);
        }
    }
    for (const auto& sublayer : layer.sublayers()) {
        collect(*sublayer, out);
    }
}

} // namespace

std::string describePlayer(const AVPlayer& player) {
    const auto& item = player.currentItem();
    char rate[32];
    // %g drops trailing zeros: 1.0 prints as "1" and 1.5 as "1.5".
    std::snprintf(rate, sizeof rate, "%g", player.rate());
    if (!item) {
        return std::string("player (no item) rate ") + rate + " " + control(player.timeControlStatus()) +
               "\n";
    }
    std::string line = "player " + item->url().absoluteString() + " " + itemStatus(item->status());
    if (auto error = item->error()) {
        line += " \"" + error->localizedDescription + "\"";
    }
    line += ' ';
    line += seconds(player.currentTime().seconds());
    const CMTime duration = item->duration();
    // Indefinite is tested first and printed as live. A duration that is neither indefinite nor
    // numeric adds nothing, leaving the position alone. At 12.34 of 60 seconds the line reads
    // "12.3/60.0 s rate 1 playing".
    if (duration.indefinite) {
        line += "/live";
    } else if (duration.isNumeric()) {
        line += '/';
        line += seconds(duration.seconds());
    }
    return line + " s rate " + rate + " " + control(player.timeControlStatus()) + "\n";
}

std::string describeAdBreak(const IMAAdsManager& manager) {
    auto ad = manager.currentAd();
    if (!ad) {
        // Between ads the text is empty, so the ad layer leaves no blank line.
        return {};
    }
    const IMAAdPlaybackInfo info = manager.adPlaybackInfo();
    return "ad break: ad " + std::to_string(ad->adPosition) + " of " + std::to_string(ad->totalAds) + " \"" +
           ad->adTitle + "\" " + seconds(info.currentMediaTime) + "/" + seconds(info.totalMediaTime) + " s " +
           (info.isPlaying ? "playing" : "paused") + "\n";
}

std::string describeMediaLayers(const CALayer& root) {
    std::string out;
    collect(root, out);
    return out;
}

} // namespace platform
