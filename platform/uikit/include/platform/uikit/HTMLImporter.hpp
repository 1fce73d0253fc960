#pragma once

#include "platform/uikit/NSAttributedString.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Reads an HTML document into styled text, as the phone's attributed-text importer does for
// short service texts (descriptions, terms, quiz questions). The document is parsed by the HTML5
// rules (gumbo: a browser's tree, every named character reference); no browser lays it out:
// - the text content of the body, with character references decoded (named, decimal, hex);
// - white space collapsed as a browser does, kept as written inside <pre>;
// - <br> a line break; paragraphs, headings, list items, table rows and the other block elements
//   each end with a line break; list items start with a bullet;
// - <b>, <strong>, <th> and headings in bold; headings larger (2, 1.5, 1.17, 1, 0.83, 0.67 times);
// - the contents of <head>, <script>, <style>, <template>, comments and declarations left out.
// Runs use the system font of size 12 (the importer's default size) in their weight.
class HTMLImporter {
public:
    struct Result {
        std::optional<NSAttributedString> text; // absent when the import failed
        std::string errorDescription;           // why, when it failed
    };

    // Fails when the bytes are not UTF-8, the encoding the document is read with, or hold more than
    // 20,000 tags (the parser's time grows with tags times nesting depth).
    static Result import(std::string_view utf8Bytes);
};

} // namespace platform
