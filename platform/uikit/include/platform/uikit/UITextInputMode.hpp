#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

// A keyboard the person has turned on, by its primary language ("en-US", "emoji").
class UITextInputMode {
public:
    explicit UITextInputMode(std::string primaryLanguage) : primaryLanguage_(std::move(primaryLanguage)) {}
    const std::string& primaryLanguage() const { return primaryLanguage_; }

    // The active keyboards in the system's order; one English keyboard unless a test sets others.
    static const std::vector<std::shared_ptr<const UITextInputMode>>& activeInputModes();
    static void setActiveInputModes(std::vector<std::string> primaryLanguages);

private:
    std::string primaryLanguage_;
};

using UITextInputModePtr = std::shared_ptr<const UITextInputMode>;

} // namespace platform
