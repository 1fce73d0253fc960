/*
 * Checks the file name before anything is settled or painted, then renders the screen once and
 * writes the picture. The checker, when there is one, gets the pixels of that same paint, and only
 * after the file is written.
 */
#include "ScreenChecker.hpp"
#include "Settle.hpp"
#include "commands/Commands.hpp"

#include "platform/uikit/ViewRenderer.hpp"

#include <algorithm>
#include <cctype>

namespace orvo::sim {

// A relative path lands in the context's screenshot folder (made when missing).
CommandResult screenshotCommand(CommandContext& context, const std::string& argument) {
    std::filesystem::path path = unquote(argument);
    if (path.empty())
        return CommandResult::failure("usage: screenshot FILE.png");
    std::string extension = path.extension().string();
    // Lower case lets FILE.PNG pass; the unsigned char matters because tolower is undefined for
    // negative values.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension != ".png")
        return CommandResult::failure("a screenshot is a PNG picture: name it FILE.png (not " +
                                      path.string() + ")");
    // With the folder "out", "a/b.png" becomes "out/a/b.png" and "out/a" is made; an absolute
    // path, or an empty folder setting, leaves the path as given.
    if (path.is_relative() && !context.screenshotFolder.empty()) {
        path = context.screenshotFolder / path;
        std::error_code ignored;
        std::filesystem::create_directories(path.parent_path(), ignored);
    }
    settleScreen();
    // One paint for the picture and the check.
    platform::ViewRenderer renderer;
    platform::RenderResult shown = renderer.renderScreen(
        context.checker ? platform::RenderOutput::pngAndPixels : platform::RenderOutput::png);
    std::string error = renderer.writePng(shown, path.string());
    if (!error.empty())
        return CommandResult::failure("screenshot failed: " + error);
    CommandResult saved = CommandResult::ok("saved " + path.string());
    return context.checker ? context.checker->check(std::move(saved), std::move(shown.pixels)) : saved;
}

} // namespace orvo::sim
