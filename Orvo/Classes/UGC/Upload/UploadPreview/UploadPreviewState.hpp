#pragma once

#include "platform/media/CMTime.hpp"

#include <optional>
#include <string>

namespace orvo {

// What the preview knows: the picked file and its length, the title as typed (spaces count) and
// whether the title editor is open. Its presenter owns it; the page draws from it.
struct UploadPreviewState {
    std::optional<std::string> urlVideo;
    std::optional<platform::CMTime> duration;
    std::string title;
    bool editorOpen = false;
};

} // namespace orvo
