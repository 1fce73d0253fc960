/*
 * Keeps one set of device facts that code reads through getters and tests overwrite through
 * setters. The constructor is private, so callers start from current(), and a value set there
 * stays until it is set again or reset() replaces it.
 */
#pragma once

#include <string>

namespace platform {

enum class UIUserInterfaceIdiom { phone, pad };
enum class UIDeviceOrientation {
    unknown,
    portrait,
    portraitUpsideDown,
    landscapeLeft,
    landscapeRight,
    faceUp,
    faceDown
};

// The device the app runs on: a phone in portrait, unless a test says otherwise.
class UIDevice {
public:
    static UIDevice& current();

    UIUserInterfaceIdiom userInterfaceIdiom() const { return idiom_; }
    void setUserInterfaceIdiom(UIUserInterfaceIdiom idiom) { idiom_ = idiom; }
    const std::string& systemVersion() const { return systemVersion_; }
    void setSystemVersion(std::string version) { systemVersion_ = std::move(version); }
    const std::string& model() const { return model_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    UIDeviceOrientation orientation() const { return orientation_; }
    // Only stores the value and tells no one, so code that depends on the orientation has to read
    // it again.
    void setOrientation(UIDeviceOrientation orientation) { orientation_ = orientation; }

    void reset();

private:
    // The member initialisers run first, so whatever reset() assigns replaces them.
    UIDevice() { reset(); }

    UIUserInterfaceIdiom idiom_ = UIUserInterfaceIdiom::phone;
    std::string systemVersion_;
    // Has no setter, unlike the name and the system version.
    std::string model_;
    std::string name_;
    UIDeviceOrientation orientation_ = UIDeviceOrientation::portrait;
};

} // namespace platform
