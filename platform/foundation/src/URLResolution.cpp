/*
 * Resolves a reference, such as a link in a page, against this address as RFC 3986 describes. Both
 * texts are split into parts, the target's parts are picked from one or the other, and the path is
 * merged and cleared of dot segments. The parts are then joined and go through URL::parse, so a
 * reference with characters that parse refuses gives nullopt. The parts are views into the two
 * texts, which must outlive them.
 */
#include "platform/foundation/URL.hpp"

#include <algorithm>
#include <iterator>
#include <string>

namespace platform {

namespace {

// The five parts of a URI reference (RFC 3986, appendix B); an absent part is nullopt, the path is
// always there (maybe empty).
struct ReferenceParts {
    std::optional<std::string_view> scheme;
    std::optional<std::string_view> authority;
    std::string_view path;
    std::optional<std::string_view> query;
    std::optional<std::string_view> fragment;
};

// Accepts any text and never fails; checking is left to the parse at the end of resolving.
// "//h/p?q" gives authority "h", path "/p" and query "q", with no scheme or fragment.
ReferenceParts splitReference(std::string_view text) {
    ReferenceParts parts;
    std::size_t at = 0;
    const auto colon = text.find_first_of(":/?#");
    // A colon ends a scheme only if it comes before any slash, '?' or '#': "a/b:c" is all path.
    if (colon != std::string_view::npos && colon > 0 && text[colon] == ':') {
        parts.scheme = text.substr(0, colon);
        at = colon + 1;
    }
    if (text.substr(at, 2) == "//") {
        const auto end = std::min(text.find_first_of("/?#", at + 2), text.size());
        parts.authority = text.substr(at + 2, end - at - 2);
        at = end;
    }
    const auto pathEnd = std::min(text.find_first_of("?#", at), text.size());
    parts.path = text.substr(at, pathEnd - at);
    at = pathEnd;
    if (at < text.size() && text[at] == '?') {
        const auto end = std::min(text.find('#', at + 1), text.size());
        parts.query = text.substr(at + 1, end - at - 1);
        at = end;
    }
    if (at < text.size() && text[at] == '#') {
        parts.fragment = text.substr(at + 1);
    }
    return parts;
}

// Section 5.2.4: the path with its "." and ".." segments taken out.
std::string removeDotSegments(std::string_view input) {
    std::string output;
    // Cuts the last segment together with its slash: "/a/b" becomes "/a". With no slash left the
    // output is emptied, so extra ".." segments stop at the root.
    auto dropLastSegment = [&output] {
        const auto slash = output.rfind('/');
        output.erase(slash == std::string::npos ? 0 : slash);
    };
    // For "/a/b/../c", "/a" and "/b" move to the output, "/../c" shrinks to "/c" and drops "/b",
    // and the result is "/a/c". Each branch keeps the slash that begins the next segment.
    while (!input.empty()) {
        if (input.substr(0, 3) == "../") {
            input.remove_prefix(3);
        } else if (input.substr(0, 2) == "./") {
            input.remove_prefix(2);
        } else if (input.substr(0, 3) == "/./") {
            input.remove_prefix(2);
        } else if (input == "/.") {
            input = "/";
        } else if (input.substr(0, 4) == "/../") {
            input.remove_prefix(3);
            dropLastSegment();
        } else if (input == "/..") {
            // The slash left here is copied out on the next round, so "/a/b/.." ends as "/a/",
            // still a folder.
            input = "/";
            dropLastSegment();
        } else if (input == "." || input == "..") {
            input = {};
        } else {
            // The search starts at 1 so that a leading slash goes along with its segment; starting
            // at 0 would take nothing and loop forever.
            const auto next = std::min(input.find('/', 1), input.size());
            output.append(input.substr(0, next));
            input.remove_prefix(next);
        }
    }
    return output;
}

// Section 5.2.3: a relative path put after the base path's last "/".
std::string mergePaths(const ReferenceParts& base, std::string_view path) {
    std::string merged;
    // With an authority and no base path, the slash keeps "c" from joining the host. Otherwise
    // base "/a/b" and "c" give "/a/c".
    if (base.authority && base.path.empty()) {
        merged.reserve(path.size() + 1);
        merged += '/';
    } else {
        const auto slash = base.path.rfind('/');
        if (slash != std::string_view::npos) {
            merged.reserve(slash + 1 + path.size());
            merged.append(base.path.substr(0, slash + 1));
        }
    }
    merged.append(path);
    return merged;
}

} // namespace

std::optional<URL> URL::resolving(std::string_view reference) const {
    const auto base = splitReference(text_);
    const auto ref = splitReference(reference);
    std::optional<std::string_view> scheme = base.scheme;
    std::optional<std::string_view> authority;
    std::string path;
    std::optional<std::string_view> query;
    // Once the reference names a scheme or an authority, nothing after that part is taken from the
    // base.
    if (ref.scheme) {
        scheme = ref.scheme;
        authority = ref.authority;
        path = removeDotSegments(ref.path);
        query = ref.query;
    } else if (ref.authority) {
        authority = ref.authority;
        path = removeDotSegments(ref.path);
        query = ref.query;
    } else {
        authority = base.authority;
        if (ref.path.empty()) {
            path = std::string(base.path);
            // The base's query survives only when the reference has neither path nor query, as
            // with "" or "#f". A bare "?" counts as a query and replaces it.
            query = ref.query ? ref.query : base.query;
        } else {
            path = removeDotSegments(ref.path.front() == '/' ? std::string(ref.path)
                                                             : mergePaths(base, ref.path));
            query = ref.query;
        }
    }
    // An address here always has an authority ("scheme://host..."): a reference such as
    // "https:/a//b" would otherwise come back as text a lenient parser still takes for an address.
    if (!authority) {
        return std::nullopt;
    }
    // Section 5.3: the parts put back together, the scheme in lower case (section 6.2.2.1).
    std::string text;
    if (scheme) {
        std::transform(scheme->begin(), scheme->end(), std::back_inserter(text),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
        text.append(":");
    }
    if (authority) {
        text.append("//").append(*authority);
    }
    text.append(path);
    if (query) {
        text.append("?").append(*query);
    }
    // The base's fragment is never carried over, even for an empty reference.
    if (ref.fragment) {
        text.append("#").append(*ref.fragment);
    }
    return parse(text);
}

} // namespace platform
