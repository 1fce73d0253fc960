#pragma once

#include "platform/foundation/URL.hpp"
#include "platform/media/CMTime.hpp"
#include "platform/uikit/Object.hpp"

#include <string>

namespace orvo {

// The upload pop-up's one choice: go on to the gallery.
class PopupUploadProtocol : public virtual platform::Object {
public:
    virtual ~PopupUploadProtocol() = default;
    virtual void didTapUploading() = 0;
};

// The gallery picker's two outcomes.
class UploadGaleryProtocol : public virtual platform::Object {
public:
    virtual ~UploadGaleryProtocol() = default;
    // No usable video was picked; the gallery has dismissed itself.
    virtual void didPickNoVideo() = 0;
    virtual void didSelectGaleryVideo(const platform::URL& fileURL, platform::CMTime duration) = 0;
};

// The preview's answer to its end confirmation: stop and close without handing anything back.
class PopupPreviewProtocol : public virtual platform::Object {
public:
    virtual ~PopupPreviewProtocol() = default;
    virtual void endProcessPreviewUpload() = 0;
};

// The preview's confirmation: upload this file under this title.
class UploadPreviewProtocol : public virtual platform::Object {
public:
    virtual ~UploadPreviewProtocol() = default;
    virtual void didConfirmUpload(const platform::URL& fileURL, const std::string& title) = 0;
};

} // namespace orvo
