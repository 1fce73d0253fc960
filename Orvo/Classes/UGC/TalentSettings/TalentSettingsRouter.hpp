#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentSettings/Model/TalentSettingsNavigationType.hpp"

#include <memory>
#include <string>

namespace orvo {

class TalentSettingsViewController;

// Navigation away from the short-video settings: each row's screen, pushed animated.
class TalentSettingsRouter : public ModuleRouter<TalentSettingsViewController> {
public:
    // The short-video web pages the settings open (asked for as the Android app does).
    static std::string shortVideoTncURL();
    static std::string shortVideoPrivacyPolicyURL();
    static std::string shortVideoFaqURL();

    // Builds the module: the screen (view not loaded), interactor, router and presenter, wired with
    // weak references back.
    static std::shared_ptr<TalentSettingsViewController> createModule();

    // Prints "<kind> Pressed", pushes the row's screen (none for the video archive; nothing without
    // the screen or its navigation controller), then sends the row's event.
    void navigate(TalentSettingsNavigationType kind);
};

} // namespace orvo
