#include "platform/uikit/HTMLImporter.hpp"

#include "HTMLEntities.hpp"

#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace platform {

namespace {

constexpr double defaultFontSize = 12;

bool isUTF8(std::string_view bytes) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    const auto length = static_cast<int32_t>(bytes.size());
    for (int32_t index = 0; index < length;) {
        UChar32 c = 0;
        U8_NEXT(data, index, length, c);
        if (c < 0) {
            return false;
        }
    }
    return true;
}

bool isHTMLSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::string lowered(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

template <std::size_t N> bool isOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

constexpr std::array<std::string_view, 33> blockElements{
    "address", "article", "aside", "blockquote", "caption",    "center", "dd",     "details", "dialog",
    "div",     "dl",      "dt",    "fieldset",   "figcaption", "figure", "footer", "form",    "h1",
    "h2",      "h3",      "h4",    "h5",         "h6",         "header", "hr",     "li",      "main",
    "nav",     "ol",      "p",     "pre",        "section",    "table"};
// Elements whose whole content is text that is never shown.
constexpr std::array<std::string_view, 5> hiddenRawTextElements{"script", "style", "template", "title",
                                                                "noscript"};

double headingScale(std::string_view name) {
    constexpr std::array<double, 6> scales{2.0, 1.5, 1.17, 1.0, 0.83, 0.67};
    if (name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6') {
        return scales[static_cast<std::size_t>(name[1] - '1')];
    }
    return 0;
}

bool isBoldElement(std::string_view name) {
    return name == "b" || name == "strong" || name == "th" || headingScale(name) > 0;
}

struct Tag {
    std::string name; // lower case
    bool closing = false;
    bool selfClosing = false;
};

// Writes the document's text with the whitespace and line-break rules of a browser's rendering.
class TextBuilder {
public:
    void text(std::string_view characters) {
        for (char c : characters) {
            if (preformatted_ > 0) {
                put(std::string_view(&c, 1));
                lineHasContent_ = c != '\n';
            } else if (isHTMLSpace(c)) {
                if (!skipSpace_ && !pendingSpace_) {
                    pendingSpace_ = true;
                    spaceAttributes_ = attributes();
                }
            } else {
                putCharacter(std::string_view(&c, 1));
            }
        }
    }
    // Decoded character references are content even when they are spaces (&nbsp; is U+00A0).
    void reference(std::string_view decoded) { putCharacter(decoded); }

    void lineBreak() {
        put("\n");
        startLine();
    }
    void endBlock() {
        if (lineHasContent_) {
            lineBreak();
        }
        startLine();
    }
    void bullet() {
        putCharacter("\u2022 ");
        skipSpace_ = true;
    }
    void cellSeparator() {
        if (lineHasContent_) {
            put("\t");
            pendingSpace_ = false;
            skipSpace_ = true;
        }
    }

    void open(const Tag& tag) {
        if (isBoldElement(tag.name)) {
            ++bold_;
        }
        if (double scale = headingScale(tag.name); scale > 0) {
            scales_.push_back(scale);
        }
        if (tag.name == "pre") {
            ++preformatted_;
        }
    }
    void close(const Tag& tag) {
        if (isBoldElement(tag.name) && bold_ > 0) {
            --bold_;
        }
        if (headingScale(tag.name) > 0 && !scales_.empty()) {
            scales_.pop_back();
        }
        if (tag.name == "pre" && preformatted_ > 0) {
            --preformatted_;
        }
    }

    NSAttributedString finish() { return std::move(result_); }

private:
    void startLine() {
        lineHasContent_ = false;
        pendingSpace_ = false;
        skipSpace_ = true;
    }
    void putCharacter(std::string_view characters) {
        if (pendingSpace_) {
            result_.append(NSAttributedString(" ", spaceAttributes_));
        }
        put(characters);
        pendingSpace_ = false;
        skipSpace_ = false;
        lineHasContent_ = true;
    }
    void put(std::string_view characters) {
        result_.append(NSAttributedString(std::string(characters), attributes()));
    }
    TextAttributes attributes() const {
        const double size = defaultFontSize * (scales_.empty() ? 1.0 : scales_.back());
        const auto weight = bold_ > 0 ? UIFont::Weight::bold : UIFont::Weight::regular;
        return {UIFont::systemFont(size, weight), {}, {}};
    }

    NSAttributedString result_;
    int bold_ = 0;
    int preformatted_ = 0;
    std::vector<double> scales_;
    bool lineHasContent_ = false;
    bool pendingSpace_ = false;
    TextAttributes spaceAttributes_; // the style where the pending space was written
    bool skipSpace_ = true;
};

// Reads the tag at `position` (at a "<"). Returns where the tag ends (past its ">"), or npos when
// the "<" starts no tag and is plain text.
std::size_t readTag(std::string_view html, std::size_t position, Tag& tag) {
    std::size_t index = position + 1;
    tag.closing = index < html.size() && html[index] == '/';
    if (tag.closing) {
        ++index;
    }
    if (index >= html.size() || !std::isalpha(static_cast<unsigned char>(html[index]))) {
        return std::string_view::npos;
    }
    const std::size_t nameStart = index;
    while (index < html.size() && !isHTMLSpace(html[index]) && html[index] != '/' && html[index] != '>') {
        ++index;
    }
    tag.name = lowered(html.substr(nameStart, index - nameStart));
    // Attributes: skip to the ">" outside quotes.
    char quote = 0;
    for (; index < html.size(); ++index) {
        const char c = html[index];
        if (quote != 0) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            tag.selfClosing = index > 0 && html[index - 1] == '/';
            return index + 1;
        }
    }
    return html.size();
}

// Skips a comment, declaration or processing instruction at `position`; npos when there is none.
std::size_t skipMarkup(std::string_view html, std::size_t position) {
    const std::string_view rest = html.substr(position);
    if (rest.starts_with("<!--")) {
        const std::size_t end = html.find("-->", position + 4);
        return end == std::string_view::npos ? html.size() : end + 3;
    }
    if (rest.starts_with("<!") || rest.starts_with("<?")) {
        const std::size_t end = html.find('>', position);
        return end == std::string_view::npos ? html.size() : end + 1;
    }
    return std::string_view::npos;
}

// Past the end tag of the raw-text element `name` whose content starts at `position`.
std::size_t skipRawText(std::string_view html, std::size_t position, const std::string& name) {
    const std::string endTag = "</" + name;
    for (std::size_t index = html.find("</", position); index != std::string_view::npos;
         index = html.find("</", index + 2)) {
        if (lowered(html.substr(index, endTag.size())) == endTag) {
            const std::size_t close = html.find('>', index);
            return close == std::string_view::npos ? html.size() : close + 1;
        }
    }
    return html.size();
}

class Importer {
public:
    explicit Importer(std::string_view html) : html_(html) {}

    NSAttributedString run() {
        std::size_t position = 0;
        while (position < html_.size()) {
            const char c = html_[position];
            if (c == '<') {
                position = markup(position);
            } else if (c == '&') {
                position = reference(position);
            } else {
                const std::size_t end = std::min(html_.find_first_of("<&", position), html_.size());
                if (!inHead_) {
                    out_.text(html_.substr(position, end - position));
                }
                position = end;
            }
        }
        return out_.finish();
    }

private:
    std::size_t markup(std::size_t position) {
        if (std::size_t end = skipMarkup(html_, position); end != std::string_view::npos) {
            return end;
        }
        Tag tag;
        const std::size_t end = readTag(html_, position, tag);
        if (end == std::string_view::npos) {
            if (!inHead_) {
                out_.text("<");
            }
            return position + 1;
        }
        if (tag.closing) {
            endTag(tag);
            return end;
        }
        startTag(tag);
        if (isOneOf(tag.name, hiddenRawTextElements) && !tag.selfClosing) {
            return skipRawText(html_, end, tag.name);
        }
        return end;
    }

    std::size_t reference(std::size_t position) {
        std::string decoded;
        const std::size_t length = html::decodeCharacterReference(html_.substr(position), decoded);
        if (length == 0) {
            if (!inHead_) {
                out_.text("&");
            }
            return position + 1;
        }
        if (!inHead_) {
            out_.reference(decoded);
        }
        return position + length;
    }

    void startTag(const Tag& tag) {
        if (tag.name == "head") {
            inHead_ = true;
            return;
        }
        if (tag.name == "body") {
            inHead_ = false;
        }
        if (inHead_) {
            return;
        }
        if (tag.name == "br") {
            out_.lineBreak();
        } else if (tag.name == "td" || tag.name == "th") {
            out_.cellSeparator();
        } else if (isOneOf(tag.name, blockElements) || tag.name == "tr") {
            out_.endBlock();
        }
        if (tag.name == "li") {
            out_.bullet();
        }
        if (!tag.selfClosing) {
            out_.open(tag);
        }
    }

    void endTag(const Tag& tag) {
        if (tag.name == "head") {
            inHead_ = false;
            return;
        }
        if (inHead_) {
            return;
        }
        // The block's closing line break takes the block's own style.
        if (isOneOf(tag.name, blockElements) || tag.name == "tr") {
            out_.endBlock();
        }
        out_.close(tag);
    }

    std::string_view html_;
    TextBuilder out_;
    bool inHead_ = false;
};

} // namespace

HTMLImporter::Result HTMLImporter::import(std::string_view utf8Bytes) {
    if (!isUTF8(utf8Bytes)) {
        return {std::nullopt, "The data couldn\u2019t be read because it isn\u2019t in the correct format."};
    }
    return {Importer(utf8Bytes).run(), {}};
}

} // namespace platform
