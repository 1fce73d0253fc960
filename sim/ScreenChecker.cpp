#include "ScreenChecker.hpp"

#include "FrontScreen.hpp"

#include "platform/foundation/Bundle.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <boost/json/parse.hpp>

#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

namespace orvo::sim {
namespace {

// The keys of the main bundle's localised texts whose text is not the key itself.
std::set<std::string> localizationKeys() {
    std::set<std::string> keys;
    auto path = platform::Bundle::main().resourcePath("Localizable.strings.json");
    if (!path)
        return keys;
    std::ifstream in(*path);
    std::stringstream text;
    text << in.rdbuf();
    boost::system::error_code error;
    boost::json::value table = boost::json::parse(text.str(), error);
    if (error || !table.is_object())
        return keys;
    for (const auto& [key, value] : table.as_object())
        if (!value.is_string() || value.as_string() != key)
            keys.insert(std::string(key));
    return keys;
}

} // namespace

std::optional<ScreenChecker> ScreenChecker::make(bool strict, std::string& error) {
    auto exceptions = VisibilityExceptions::load(ORVO_VISIBILITY_EXCEPTIONS, error);
    if (!exceptions)
        return std::nullopt;
    ScreenChecker checker(strict, std::move(*exceptions));
    checker.check_.setLocalizationKeys(localizationKeys());
    return checker;
}

namespace {

// The finding, and the names an exception line may give its view.
std::string line(const VisibilityFinding& finding) {
    std::string text = "visibility: " + finding.describe() + " [";
    for (std::size_t i = 0; i < finding.names.size(); ++i)
        text += (i ? " " : "") + finding.names[i];
    return text + "]";
}

} // namespace

CommandResult ScreenChecker::check(CommandResult answer, std::shared_ptr<const platform::ImageBitmap> shown) {
    std::string failures;
    for (VisibilityFinding& finding : check_.run(std::move(shown))) {
        // A name the catalogue lacks was asked for by the screen in front, or one just before it.
        if (finding.screen == "-" && finding.rule == "image")
            if (const platform::UIViewController* front = frontController())
                finding.screen = front->typeName();
        if (exceptions_.covering(finding))
            continue;
        if (strict_)
            failures += (failures.empty() ? "" : "\n") + line(finding);
        else
            std::cerr << line(finding) << '\n';
    }
    if (!failures.empty() && !answer.failed())
        answer.error = failures;
    return answer;
}

} // namespace orvo::sim
