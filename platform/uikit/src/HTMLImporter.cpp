/*
 * Converts an HTML document into an attributed string of its visible text. The input is first
 * checked for valid UTF-8 and a bounded number of tags, then parsed by Gumbo into a tree. Importer
 * walks that tree in document order and reports texts, breaks and tag names to TextBuilder.
 * TextBuilder holds the style and whitespace state and appends to the result, so each element it
 * opens must be closed in matching order.
 */
#include "platform/uikit/HTMLImporter.hpp"

#include <gumbo.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <vector>

namespace platform {

namespace {

// Size of text outside headings, which heading scales multiply: an h1 comes out at 24.
constexpr double defaultFontSize = 12;

// U8_NEXT moves the index past one sequence and gives a negative value for an ill-formed one.
// Empty input passes.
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

// The no-break space is not among these, so it is written as a character and does not collapse.
bool isHTMLSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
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

// Returns 0 for anything but h1 to h6, which callers use as the test for a heading; "hr" fails on
// its second character.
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

// Writes the document's text with the whitespace and line-break rules of a browser's rendering.
class TextBuilder {
public:
    // Outside preformatted text a run of whitespace becomes one pending space, written only when a
    // visible character follows: "a \n b" gives "a b". The bytes of a multi-byte character match
    // no space and go out one after the other in the same style.
    void text(std::string_view characters) {
        for (char c : characters) {
            if (preformatted_ > 0) {
                put(std::string_view(&c, 1));
                // After a newline the line counts as empty, so a closing pre tag adds no second
                // break.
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
    // Breaks unconditionally, so two br elements in a row leave an empty line.
    void lineBreak() {
        put("\n");
        startLine();
    }
    // Breaks only a line that has something on it. Nested blocks therefore share one break:
    // "<div><p>a</p></div>" gives "a" and a single newline.
    void endBlock() {
        if (lineHasContent_) {
            lineBreak();
        }
        startLine();
    }
    void bullet() {
        putCharacter("\u2022 ");
        // Whitespace between the li tag and its text would otherwise add a second space after the
        // bullet.
        skipSpace_ = true;
    }
    // The first cell gets no tab, since its row has just started a line. A pending space before
    // the tab is dropped, and so is whitespace after it.
    void cellSeparator() {
        if (lineHasContent_) {
            put("\t");
            pendingSpace_ = false;
            skipSpace_ = true;
        }
    }

    // Bold and preformatted are counters because such elements nest: in an h1 holding a b, leaving
    // the b keeps the text bold.
    void open(std::string_view name) {
        if (isBoldElement(name)) {
            ++bold_;
        }
        if (double scale = headingScale(name); scale > 0) {
            scales_.push_back(scale);
        }
        if (name == "pre") {
            ++preformatted_;
        }
    }
    void close(std::string_view name) {
        if (isBoldElement(name) && bold_ > 0) {
            --bold_;
        }
        if (headingScale(name) > 0 && !scales_.empty()) {
            scales_.pop_back();
        }
        if (name == "pre" && preformatted_ > 0) {
            --preformatted_;
        }
    }

    // Moves the text out, so a builder serves one document.
    NSAttributedString finish() { return std::move(result_); }

private:
    void startLine() {
        lineHasContent_ = false;
        pendingSpace_ = false;
        skipSpace_ = true;
    }
    // Writes the pending space first, in the style it was met in, so the space before a bold word
    // stays regular.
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
        // Only the innermost heading's scale applies; nested scales are not multiplied.
        const double size = defaultFontSize * (scales_.empty() ? 1.0 : scales_.back());
        const auto weight = bold_ > 0 ? UIFont::Weight::bold : UIFont::Weight::regular;
        return {UIFont::systemFont(size, weight), {}, {}};
    }

    NSAttributedString result_;
    int bold_ = 0;
    int preformatted_ = 0;
    std::vector<double> scales_;
    bool lineHasContent_ = false;
    // Whitespace was met but not yet written; starting a new line forgets it, which trims line
    // ends.
    bool pendingSpace_ = false;
    TextAttributes spaceAttributes_; // the style where the pending space was written
    // True at the start of a line, so that leading whitespace is dropped.
    bool skipSpace_ = true;
};

// The tree builder's time grows with the number of tags times the depth of nesting: a bound on
// the tags keeps a deeply nested document from holding the main loop for seconds.
constexpr std::size_t maxStartTags = 20000;

// Counts each "<" followed by a letter, also within comments and scripts, so it needs no parsing
// and may count more than the real tags. End tags are not counted.
std::size_t startTagCount(std::string_view html) {
    std::size_t count = 0;
    for (std::size_t index = html.find('<'); index != std::string_view::npos;
         index = html.find('<', index + 1)) {
        if (index + 1 < html.size() && std::isalpha(static_cast<unsigned char>(html[index + 1]))) {
            ++count;
        }
    }
    return count;
}

// The parse options differ from the defaults only in the error limit, so the default options still
// name the right deallocator.
struct GumboOutputDeleter {
    void operator()(GumboOutput* output) const { gumbo_destroy_output(&kGumboDefaultOptions, output); }
};

// An element Gumbo does not know gets an empty name, which matches no list: its text is shown
// inline with no style of its own.
std::string_view tagName(const GumboElement& element) {
    return element.tag == GUMBO_TAG_UNKNOWN ? std::string_view() : gumbo_normalized_tagname(element.tag);
}

// The parser leaves this piece empty when it closed the element without an end tag in the source.
bool endsExplicitly(const GumboElement& element) {
    return element.original_end_tag.length > 0;
}

bool isBlock(std::string_view name) {
    return isOneOf(name, blockElements) || name == "tr";
}

// Walks the document tree the HTML5 parser built and writes what a browser shows of it. The walk
// keeps its own stack, so a deeply nested document needs no deep call stack.
class Importer {
public:
    // Visits children in order. Only nodes whose enter() returned true go on the stack, so leave()
    // runs once for each of them, after their children.
    NSAttributedString run(const GumboNode& root) {
        struct Step {
            const GumboNode* node;
            unsigned int next = 0; // the next child to visit
        };
        std::vector<Step> stack;
        if (enter(root)) {
            stack.push_back({&root});
        }
        while (!stack.empty()) {
            Step& step = stack.back();
            const GumboVector& children = childrenOf(*step.node);
            if (step.next < children.length) {
                const auto* child = static_cast<const GumboNode*>(children.data[step.next++]);
                // The push may move the stack's storage and leave `step` dangling, so the child
                // index is advanced before it and the loop starts over after it.
                if (enter(*child)) {
                    stack.push_back({child});
                }
                continue;
            }
            leave(*step.node);
            stack.pop_back();
        }
        return out_.finish();
    }

private:
    // Valid for documents and elements only, the two kinds enter() lets onto the stack; other
    // kinds use another member of the union.
    static const GumboVector& childrenOf(const GumboNode& node) {
        return node.type == GUMBO_NODE_DOCUMENT ? node.v.document.children : node.v.element.children;
    }

    // Writes what the node starts with; true when its children are to be visited.
    bool enter(const GumboNode& node) {
        switch (node.type) {
        case GUMBO_NODE_DOCUMENT:
            return true;
        case GUMBO_NODE_ELEMENT:
            return startTag(node.v.element);
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_CDATA:
        case GUMBO_NODE_WHITESPACE:
            out_.text(node.v.text.text);
            return false;
        case GUMBO_NODE_COMMENT:
        case GUMBO_NODE_TEMPLATE:
            return false;
        }
        return false;
    }

    void leave(const GumboNode& node) {
        if (node.type == GUMBO_NODE_ELEMENT) {
            endTag(node.v.element);
        }
    }

    bool startTag(const GumboElement& element) {
        // Returning false skips the whole subtree and its endTag(), so open() must not have been
        // called yet.
        if (element.tag == GUMBO_TAG_HEAD || isOneOf(tagName(element), hiddenRawTextElements)) {
            return false;
        }
        const std::string_view name = tagName(element);
        if (name == "br") {
            out_.lineBreak();
        } else if (name == "td" || name == "th") {
            out_.cellSeparator();
        } else if (isBlock(name)) {
            out_.endBlock();
        }
        // Comes after endBlock(), so that the bullet starts the item's own line.
        if (name == "li") {
            out_.bullet();
        }
        // Comes after the break, so that a line break ending the previous content does not take
        // the new element's style.
        out_.open(name);
        return true;
    }

    void endTag(const GumboElement& element) {
        const std::string_view name = tagName(element);
        // A block's closing line break takes the block's own style. A block the parser closed on
        // its own (an unclosed paragraph at the end) adds none: the next block starts a line.
        if (isBlock(name) && endsExplicitly(element)) {
            out_.endBlock();
        }
        out_.close(name);
    }

    TextBuilder out_;
};

} // namespace

HTMLImporter::Result HTMLImporter::import(std::string_view utf8Bytes) {
    if (!isUTF8(utf8Bytes) || startTagCount(utf8Bytes) > maxStartTags) {
        return {std::nullopt, "The data couldn\u2019t be read because it isn\u2019t in the correct format."};
    }
    // Parse errors are not kept: each would copy the stack of open elements, quadratic in a
    // deeply nested document.
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    const std::unique_ptr<GumboOutput, GumboOutputDeleter> document(
        gumbo_parse_with_options(&options, utf8Bytes.data(), utf8Bytes.size()));
    if (!document) {
        return {std::nullopt, "The data couldn\u2019t be read because it isn\u2019t in the correct format."};
    }
    // The builder copies characters into the result, which therefore outlives the parsed tree
    // freed on return.
    return {Importer().run(*document->document), {}};
}

} // namespace platform
