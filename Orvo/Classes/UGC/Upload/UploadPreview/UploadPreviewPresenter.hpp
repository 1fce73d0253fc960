#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/Upload/UploadPreview/UploadPreviewProtocols.hpp"
#include "Classes/UGC/Upload/UploadPreview/UploadPreviewState.hpp"

#include <string>

namespace orvo {

class UploadPreviewRouter;

// Decides what the preview of a picked video does: its length, the title editor, and whether
// "Upload" (or the video's end) hands the file over, asks for a sign-in or for a title. Holds the
// page weakly; owns interactor and router.
class UploadPreviewPresenter
    : public ModulePresenter<UploadPreviewViewProtocol, UploadPreviewInteractorInputProtocol,
                             UploadPreviewRouter>,
      public UploadPreviewInteractorOutputProtocol {
public:
    const UploadPreviewState& state() const { return state_; }
    // The file and its length; set before the view loads.
    void open(std::string urlVideo, platform::CMTime duration);

    // The video plays; a length that is a number sets the total and the slider.
    void viewDidLoad();
    void editorOpened();
    // The editor closed with `typed`: a title that is not empty is shown.
    void editorClosed(std::string typed);
    // A tap beside the editor closes it; the title shown stays.
    void backgroundTapped();
    // "Upload" or the video's end, with the title typed: a signed-out viewer is asked to sign in, an
    // empty title is asked for, else the file and title are handed over.
    void uploadTapped(std::string typed);
    void closeTapped();
    void closeConfirmed();

private:
    UploadPreviewState state_;
};

} // namespace orvo
