#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace orvo::test {

// Where the walks write the controller classes they reached (<build>/sim-screens unless
// ORVO_SIM_SCREENS names another folder).
std::filesystem::path screensReachedFolder();

// The app's view controller classes: every class its headers declare that derives, directly or
// through others of them, from one of the interface kit's controllers; each with its subclasses.
std::map<std::string, std::set<std::string>> appControllerClasses(const std::filesystem::path& appSource);

struct ScreenCoverage {
    std::set<std::string> screens;
    // Reached by a walk (a class counts when it or one of its subclasses was shown).
    std::set<std::string> reached;
    // Listed as shown otherwise (by design, or pending a walk), with what the list says.
    std::map<std::string, std::string> notWalked;
    std::set<std::string> unreached;
    // Listed as not walked, yet a walk reaches them now: the line can go.
    std::set<std::string> listedButReached;
    // Lines of the list that name no screen of the app or give no reason.
    std::string listProblems;

    // "screens reached by the walks: 61 / 107 (46 listed as not walked)" and the details.
    std::string summary() const;
};

// `reachedFiles`: the walks' records (one class a line); `notWalkedList`: lines "Class  reason".
ScreenCoverage screenCoverage(const std::filesystem::path& appSource,
                              const std::vector<std::string>& reachedFiles, const std::string& notWalkedList);

} // namespace orvo::test
