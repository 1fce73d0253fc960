/*
 * Gathers the class names of controllers on screen after each script line into a sorted set, which
 * write() puts out one a line.
 */
#include "ScreensReached.hpp"

#include "FrontScreen.hpp"

#include "platform/uikit/TypeName.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <fstream>

namespace orvo::sim {

namespace {

// The commands that show a screen by calling into the app instead of as a person would.
bool opensDirectly(const std::string& line) {
    const auto begin = line.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return false;
    // With no blank after the name, find_first_of gives npos and substr stops at the end of the
    // line.
    const std::string name = line.substr(begin, line.find_first_of(" \t", begin) - begin);
    return name == "explore-tab" || name == "channel-schedule";
}

} // namespace

void ScreensReached::record(const std::string& line) {
    // The flag latches before the screens are read, so the opening line itself adds nothing.
    direct_ = direct_ || opensDirectly(line);
    if (direct_)
        return;
    for (platform::UIViewController* vc : controllersOnScreen())
        classes_.insert(platform::plainTypeName(typeid(*vc)));
}

std::string ScreensReached::write(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::trunc);
    for (const std::string& name : classes_)
        out << name << '\n';
    return out ? std::string() : "cannot write " + file.string();
}

} // namespace orvo::sim
