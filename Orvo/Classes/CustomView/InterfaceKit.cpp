#include "Classes/CustomView/InterfaceKit.hpp"

#include "Classes/CustomView/DialogNibs.hpp"
#include "Classes/CustomView/PopUpNibs.hpp"
#include "Classes/CustomView/StateViewNibs.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIImageCatalogue.hpp"

namespace orvo {

void registerInterfaceKit() {
    registerDialogNibs();
    registerPopUpNibs();
    registerStateViewNibs();
    // Catalogue images the kit shows by name.
    const std::pair<const char*, platform::CGSize> images[] = {
        {"ic_sad_face", {72, 72}},
        {"ic_fail_alert", {64, 64}},
        {"ic_arrow_down", {14, 14}},
        {"ic_dropdown", {25, 25}},
    };
    for (const auto& [name, size] : images)
        if (!platform::UIImage::named(name))
            platform::UIImage::registerNamed(name, size);
    // The tab badge is a red dot: its name would not fit in it.
    if (!platform::UIImage::named("ic_badge_ZAP"))
        platform::registerFilledNamedImage("ic_badge_ZAP", {18, 18},
                                           platform::UIColor(250 / 255.0, 38 / 255.0, 47 / 255.0, 1));
}

} // namespace orvo
