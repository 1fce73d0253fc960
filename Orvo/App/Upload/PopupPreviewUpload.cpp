/*
 * Wires the two-button confirmation card to its delegate. The constructor builds the card and ties
 * each button to a method; ending calls the delegate and then dismisses, closing only dismisses.
 * Showing and dismissing are both queued on the main loop, so neither takes effect before the
 * current turn ends.
 */
#include "App/Upload/PopupPreviewUpload.hpp"

#include "App/Upload/PopupCard.hpp"
#include "platform/foundation/RunLoop.hpp"

namespace orvo {

PopupPreviewUpload::PopupPreviewUpload() {
    auto popup = PopupCard::make(kIdentifier, "End the upload?", "End", "Continue");
    contentView = popup.backdrop;
    endButton = popup.actionButton;
    closeButton = popup.closeButton;
    // The buttons belong to this object and keep these handlers, so a strong capture would form an
    // ownership cycle.
    platform::WeakRef<PopupPreviewUpload> self = this;
    endButton->addAction(platform::touchUpInside, [self](platform::UIControl&) {
        if (auto* target = self.get())
            target->endProcessTapped();
    });
    closeButton->addAction(platform::touchUpInside, [self](platform::UIControl&) {
        if (auto* target = self.get())
            target->closeTapped();
    });
}

void PopupPreviewUpload::show() {
    showPopupCard(contentView);
}

void PopupPreviewUpload::dismiss() {
    // The queued block owns the view through this copy and never touches `this`.
    auto view = contentView;
    platform::RunLoop::main().async([view] {
        platform::UIView::animate(0.5, 0, 1.0, 1.0, 0, [view] { view->setAlpha(0); });
        view->removeFromSuperview();
    });
}

void PopupPreviewUpload::endProcessTapped() {
    // Without a delegate, ending still closes the pop-up.
    if (auto* target = delegate.get())
        target->endProcessPreviewUpload();
    dismiss();
}

void PopupPreviewUpload::closeTapped() {
    dismiss();
}

} // namespace orvo
