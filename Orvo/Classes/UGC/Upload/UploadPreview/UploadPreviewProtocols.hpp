#pragma once

#include "platform/uikit/Object.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

class UploadPreviewInteractorOutputProtocol;

// What the preview page draws and does. The presenter holds the page weakly.
class UploadPreviewViewProtocol : public virtual platform::Object {
public:
    ~UploadPreviewViewProtocol() override = default;

    // The picked video plays from its start (an address that does not parse plays nothing).
    virtual void playVideo(const std::optional<std::string>& url) = 0;
    // The video's length in seconds: the total time and the slider's range.
    virtual void drawLength(double seconds) = 0;
    // The title editor over the video, open or closed.
    virtual void drawEditor(bool open) = 0;
    virtual void drawTitle(const std::string& title) = 0;
    virtual void showSignInRequired() = 0;
    virtual void showTitleMissing() = 0;
    // The close button asks first.
    virtual void askToClose() = 0;
    // The preview closes and hands the file and title to the screen that asked for it.
    virtual void handOver(const std::string& url, const std::string& title) = 0;
    // The preview closes, handing nothing back.
    virtual void close() = 0;
};

// The preview asks the service for nothing: the upload is its opener's. The interactor holds the
// presenter weakly.
class UploadPreviewInteractorInputProtocol {
public:
    virtual ~UploadPreviewInteractorInputProtocol() = default;

    std::weak_ptr<UploadPreviewInteractorOutputProtocol> output;
};

// No answers come back to the preview.
class UploadPreviewInteractorOutputProtocol {
public:
    virtual ~UploadPreviewInteractorOutputProtocol() = default;
};

} // namespace orvo
