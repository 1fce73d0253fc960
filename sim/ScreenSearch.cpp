/*
 * Collects the key window's root controller and the chain presented over it from bottom to top,
 * the order findVisibleView walks backwards, and splits a command's argument into a first word and
 * a rest.
 */
#include "ScreenSearch.hpp"

#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIWindow.hpp"

namespace orvo::sim {

std::vector<std::shared_ptr<platform::UIViewController>> visibleControllers() {
    std::vector<std::shared_ptr<platform::UIViewController>> controllers;
    auto* window = platform::UIApplication::shared().keyWindow();
    auto controller = window ? window->rootViewController() : nullptr;
    while (controller) {
        controllers.push_back(controller);
        controller = controller->presentedViewController();
    }
    return controllers;
}

// Only spaces separate words: "  tap  a b " gives "tap" and "a b ", its trailing blank kept.
std::pair<std::string, std::string> splitFirstWord(const std::string& argument) {
    auto begin = argument.find_first_not_of(' ');
    if (begin == std::string::npos) {
        return {};
    }
    auto blank = argument.find(' ', begin);
    if (blank == std::string::npos) {
        return {argument.substr(begin), ""};
    }
    auto rest = argument.find_first_not_of(' ', blank);
    return {argument.substr(begin, blank - begin), rest == std::string::npos ? "" : argument.substr(rest)};
}

} // namespace orvo::sim
