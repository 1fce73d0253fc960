/*
 * Reads a VMAP answer into ad breaks ordered from start to end, each with an ad tag address or
 * inline ads. Elements of the schedule are matched by local name, so their namespace prefix does
 * not matter. Breaks that have no linear type, no usable offset or no source are skipped, whereas
 * a malformed inline VAST or too many breaks fail the whole read. VMAPReader::isVMAP parses the
 * text for itself and answers false where read would give an error about size, XML or root.
 */
#include "platform/media/VMAPDocument.hpp"

#include "XmlText.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace platform {

namespace {

// An element's name without its namespace prefix.
std::string_view localName(const pugi::xml_node& node) {
    const std::string_view name = node.name();
    const auto colon = name.find(':');
    // "vmap:AdBreak" gives "AdBreak"; a name without a colon is returned whole. The view points
    // into the document, which must outlive it.
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

pugi::xml_node child(const pugi::xml_node& parent, std::string_view name) {
    for (const pugi::xml_node& node : parent.children()) {
        if (node.type() == pugi::node_element && localName(node) == name) {
            return node;
        }
    }
    // An empty node tests false and has no children, so callers can test the result directly.
    return {};
}

std::optional<VMAPTimeOffset> timeOffsetOf(std::string_view text) {
    if (text == "start") {
        return VMAPTimeOffset{VMAPTimeOffset::Kind::start, 0};
    }
    if (text == "end") {
        return VMAPTimeOffset{VMAPTimeOffset::Kind::end, 0};
    }
    if (auto seconds = VASTReader::parseTime(text)) {
        // "00:00:00" is stored as the start kind, so it sorts together with breaks marked "start".
        if (*seconds == 0) {
            return VMAPTimeOffset{VMAPTimeOffset::Kind::start, 0};
        }
        return VMAPTimeOffset{VMAPTimeOffset::Kind::time, *seconds};
    }
    // Other forms, percentages among them, give nothing, and read then skips the break.
    return std::nullopt;
}

// Whether a break's type list ("linear", "nonlinear", "display", comma separated) names linear
// ads; a break without a type is taken as linear.
bool hasLinearType(std::string_view types) {
    if (media_detail::trimmedXmlText(types).empty()) {
        return true;
    }
    while (!types.empty()) {
        const auto comma = types.find(',');
        // Each entry is compared whole: in "nonlinear, linear" the first does not match, and the
        // second does once its space is trimmed. Without a comma, substr takes all that is left.
        if (media_detail::trimmedXmlText(types.substr(0, comma)) == "linear") {
            return true;
        }
        // After the last entry the view becomes empty, which ends the loop.
        types = comma == std::string_view::npos ? std::string_view() : types.substr(comma + 1);
    }
    return false;
}

// Ranks the kinds for sorting, because the seconds of a start or end break are 0 and say nothing
// about its place.
int order(const VMAPTimeOffset& offset) {
    return offset.kind == VMAPTimeOffset::Kind::start ? 0 : offset.kind == VMAPTimeOffset::Kind::time ? 1 : 2;
}

bool load(pugi::xml_document& document, std::string_view xml) {
    return document.load_buffer(xml.data(), xml.size(), pugi::parse_default & ~pugi::parse_doctype);
}

// The ad source of a break, read into `adBreak`; an error text when the inline VAST is malformed.
std::optional<std::string> readSource(const pugi::xml_node& source, VMAPAdBreak& adBreak) {
    // An AdTagURI element takes precedence: even when it is empty, VASTAdData is not looked at,
    // and the break is left without a source.
    if (const pugi::xml_node tag = child(source, "AdTagURI")) {
        std::string address = media_detail::trimmedXmlText(tag.text().get());
        if (!address.empty()) {
            adBreak.adTagURI = std::move(address);
        }
        return std::nullopt;
    }
    const pugi::xml_node data = child(source, "VASTAdData");
    if (!data) {
        return std::nullopt;
    }
    const pugi::xml_node vast = data.child("VAST");
    if (!vast) {
        // No source is not an error here; read drops the break later.
        return std::nullopt;
    }
    std::ostringstream text;
    // VASTReader::read takes text, so the subtree is written out again, raw to add no indentation.
    // Its size and ad limits thus apply to inline ads as well.
    vast.print(text, "", pugi::format_raw);
    VASTReadResult read = VASTReader::read(text.str());
    if (!read.ok()) {
        return "a break's inline VAST is malformed: " + read.error;
    }
    adBreak.inlineAds = std::move(*read.document);
    return std::nullopt;
}

} // namespace

bool VMAPReader::isVMAP(std::string_view xml) {
    if (xml.size() > VASTReader::maxBytes) {
        return false;
    }
    pugi::xml_document document;
    return load(document, xml) && localName(document.document_element()) == "VMAP";
}

VMAPReadResult VMAPReader::read(std::string_view xml) {
    if (xml.size() > VASTReader::maxBytes) {
        return {std::nullopt, "the answer is too large"};
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default & ~pugi::parse_doctype);
    if (!parsed) {
        return {std::nullopt, std::string("the answer is not XML (") + parsed.description() + ")"};
    }
    const pugi::xml_node root = document.document_element();
    if (localName(root) != "VMAP") {
        return {std::nullopt, "the answer has no VMAP element"};
    }
    VMAPDocument result;
    result.version = root.attribute("version").value();
    for (const pugi::xml_node& node : root.children()) {
        if (node.type() != pugi::node_element || localName(node) != "AdBreak") {
            continue;
        }
        if (!hasLinearType(node.attribute("breakType").value())) {
            continue;
        }
        const auto offset = timeOffsetOf(media_detail::trimmedXmlText(node.attribute("timeOffset").value()));
        if (!offset) {
            continue;
        }
        // Stands after the type and offset checks, so breaks skipped by those do not trigger the
        // limit.
        if (result.breaks.size() >= maxBreaks) {
            return {std::nullopt, "the answer has too many breaks"};
        }
        VMAPAdBreak adBreak;
        adBreak.breakId = node.attribute("breakId").value();
        adBreak.timeOffset = *offset;
        if (const pugi::xml_node source = child(node, "AdSource")) {
            if (auto error = readSource(source, adBreak)) {
                return {std::nullopt, *error};
            }
        }
        // Keeps a break that has either source. An inline VAST that was read but holds no linear
        // ads still counts as one.
        if (adBreak.adTagURI || adBreak.inlineAds) {
            result.breaks.push_back(std::move(adBreak));
        }
    }
    std::stable_sort(result.breaks.begin(), result.breaks.end(),
                     [](const VMAPAdBreak& a, const VMAPAdBreak& b) {
                         // Kind comes first, then time: end, 600, start, 90 becomes start, 90,
                         // 600, end. Breaks at the same place keep their document order.
                         if (order(a.timeOffset) != order(b.timeOffset)) {
                             return order(a.timeOffset) < order(b.timeOffset);
                         }
                         return a.timeOffset.seconds < b.timeOffset.seconds;
                     });
    return {std::move(result), {}};
}

} // namespace platform
