#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct URLQueryItem {
    std::string name;
    std::optional<std::string> value; // absent for an item written without "="

    bool operator==(const URLQueryItem&) const = default;
};

// An absolute address ("scheme://authority/path?query#fragment"), checked and split by libcurl's
// URL parser. The text is kept exactly as given: absoluteString() is the input byte for byte.
//
// Text that does not form an address gives nullopt, never an abort: no scheme or no "//", a
// space, a control byte, a byte outside ASCII, one of " < > \ ^ ` { | }, a "%" that does not start
// a %XX escape, a bad port, or an empty host where the scheme needs one.
class URL {
public:
    static std::optional<URL> parse(std::string_view text);

    const std::string& absoluteString() const { return text_; }
    const std::string& scheme() const { return scheme_; } // lower case
    // Lower case; an IPv6 address keeps its brackets; "" when there is none.
    const std::string& host() const { return host_; }
    std::optional<int> port() const { return port_; } // only when written
    std::string path() const;                         // percent-decoded; "" when none
    const std::string& percentEncodedPath() const { return path_; }
    const std::optional<std::string>& query() const { return query_; }       // as written
    const std::optional<std::string>& fragment() const { return fragment_; } // as written

    // "/" first for an absolute path, then each segment decoded: "/a/b/" gives {"/", "a", "b"}.
    std::vector<std::string> pathComponents() const;
    // The last of pathComponents(), or "" for an empty path.
    std::string lastPathComponent() const;

    // The query split at "&", then each item at its first "="; names and values percent-decoded,
    // in order, repeats kept, empty pieces skipped. "+" is a plus sign, not a space (encoders here never
    // write "+" for a space). Empty when there is no query.
    std::vector<URLQueryItem> queryItems() const;

    // This address with one more path segment: exactly one "/" joins the path and the component
    // (leading "/"s of the component are dropped), every byte of the component outside the
    // unreserved characters is percent-encoded except "/", and query and fragment stay.
    std::optional<URL> appendingPathComponent(std::string_view component) const;

    // `reference` resolved with this address as its base (RFC 3986, section 5.2): what a relative
    // reference leaves out comes from this address, and its "." and ".." segments are removed. The
    // result must form an address itself (see parse): nullopt otherwise, e.g. for a reference with
    // a space, or for "mailto:x" (an absolute reference whose scheme takes no "//").
    std::optional<URL> resolving(std::string_view reference) const;

    bool operator==(const URL& other) const { return text_ == other.text_; }

private:
    URL() = default;

    std::string text_;
    std::string scheme_;
    std::string host_;
    std::optional<int> port_;
    std::string path_;
    std::optional<std::string> query_;
    std::optional<std::string> fragment_;
    std::size_t pathEnd_ = 0; // where the path ends in text_
};

} // namespace platform
