/*
 * Keeps one process-wide list of input modes, created with "en-US" on first use and put back to
 * that by a registered reset. Setting languages refills the same vector, so references from
 * activeInputModes see the change, while iterators into it become invalid.
 */
#include "platform/uikit/UITextInputMode.hpp"
#include "platform/foundation/SharedReset.hpp"

namespace platform {
namespace {

std::vector<std::shared_ptr<const UITextInputMode>>& modes() {
    static std::vector<std::shared_ptr<const UITextInputMode>> active{
        std::make_shared<UITextInputMode>("en-US")};
    [[maybe_unused]] static const bool resets =
        resetWithMainLoop([] { UITextInputMode::setActiveInputModes({"en-US"}); });
    return active;
}

} // namespace

const std::vector<std::shared_ptr<const UITextInputMode>>& UITextInputMode::activeInputModes() {
    return modes();
}

void UITextInputMode::setActiveInputModes(std::vector<std::string> primaryLanguages) {
    modes().clear();
    for (auto& language : primaryLanguages)
        modes().push_back(std::make_shared<UITextInputMode>(std::move(language)));
}

} // namespace platform
