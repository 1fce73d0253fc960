#include "HTMLTitle.hpp"

#include <gumbo.h>

#include <cctype>
#include <memory>
#include <vector>

namespace platform {
namespace {

struct GumboOutputDeleter {
    void operator()(GumboOutput* output) const { gumbo_destroy_output(&kGumboDefaultOptions, output); }
};

// The page's title element: the first HTML <title> in document order (an SVG's own title is not it), searched
// without recursion (a page may nest deeply).
const GumboNode* firstTitle(const GumboNode* root) {
    std::vector<const GumboNode*> pending{root};
    while (!pending.empty()) {
        const GumboNode* node = pending.back();
        pending.pop_back();
        if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE) {
            continue;
        }
        if (node->v.element.tag == GUMBO_TAG_TITLE && node->v.element.tag_namespace == GUMBO_NAMESPACE_HTML) {
            return node;
        }
        const GumboVector& children = node->v.element.children;
        for (unsigned int i = children.length; i > 0; --i) {
            pending.push_back(static_cast<const GumboNode*>(children.data[i - 1]));
        }
    }
    return nullptr;
}

std::string collapsed(std::string_view text) {
    std::string out;
    bool space = false;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            space = !out.empty();
        } else {
            if (space) {
                out += ' ';
            }
            out += c;
            space = false;
        }
    }
    return out;
}

} // namespace

std::string htmlTitle(std::string_view html) {
    // The parser decodes the title's character references and keeps its markup as text, as a
    // browser does with the title's raw text.
    std::unique_ptr<GumboOutput, GumboOutputDeleter> output(
        gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size()));
    if (!output) {
        return {};
    }
    const GumboNode* title = firstTitle(output->root);
    if (!title) {
        return {};
    }
    std::string text;
    const GumboVector& children = title->v.element.children;
    for (unsigned int i = 0; i < children.length; ++i) {
        const auto* child = static_cast<const GumboNode*>(children.data[i]);
        if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE) {
            text += child->v.text.text;
        }
    }
    return collapsed(text);
}

} // namespace platform
