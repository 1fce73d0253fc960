#include "kits/http/SecretMasking.hpp"

#include "CaseInsensitive.hpp"
#include "JsonBodyMasker.hpp"

#include "platform/foundation/PercentEncoding.hpp"

#include <boost/json.hpp>

#include <array>
#include <mutex>
#include <set>

namespace kits::http {

namespace {

constexpr std::size_t kLongestShownBody = 4096;
constexpr std::size_t kShortestRememberedValue = 6;

// The remembered secret values, each as written and percent-encoded.
struct RememberedValues {
    std::mutex mutex;
    std::set<std::string> forms;

    static RememberedValues& shared() {
        static RememberedValues values;
        return values;
    }
};

// `text` with every remembered secret value replaced by the mask. The values are searched under
// the lock rather than copied out: a line is searched once for each, and most lines hold none.
std::string maskRemembered(std::string text) {
    auto& remembered = RememberedValues::shared();
    std::lock_guard lock(remembered.mutex);
    for (const auto& value : remembered.forms) {
        for (auto at = text.find(value); at != std::string::npos; at = text.find(value, at + kMask.size())) {
            text.replace(at, value.size(), kMask);
        }
    }
    return text;
}

constexpr std::array kSecretParts{std::string_view("token"), std::string_view("password"),
                                  std::string_view("apikey"), std::string_view("secret")};
constexpr std::array kSecretNames{std::string_view("authorization"), std::string_view("proxyauthorization"),
                                  std::string_view("cookie"),        std::string_view("setcookie"),
                                  std::string_view("otp"),           std::string_view("otpcode"),
                                  std::string_view("newpass"),       std::string_view("key"),
                                  std::string_view("signature")};

// "a=1&token=x" with every secret item's value masked.
std::string maskPairs(std::string_view pairs) {
    std::string masked;
    std::size_t start = 0;
    while (start <= pairs.size()) {
        std::size_t end = std::min(pairs.find('&', start), pairs.size());
        std::string_view item = pairs.substr(start, end - start);
        auto equals = item.find('=');
        std::string_view rawName = item.substr(0, equals);
        auto name = platform::percentDecode(rawName);
        if (equals != std::string_view::npos && isSecretName(name ? *name : std::string(rawName))) {
            masked += rawName;
            masked += '=';
            masked += kMask;
        } else {
            masked += item;
        }
        if (end < pairs.size())
            masked += '&';
        start = end + 1;
    }
    return masked;
}

// Names are ASCII: plain comparisons, not the locale's classification, on every byte of a body.
bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

// Where the value that follows a name at `pos` starts: after an optional closing quote, blanks, a
// ":" or "=", and blanks again. npos when no ":" or "=" follows.
std::size_t valueStart(std::string_view text, std::size_t pos) {
    if (pos < text.size() && (text[pos] == '"' || text[pos] == '\'')) {
        ++pos;
    }
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) {
        ++pos;
    }
    if (pos >= text.size() || (text[pos] != ':' && text[pos] != '=')) {
        return std::string_view::npos;
    }
    ++pos;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) {
        ++pos;
    }
    return pos;
}

// Where a value starting at `pos` ends: at its closing quote when it is quoted (the end of the text
// when the body was cut off inside it), else at the first separator.
std::size_t valueEnd(std::string_view text, std::size_t pos) {
    if (pos < text.size() && (text[pos] == '"' || text[pos] == '\'')) {
        const char quote = text[pos];
        for (std::size_t i = pos + 1; i < text.size(); ++i) {
            if (text[i] == '\\') {
                ++i;
            } else if (text[i] == quote) {
                return i + 1;
            }
        }
        return text.size();
    }
    const auto end = text.find_first_of("&,;}]) \t\r\n<\"'", pos);
    return end == std::string_view::npos ? text.size() : end;
}

// Text of any shape (JSON that does not parse, a cut-off body, plain text, HTML): the value after
// every secret name followed by ":" or "=" is replaced, quotes kept. Writes the masked text to
// `masked` and says whether anything was masked; text without a secret is not copied.
bool maskUnparsedInto(std::string_view text, std::string& masked) {
    masked.clear();
    // A value is masked only after a ":" or "=": text with neither (most titles and names) has
    // nothing to mask.
    if (text.find(':') == std::string_view::npos && text.find('=') == std::string_view::npos) {
        return false;
    }
    std::size_t copied = 0;
    bool found = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (!isNameCharacter(text[pos])) {
            ++pos;
            continue;
        }
        const std::size_t nameStart = pos;
        while (pos < text.size() && isNameCharacter(text[pos])) {
            ++pos;
        }
        if (!isSecretName(text.substr(nameStart, pos - nameStart))) {
            continue;
        }
        const auto start = valueStart(text, pos);
        if (start == std::string_view::npos) {
            continue;
        }
        const auto end = valueEnd(text, start);
        const bool quoted = start < text.size() && (text[start] == '"' || text[start] == '\'');
        masked += text.substr(copied, start - copied);
        if (quoted) {
            masked += text[start];
        }
        masked += kMask;
        if (quoted && end > start + 1 && end <= text.size() && text[end - 1] == text[start]) {
            masked += text[start];
        }
        copied = end;
        pos = end;
        found = true;
    }
    if (found) {
        masked += text.substr(copied);
    }
    return found;
}

std::string maskUnparsed(std::string_view text) {
    std::string masked;
    return maskUnparsedInto(text, masked) ? masked : std::string(text);
}

// Secret members at any depth; text members are read as unparsed text too (an address or a form
// inside a string still shows no token). `scratch` holds a masked text member.
void maskJson(boost::json::value& value, std::string& scratch) {
    if (auto* object = value.if_object()) {
        for (auto& member : *object) {
            if (isSecretName(member.key()))
                member.value() = kMask;
            else
                maskJson(member.value(), scratch);
        }
    } else if (auto* array = value.if_array()) {
        for (auto& element : *array)
            maskJson(element, scratch);
    } else if (auto* text = value.if_string()) {
        if (maskUnparsedInto(*text, scratch))
            *text = scratch;
    }
}

bool isText(std::string_view body) {
    for (char c : body) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && c != '\t' && c != '\r' && c != '\n')
            return false;
    }
    return true;
}

bool looksLikeJson(std::string_view body, std::string_view contentType) {
    if (lowercased(contentType).find("json") != std::string::npos)
        return true;
    auto first = body.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && (body[first] == '{' || body[first] == '[');
}

} // namespace

void rememberSecretValue(std::string_view value) {
    if (value.size() < kShortestRememberedValue)
        return;
    auto& remembered = RememberedValues::shared();
    std::lock_guard lock(remembered.mutex);
    remembered.forms.emplace(value);
    remembered.forms.insert(platform::percentEncodeQueryValue(value));
}

bool isSecretName(std::string_view name) {
    // Lower case without "-" and "_", written in one pass: a name can be a whole body's text. A
    // short name (nearly every one) is written on the stack.
    constexpr std::size_t kShortName = 64;
    std::array<char, kShortName> shortName;
    std::string longName;
    char* const begin =
        name.size() <= kShortName ? shortName.data() : (longName.resize(name.size()), longName.data());
    char* out = begin;
    for (char c : name) {
        if (c != '-' && c != '_')
            *out++ = asciiLower(c);
    }
    const std::string_view normal(begin, static_cast<std::size_t>(out - begin));
    for (auto name : kSecretNames) {
        if (normal == name)
            return true;
    }
    for (auto part : kSecretParts) {
        if (normal.find(part) != std::string::npos)
            return true;
    }
    return false;
}

std::string maskAddress(std::string_view address) {
    std::string masked = maskRemembered(std::string(address));
    // user:password@ in the authority
    if (auto scheme = masked.find("://"); scheme != std::string::npos) {
        auto authorityEnd = std::min(masked.find_first_of("/?#", scheme + 3), masked.size());
        auto at = masked.rfind('@', authorityEnd);
        if (at != std::string::npos && at > scheme + 3)
            masked.replace(scheme + 3, at - scheme - 3, kMask);
    }
    // The fragment may carry pairs too ("#access_token=…").
    auto hash = std::min(masked.find('#'), masked.size());
    std::string fragment;
    if (hash < masked.size()) {
        fragment = '#';
        fragment += maskPairs(std::string_view(masked).substr(hash + 1));
    }
    masked.resize(hash);
    auto question = masked.find('?');
    if (question == std::string::npos)
        return masked + fragment;
    return masked.substr(0, question + 1) + maskPairs(std::string_view(masked).substr(question + 1)) +
           fragment;
}

std::string maskBody(std::string_view body, std::string_view contentType) {
    if (looksLikeJson(body, contentType)) {
        // Masked in one pass over its text when it is written plainly (as services write their
        // answers); otherwise parsed, masked and written again, which gives the same lines.
        if (auto masked = JsonBodyMasker(body, maskUnparsedInto).mask()) {
            return maskRemembered(std::move(*masked));
        }
        // The tree lives only while it is masked: its nodes come from one arena, most of it on
        // the stack.
        std::array<unsigned char, 8192> arena;
        boost::json::monotonic_resource resource(arena.data(), arena.size());
        boost::system::error_code error;
        auto value = boost::json::parse(body, error, &resource);
        if (!error) {
            std::string scratch;
            maskJson(value, scratch);
            return maskRemembered(boost::json::serialize(value));
        }
    }
    if (!isText(body))
        return std::string(1, '<').append(std::to_string(body.size())).append(" bytes>");
    std::string masked = maskRemembered(
        lowercased(contentType).find("x-www-form-urlencoded") != std::string::npos ? maskPairs(body)
                                                                                   : maskUnparsed(body));
    if (masked.size() > kLongestShownBody)
        return masked.substr(0, kLongestShownBody) + "... (" + std::to_string(body.size()) + " bytes)";
    return masked;
}

} // namespace kits::http
