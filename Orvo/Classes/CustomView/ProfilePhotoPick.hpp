#pragma once

#include "Classes/CustomView/ImagePickerManager.hpp"
#include "platform/uikit/Object.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

// The profile editors' new photo: the "Choose Image" sheet over the editor, then the cropped
// picture, which the editor uploads as JPEG at quality 0.3.
class ProfilePhotoPick {
public:
    static constexpr double kJpegQuality = 0.3;

    // Opens the sheet over `screen`; the picked picture goes to `picked` while the screen is
    // there. A cancelled pick tells nothing.
    template <class Screen> static void start(Screen& screen, void (Screen::*picked)(platform::UIImagePtr)) {
        platform::WeakRef<Screen> self(&screen);
        std::make_shared<ImagePickerManager>()->pickImage(
            std::static_pointer_cast<platform::UIViewController>(screen.shared_from_this()),
            [self, picked](platform::UIImagePtr image) {
                if (auto* editor = self.get()) {
                    (editor->*picked)(std::move(image));
                }
            });
    }

    // What goes up for a picked picture: its JPEG, or nothing for no picture or one that does
    // not encode.
    static std::optional<std::string> upload(const platform::UIImagePtr& image);
};

} // namespace orvo
