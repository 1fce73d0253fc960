/*
 * Registers a maker of one bare view under a name; the screen's size is read when the maker runs,
 * not at registration, and a name already known keeps its nib.
 */
#include "ScreenKit/Base/PlainScreenNib.hpp"

#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>
#include <vector>

namespace orvo {

void registerPlainScreenNib(const std::string& nibName) {
    if (platform::UINib::exists(nibName)) {
        return;
    }
    platform::UINib::registerNib(nibName, [](platform::Object*) {
        return std::vector<std::shared_ptr<platform::UIView>>{
            std::make_shared<platform::UIView>(platform::UIScreen::main().bounds())};
    });
}

} // namespace orvo
