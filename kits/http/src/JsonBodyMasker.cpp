/*
 * Walks a JSON body once from left to right by recursive descent and builds the masked copy as it
 * goes. mask() calls value(), which reaches objects, arrays and scalars through token(), and these
 * call value() again for what they hold. They share two positions in the body: pos_, how far it
 * has been read, and copied_, how far it has been carried over to out_. A false from a reader
 * passes up through its callers until mask() returns nothing, so a half-built out_ is not handed
 * out.
 */
#include "JsonBodyMasker.hpp"

#include "kits/http/SecretMasking.hpp"

#include <algorithm>

namespace kits::http {

namespace {

// Counted in open objects and arrays: the outermost one has depth 1, so a sixteenth level is read
// and a seventeenth refuses the body. This also bounds the recursion.
constexpr int kDeepest = 16;
constexpr std::size_t kLongestNumber = 18;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The character an accepted escape stands for, or 0 when the escape is not one the JSON library
// writes itself (\/ and \u are refused: the library writes those characters differently).
char unescaped(char c) {
    switch (c) {
    case '"':
        return '"';
    case '\\':
        return '\\';
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    default:
        return 0;
    }
}

} // namespace

JsonBodyMasker::JsonBodyMasker(std::string_view body, TextMasker maskText)
    : body_(body), maskText_(maskText) {}

std::optional<std::string> JsonBodyMasker::mask() {
    out_.reserve(body_.size());
    // Text left over after the value, as in "1 2", refuses the body. The positions are not reset
    // and out_ is moved away below, so an object masks one body.
    if (!value(0, true) || pos_ != body_.size()) {
        return std::nullopt;
    }
    // Carries over what follows the last replacement, or the whole body when nothing was replaced.
    out_.append(body_.substr(copied_));
    return std::move(out_);
}

// Blanks between tokens are dropped: the library writes none.
void JsonBodyMasker::blanks(bool masking) {
    const std::size_t start = pos_;
    while (pos_ < body_.size() &&
           (body_[pos_] == ' ' || body_[pos_] == '\n' || body_[pos_] == '\r' || body_[pos_] == '\t')) {
        ++pos_;
    }
    // Inside a secret value nothing may be replaced: member() later replaces the whole span from
    // its start, and copied_ must not have moved past that point.
    if (masking && pos_ > start) {
        replace(start, pos_, {});
    }
}

bool JsonBodyMasker::take(char c) {
    if (pos_ < body_.size() && body_[pos_] == c) {
        ++pos_;
        return true;
    }
    return false;
}

// A value with the blanks around it. `masking` is false inside a secret member's value, which is
// replaced whole.
bool JsonBodyMasker::value(int depth, bool masking) {
    blanks(masking);
    if (!token(depth, masking)) {
        return false;
    }
    blanks(masking);
    return true;
}

bool JsonBodyMasker::token(int depth, bool masking) {
    if (pos_ >= body_.size()) {
        return false;
    }
    switch (body_[pos_]) {
    case '{':
        return object(depth + 1, masking);
    case '[':
        return array(depth + 1, masking);
    case '"':
        return text(masking);
    case 't':
        return literal("true");
    case 'f':
        return literal("false");
    case 'n':
        return literal("null");
    default:
        return number();
    }
}

bool JsonBodyMasker::object(int depth, bool masking) {
    if (depth > kDeepest) {
        return false;
    }
    ++pos_;
    blanks(masking);
    if (take('}')) {
        return true;
    }
    // keys_ serves as one stack for all open objects. This object's names start at firstKey, so
    // the same name in an outer object is no duplicate, and the resize after the last member
    // removes them again. A failed member skips the resize, as the whole body is then refused.
    const std::size_t firstKey = keys_.size();
    do {
        if (!member(firstKey, depth, masking)) {
            return false;
        }
    } while (take(','));
    keys_.resize(firstKey);
    return take('}');
}

bool JsonBodyMasker::member(std::size_t firstKey, int depth, bool masking) {
    std::string_view key;
    bool escaped = false;
    blanks(masking);
    // Names with escapes are refused, so comparing them as written is enough to find a duplicate.
    // This also refuses a comma before the closing brace, because a quote must come next.
    if (!string(key, escaped) || escaped ||
        std::find(keys_.begin() + static_cast<std::ptrdiff_t>(firstKey), keys_.end(), key) != keys_.end()) {
        return false;
    }
    blanks(masking);
    if (!take(':')) {
        return false;
    }
    keys_.push_back(key);
    if (!masking || !isSecretName(key)) {
        return value(depth, masking);
    }
    const std::size_t start = pos_;
    // The secret value is still read in full, both to find where it ends and to refuse a body that
    // breaks the rules inside it. The span starts right after the colon, so blanks around the
    // value go with it.
    if (!value(depth, false)) {
        return false;
    }
    replace(start, pos_, "\"***\"");
    return true;
}

bool JsonBodyMasker::array(int depth, bool masking) {
    if (depth > kDeepest) {
        return false;
    }
    ++pos_;
    blanks(masking);
    if (take(']')) {
        return true;
    }
    do {
        if (!value(depth, masking)) {
            return false;
        }
    } while (take(','));
    return take(']');
}

bool JsonBodyMasker::text(bool masking) {
    std::string_view content;
    bool escaped = false;
    if (!string(content, escaped)) {
        return false;
    }
    if (!masking) {
        return true;
    }
    // content is a view into body_, so the pointer difference is its offset there. The quotes lie
    // outside the span and stay in place.
    const auto start = static_cast<std::size_t>(content.data() - body_.data());
    if (!escaped) {
        if (maskText_(content, masked_)) {
            replace(start, start + content.size(), masked_);
        }
        return true;
    }
    // The masker must see the real characters, so the escapes are resolved first and written again
    // afterwards. If it masks nothing, the original spelling stays in the output.
    decoded_.clear();
    for (std::size_t i = 0; i < content.size(); ++i) {
        if (content[i] == '\\') {
            // string() has checked that an accepted escape follows each backslash, so this step
            // stays inside content.
            ++i;
            decoded_ += unescaped(content[i]);
        } else {
            decoded_ += content[i];
        }
    }
    if (maskText_(decoded_, masked_)) {
        writeEscaped(masked_);
        replace(start, start + content.size(), escaped_);
    }
    return true;
}

// A string at the position: `content` is what stands between its quotes, as written.
bool JsonBodyMasker::string(std::string_view& content, bool& escaped) {
    if (!take('"')) {
        return false;
    }
    const std::size_t start = pos_;
    while (pos_ < body_.size()) {
        const auto c = static_cast<unsigned char>(body_[pos_]);
        if (c == '"') {
            content = body_.substr(start, pos_ - start);
            ++pos_;
            return true;
        }
        if (c < 0x20 || c >= 0x80) {
            return false;
        }
        // Steps over the backslash here and the escaped character below, so the quote in a\"b does
        // not end the string.
        if (c == '\\') {
            if (pos_ + 1 >= body_.size() || unescaped(body_[pos_ + 1]) == 0) {
                return false;
            }
            escaped = true;
            ++pos_;
        }
        ++pos_;
    }
    return false;
}

// A whole number as the library writes one: no "+", no leading zero, no "-0", no fraction or
// exponent, and short enough to be read back as the same integer.
bool JsonBodyMasker::number() {
    const bool negative = take('-');
    const std::size_t start = pos_;
    while (pos_ < body_.size() && isDigit(body_[pos_])) {
        ++pos_;
    }
    const std::size_t digits = pos_ - start;
    // "0" and "-12" pass; "-", "-0" and "007" do not. Eighteen digits reach at most
    // 999999999999999999, which fits a signed 64-bit integer.
    if (digits == 0 || digits > kLongestNumber || (body_[start] == '0' && (digits > 1 || negative))) {
        return false;
    }
    // Refuses 1.5 and 1e3. Other text after the digits, as in 12x, is left to the caller, which
    // finds no comma, closing bracket or end there.
    return pos_ == body_.size() || (body_[pos_] != '.' && body_[pos_] != 'e' && body_[pos_] != 'E');
}

bool JsonBodyMasker::literal(std::string_view word) {
    if (body_.substr(pos_, word.size()) != word) {
        return false;
    }
    pos_ += word.size();
    return true;
}

void JsonBodyMasker::replace(std::size_t from, std::size_t to, std::string_view with) {
    // Calls must come in body order, with from at or after copied_. For "[1, 2]" the blank gives
    // replace(3, 4, {}): "[1," is copied, copied_ becomes 4, and mask() adds "2]" at the end.
    out_.append(body_.substr(copied_, from - copied_));
    out_.append(with);
    copied_ = to;
}

// As the library escapes text: a quote, a backslash and the control characters.
void JsonBodyMasker::writeEscaped(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    escaped_.clear();
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const char shortForm = c == '"'    ? '"'
                               : c == '\\' ? '\\'
                               : c == '\b' ? 'b'
                               : c == '\f' ? 'f'
                               : c == '\n' ? 'n'
                               : c == '\r' ? 'r'
                               : c == '\t' ? 't'
                                           : 0;
        if (shortForm != 0) {
            escaped_ += '\\';
            escaped_ += shortForm;
        } else if (byte < 0x20) {
            escaped_ += "\\u00";
            escaped_ += kHex[byte >> 4];
            escaped_ += kHex[byte & 15];
        } else {
            escaped_ += c;
        }
    }
}

} // namespace kits::http
