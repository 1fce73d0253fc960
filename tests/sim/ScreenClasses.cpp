/*
 * Works out which of the app's screens the walks have shown, from the text of the app's headers
 * and the walks' records alone. screenCoverage takes from appControllerClasses a map of controller
 * classes to their direct subclasses, merges the records into one set of shown names, checks the
 * not-walked list against the map and then sorts the screens. Classes are matched by bare name, so
 * namespaces play no part.
 */
#include "ScreenClasses.hpp"

#include "TestPaths.hpp"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace orvo::test {
namespace {

namespace fs = std::filesystem;

// The interface kit's controllers the app's screens derive from.
const std::set<std::string> kitControllers = {
    "UIViewController",   "UITableViewController", "UICollectionViewController", "UINavigationController",
    "UITabBarController", "UIPageViewController",  "UIAlertController",          "UIImagePickerController"};

// "public platform::UIViewController" -> "UIViewController"
std::string baseName(std::string base) {
    static const std::regex access(R"(^\s*((public|protected|private|virtual)\s+)*)");
    base = std::regex_replace(base, access, "");
    // Template arguments go before the namespace, or the last "::" could lie inside them:
    // "kit::List<kit::Item>" becomes "kit::List", then "List".
    if (auto angle = base.find('<'); angle != std::string::npos)
        base = base.substr(0, angle);
    if (auto colons = base.rfind("::"); colons != std::string::npos)
        base = base.substr(colons + 2);
    // For a blank text find_last_not_of gives npos, and npos + 1 is 0, so the whole text is
    // erased.
    base.erase(base.find_last_not_of(" \t\r\n") + 1);
    return base;
}

// A file that can't be opened reads as an empty text.
std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

fs::path screensReachedFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* folder = std::getenv("ORVO_SIM_SCREENS"); folder && *folder)
        return folder;
    return fs::path(ORVO_BINARY_DIR) / "sim-screens";
}

std::map<std::string, std::set<std::string>> appControllerClasses(const fs::path& appSource) {
    // Needs both a colon and an opening brace, so forward declarations and classes without a base
    // don't match. An `enum class X : int {` does, but "int" never makes it a controller.
    static const std::regex declaration(R"(class\s+(\w+)(?:\s+final)?\s*:\s*([^{;]+)\{)");
    std::map<std::string, std::vector<std::string>> bases;
    for (const auto& entry : fs::recursive_directory_iterator(appSource)) {
        if (entry.path().extension() != ".hpp")
            continue;
        const std::string text = readFile(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it) {
            std::vector<std::string>& list = bases[(*it)[1].str()];
            std::istringstream parts((*it)[2].str());
            for (std::string part; std::getline(parts, part, ',');)
                list.push_back(baseName(part));
        }
    }
    std::map<std::string, std::set<std::string>> controllers;
    // The map runs in name order, so a base may come after its subclass. With AScreen on ZBase on
    // UIViewController, the first pass adds ZBase, the second AScreen, and the third adds nothing
    // and ends the loop.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [name, list] : bases) {
            if (controllers.count(name))
                continue;
            for (const std::string& base : list)
                if (kitControllers.count(base) || controllers.count(base)) {
                    controllers[name];
                    grew = true;
                    break;
                }
        }
    }
    // Runs once the set of controllers is complete; kit classes and plain bases have no entry
    // there and are skipped.
    for (const auto& [name, list] : bases)
        if (controllers.count(name))
            for (const std::string& base : list)
                if (controllers.count(base))
                    controllers[base].insert(name);
    return controllers;
}

ScreenCoverage screenCoverage(const fs::path& appSource, const std::vector<std::string>& reachedFiles,
                              const std::string& notWalkedList) {
    const auto classes = appControllerClasses(appSource);
    ScreenCoverage coverage;
    std::set<std::string> shown;
    for (const std::string& file : reachedFiles) {
        std::istringstream lines(file);
        for (std::string line; std::getline(lines, line);)
            shown.insert(line);
    }
    // A std::function, so that the lambda can call itself. at() finds each subclass, since only
    // names that are keys themselves were inserted.
    std::function<bool(const std::string&)> reached = [&](const std::string& name) {
        if (shown.count(name))
            return true;
        for (const std::string& sub : classes.at(name))
            if (reached(sub))
                return true;
        return false;
    };
    std::istringstream lines(notWalkedList);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Comments and blank lines count too, so the number in a problem is the line's number in
        // the list.
        ++number;
        std::istringstream words(line);
        std::string name, reason;
        if (!(words >> name) || name.front() == '#')
            continue;
        // With nothing after the name the read fails and leaves `reason` empty.
        std::getline(words >> std::ws, reason);
        if (!classes.count(name))
            coverage.listProblems += std::to_string(number) + ": " + name + " is no screen of the app\n";
        else if (reason.empty())
            coverage.listProblems +=
                std::to_string(number) + ": " + name + " needs the command that shows it\n";
        else
            coverage.notWalked[name] = reason;
    }
    // A line with a problem never got into notWalked, so its screen still counts as unreached
    // unless a walk shows it.
    for (const auto& [name, subclasses] : classes) {
        coverage.screens.insert(name);
        if (reached(name)) {
            coverage.reached.insert(name);
            if (coverage.notWalked.count(name))
                coverage.listedButReached.insert(name);
        } else if (!coverage.notWalked.count(name)) {
            coverage.unreached.insert(name);
        }
    }
    return coverage;
}

std::string ScreenCoverage::summary() const {
    // The subtraction can't go below zero: screenCoverage puts a name in listedButReached only
    // when notWalked has it.
    std::string text =
        "screens reached by the walks: " + std::to_string(reached.size()) + " / " +
        std::to_string(screens.size()) + " (" + std::to_string(notWalked.size() - listedButReached.size()) +
        " listed as shown otherwise or pending, " + std::to_string(unreached.size()) + " unreached)\n";
    for (const std::string& name : listedButReached)
        text += "  listed as not walked, but a walk reaches it now: " + name + "\n";
    for (const std::string& name : unreached)
        text += "  unreached: " + name + "\n";
    return text;
}

} // namespace orvo::test
