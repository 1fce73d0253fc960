/*
 * Turns exception lines into a list kept in file order, then matches findings against it. Loading
 * reads the whole file and passes its text to the parser, which gives up at the first bad line, so
 * a caller gets either every entry or none. A lookup then returns the first entry that fits.
 */
#include "check/VisibilityExceptions.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

namespace orvo::sim {
namespace {

// A rule name absent from this list makes parsing fail for the whole text that uses it.
constexpr std::array<const char*, 9> rules = {"fit",   "ellipsis",  "contrast", "covered", "overlap",
                                              "reach", "indicator", "key",      "image"};

bool knownRule(const std::string& rule) {
    return rule == "*" || std::find(rules.begin(), rules.end(), rule) != rules.end();
}

} // namespace

std::optional<VisibilityExceptions> VisibilityExceptions::load(const std::filesystem::path& file,
                                                               std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read the exceptions file " + file.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto exceptions = parse(text.str(), error);
    // The parser's message starts with the line number, so the result reads like "FILE:12: unknown
    // rule ...".
    if (!exceptions)
        error = file.string() + ":" + error;
    return exceptions;
}

std::optional<VisibilityExceptions> VisibilityExceptions::parse(const std::string& text, std::string& error) {
    VisibilityExceptions exceptions;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::istringstream words(line);
        Entry entry;
        entry.line = number;
        // A blank line fails the extraction, so front() is reached only with a non-empty word.
        if (!(words >> entry.rule) || entry.rule.front() == '#')
            continue;
        words >> entry.screen >> entry.view;
        // The reason is the rest of the line, spaces included; "fit * #title" leaves it empty and
        // is rejected below.
        std::getline(words >> std::ws, entry.reason);
        if (!knownRule(entry.rule)) {
            error = std::to_string(number) + ": unknown rule \"" + entry.rule + "\"";
            return std::nullopt;
        }
        if (entry.reason.empty()) {
            error = std::to_string(number) + ": an exception needs RULE SCREEN VIEW and its reason";
            return std::nullopt;
        }
        exceptions.entries_.push_back(std::move(entry));
    }
    return exceptions;
}

const VisibilityExceptions::Entry* VisibilityExceptions::covering(const VisibilityFinding& finding) const {
    for (const Entry& entry : entries_) {
        if (entry.rule != "*" && entry.rule != finding.rule)
            continue;
        if (entry.screen != "*" && entry.screen != finding.screen)
            continue;
        // The pointer refers into entries_, so it must not outlive this object.
        if (entry.view == "*" ||
            std::find(finding.names.begin(), finding.names.end(), entry.view) != finding.names.end())
            return &entry;
    }
    return nullptr;
}

} // namespace orvo::sim
