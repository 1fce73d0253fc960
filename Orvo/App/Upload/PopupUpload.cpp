/*
 * Wires the upload choice card to its delegate. The constructor builds the card and binds both
 * buttons; either tap takes the card off the window, and the upload button tells the delegate
 * first.
 */
#include "App/Upload/PopupUpload.hpp"

#include "App/Upload/PopupCard.hpp"

namespace orvo {

PopupUpload::PopupUpload() {
    auto popup = PopupCard::make(kIdentifier, "Upload your video", "Upload Video", "Close");
    contentView = popup.backdrop;
    uploadingButton = popup.actionButton;
    closeButton = popup.closeButton;
    // Weak, because the handlers live in buttons this object owns.
    platform::WeakRef<PopupUpload> self = this;
    uploadingButton->addAction(platform::touchUpInside, [self](platform::UIControl&) {
        if (auto* target = self.get())
            target->uploadingTapped();
    });
    closeButton->addAction(platform::touchUpInside, [self](platform::UIControl&) {
        if (auto* target = self.get())
            target->closeUploadingTapped();
    });
}

void PopupUpload::show() {
    showPopupCard(contentView);
}

void PopupUpload::uploadingTapped() {
    if (auto* target = delegate.get())
        target->didTapUploading();
    // Removal is immediate, with no queued turn.
    contentView->removeFromSuperview();
}

void PopupUpload::closeUploadingTapped() {
    contentView->removeFromSuperview();
}

} // namespace orvo
