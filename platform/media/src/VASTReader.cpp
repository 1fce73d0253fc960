/*
 * Turns a VAST answer into a list of linear ads, or into an error text. VASTReader::read checks
 * the size, parses the XML and visits the Ad elements; readLinear fills in the creative of each
 * inline ad, and the ads are then sorted by sequence. A bad duration or skip offset fails the
 * whole answer, while wrappers and ads without a linear creative are left out. The static
 * parseTime also serves the VMAP reader.
 */
#include "platform/media/VASTDocument.hpp"

#include "XmlText.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform {

namespace {

constexpr std::size_t kMaxUrls = 200; // of each kind per ad

std::string trimmed(std::string_view text) {
    return media_detail::trimmedXmlText(text);
}

std::string textOf(const pugi::xml_node& node) {
    return trimmed(node.text().get());
}

std::optional<int> integer(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12px" stops early, empty text and overflow give an error,
    // and negative values are refused.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

// "HH:MM:SS(.mmm)" or "n%" of `duration`.
std::optional<double> offset(std::string_view text, double duration) {
    if (!text.empty() && text.back() == '%') {
        // Whole percentages from 0 to 100 are taken: "25%" of 60 seconds is 15, while "12.5%"
        // gives nothing.
        auto percent = integer(text.substr(0, text.size() - 1));
        if (!percent || *percent > 100) {
            return std::nullopt;
        }
        return duration * *percent / 100.0;
    }
    return VASTReader::parseTime(text);
}

void collect(const pugi::xml_node& parent, const char* name, std::vector<std::string>& into) {
    for (const pugi::xml_node& node : parent.children(name)) {
        std::string url = textOf(node);
        // Empty entries and those beyond the limit are dropped without failing the read. The limit
        // counts what `into` already holds.
        if (!url.empty() && into.size() < kMaxUrls) {
            into.push_back(std::move(url));
        }
    }
}

// The ad's linear creative, read into `ad`; false when it has none, or an error text.
std::optional<std::string> readLinear(const pugi::xml_node& inLine, VASTLinearAd& ad, bool& found) {
    found = false;
    // The first creative with a Linear element is used and the loop ends there; later ones are not
    // looked at.
    for (const pugi::xml_node& creative : inLine.child("Creatives").children("Creative")) {
        const pugi::xml_node linear = creative.child("Linear");
        if (!linear) {
            continue;
        }
        auto duration = VASTReader::parseTime(textOf(linear.child("Duration")));
        // A missing Duration reads as empty text, which is not a time either, so it ends here too.
        if (!duration) {
            return "an ad's Duration is not a time";
        }
        ad.duration = *duration;
        if (const pugi::xml_attribute skip = linear.attribute("skipoffset")) {
            // ad.duration must be set before this, since a percentage is taken of it. "25%" in a
            // 60 second ad allows skipping at 15.
            ad.skipOffset = offset(trimmed(skip.value()), ad.duration);
            if (!ad.skipOffset) {
                return "an ad's skipoffset is not a time";
            }
        }
        for (const pugi::xml_node& tracking : linear.child("TrackingEvents").children("Tracking")) {
            std::string url = textOf(tracking);
            if (!url.empty() && ad.tracking.size() < kMaxUrls) {
                ad.tracking.push_back({tracking.attribute("event").value(), std::move(url)});
            }
        }
        for (const pugi::xml_node& file : linear.child("MediaFiles").children("MediaFile")) {
            VASTMediaFile media;
            media.url = textOf(file);
            media.type = file.attribute("type").value();
            media.delivery = file.attribute("delivery").value();
            // A missing or malformed number becomes 0 and does not cost the ad its media file.
            media.width = integer(file.attribute("width").value()).value_or(0);
            media.height = integer(file.attribute("height").value()).value_or(0);
            media.bitrate = integer(file.attribute("bitrate").value()).value_or(0);
            if (!media.url.empty() && ad.mediaFiles.size() < kMaxUrls) {
                ad.mediaFiles.push_back(std::move(media));
            }
        }
        if (const pugi::xml_node click = linear.child("VideoClicks").child("ClickThrough")) {
            ad.clickThrough = textOf(click);
        }
        found = true;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::vector<std::string> VASTLinearAd::trackingFor(std::string_view event) const {
    std::vector<std::string> urls;
    for (const VASTTracking& item : tracking) {
        if (item.event == event) {
            urls.push_back(item.url);
        }
    }
    return urls;
}

std::optional<double> VASTReader::parseTime(std::string_view text) {
    // HH:MM:SS with an optional fraction.
    if (text.size() < 8 || text[2] != ':' || text[5] != ':') {
        return std::nullopt;
    }
    auto hours = integer(text.substr(0, 2));
    auto minutes = integer(text.substr(3, 2));
    auto wholeSeconds = integer(text.substr(6, 2));
    if (!hours || !minutes || !wholeSeconds || *minutes > 59 || *wholeSeconds > 59) {
        return std::nullopt;
    }
    double fraction = 0;
    if (text.size() > 8) {
        // One to three digits may follow the point: the shortest text is 10 characters long, the
        // longest 12.
        if (text[8] != '.' || text.size() == 9 || text.size() > 12) {
            return std::nullopt;
        }
        auto digits = integer(text.substr(9));
        if (!digits) {
            return std::nullopt;
        }
        // The divisor follows the number of digits: ".5" is 5 / 10 and ".050" is 50 / 1000. So
        // "00:01:30.5" comes to 60 + 30 + 0.5 = 90.5 seconds.
        fraction = *digits / std::pow(10.0, static_cast<double>(text.size() - 9));
    }
    return *hours * 3600.0 + *minutes * 60.0 + *wholeSeconds + fraction;
}

VASTReadResult VASTReader::read(std::string_view xml) {
    // Checked before parsing, so an oversized answer costs no parsing work or memory for a tree.
    if (xml.size() > maxBytes) {
        return {std::nullopt, "the answer is too large"};
    }
    pugi::xml_document document;
    // No DOCTYPE handling and no entity expansion beyond XML's own five.
    const pugi::xml_parse_result parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default & ~pugi::parse_doctype);
    if (!parsed) {
        return {std::nullopt, std::string("the answer is not XML (") + parsed.description() + ")"};
    }
    const pugi::xml_node root = document.child("VAST");
    if (!root) {
        return {std::nullopt, "the answer has no VAST element"};
    }
    VASTDocument result;
    result.version = root.attribute("version").value();
    collect(root, "Error", result.errors);
    for (const pugi::xml_node& adNode : root.children("Ad")) {
        const pugi::xml_node inLine = adNode.child("InLine");
        if (!inLine) {
            continue; // wrappers are not followed
        }
        // Counts the linear ads kept so far. Once the limit is reached a further inline ad fails
        // the read, even if it would turn out to have no linear creative.
        if (result.ads.size() >= maxAds) {
            return {std::nullopt, "the answer has too many ads"};
        }
        VASTLinearAd ad;
        ad.id = adNode.attribute("id").value();
        ad.sequence = integer(adNode.attribute("sequence").value()).value_or(0);
        ad.adSystem = textOf(inLine.child("AdSystem"));
        ad.title = textOf(inLine.child("AdTitle"));
        collect(inLine, "Impression", ad.impressions);
        collect(inLine, "Error", ad.errors);
        bool linear = false;
        if (auto error = readLinear(inLine, ad, linear)) {
            // One malformed ad discards those already read; the caller gets a full document or an
            // error, not a part.
            return {std::nullopt, *error};
        }
        if (linear) {
            result.ads.push_back(std::move(ad));
        }
    }
    std::stable_sort(result.ads.begin(), result.ads.end(), [](const VASTLinearAd& a, const VASTLinearAd& b) {
        // Sequence 0, which also stands for a missing or unreadable one, sorts as a very large
        // number. Sequences 0, 2, 1 become 1, 2, 0, and ads with equal numbers keep their document
        // order.
        const int left = a.sequence == 0 ? 1 << 30 : a.sequence;
        const int right = b.sequence == 0 ? 1 << 30 : b.sequence;
        return left < right;
    });
    return {std::move(result), {}};
}

} // namespace platform
