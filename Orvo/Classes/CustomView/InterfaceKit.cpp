#include "Classes/CustomView/InterfaceKit.hpp"

#include "Classes/CustomView/DialogNibs.hpp"
#include "Classes/CustomView/PopUpNibs.hpp"
#include "Classes/CustomView/StateViewNibs.hpp"
#include "platform/uikit/UIImage.hpp"

namespace orvo {

void registerInterfaceKit() {
    registerDialogNibs();
    registerPopUpNibs();
    registerStateViewNibs();
    // Catalogue images the kit shows by name.
    const std::pair<const char*, platform::CGSize> images[] = {
        {"ic_sad_face", {72, 72}},   {"ic_fail_alert", {64, 64}}, {"ic_badge_ZAP", {18, 18}},
        {"ic_arrow_down", {14, 14}}, {"ic_dropdown", {25, 25}},
    };
    for (const auto& [name, size] : images)
        if (!platform::UIImage::named(name))
            platform::UIImage::registerNamed(name, size);
}

} // namespace orvo
