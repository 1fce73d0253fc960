#include "platform/uikit/VectorAnimationView.hpp"

#include <fstream>
#include <regex>
#include <sstream>

namespace platform {

namespace {

// The number under a top-level `key` of the animation's JSON ("fr": 30), read without a JSON
// library: the first occurrence of the quoted key followed by a colon and a number.
std::optional<double> numberField(const std::string& text, const std::string& key) {
    const std::regex pattern("\"" + key + "\"\\s*:\\s*(-?[0-9]+(\\.[0-9]+)?)");
    std::smatch match;
    if (!std::regex_search(text, match, pattern)) {
        return std::nullopt;
    }
    return std::stod(match[1].str());
}

// The seconds of the animation in `text`: its out point less its in point over its frame rate.
std::optional<double> animationDuration(const std::string& text) {
    const auto rate = numberField(text, "fr");
    const auto in = numberField(text, "ip");
    const auto out = numberField(text, "op");
    if (!rate || !in || !out || *rate <= 0 || *out < *in) {
        return std::nullopt;
    }
    return (*out - *in) / *rate;
}

} // namespace

VectorAnimationView::VectorAnimationView(std::string name, const std::optional<std::filesystem::path>& file)
    : name_(std::move(name)) {
    if (file) {
        std::ifstream stream(*file, std::ios::binary);
        std::stringstream text;
        text << stream.rdbuf();
        duration_ = animationDuration(text.str());
    }
}

void VectorAnimationView::play() {
    playing_ = animationLoaded();
}

} // namespace platform
