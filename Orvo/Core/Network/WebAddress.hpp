#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orvo {

// The parts of a navigation's address that the web pages' policies compare. Addresses without
// "//" ("mailto:…", "js-bridge:…") have a scheme and nothing else.
struct WebAddress {
    std::string absoluteString;
    std::string scheme; // lower case; "" when the text has none
    std::string host;   // lower case; "" when none
    std::string query;  // as written; "" when none
    std::vector<std::string> pathComponents;
    bool formsURL = false; // an absolute address with "//"

    static WebAddress parse(const std::string& text);
    // parse(), after a diagnostic line of the navigation (`page` names the web page) with every
    // secret of the address masked.
    static WebAddress logged(const std::string& text, const char* page, int navigationType);

    // The value of the last query item named "text" ("" when none has that name); nothing when the
    // address has no query items at all.
    std::optional<std::string> shareText() const;
    // shareText() for a chat or social app's share link (isShareScheme), else nothing.
    std::optional<std::string> shareLinkText() const;
};

// True for the chat and social apps' share schemes: "whatsapp", "facebook", "twitter", "line".
bool isShareScheme(const std::string& scheme);

} // namespace orvo
