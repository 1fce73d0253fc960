#include "App/Upload/PopupUpload.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIWindow.hpp"

namespace orvo {

namespace {

constexpr double kCardWidth = 300;
constexpr double kCardHeight = 190;

std::shared_ptr<platform::UIButton> popupButton(const std::string& title, const std::string& identifier,
                                                platform::UIColor background) {
    auto button = std::make_shared<platform::UIButton>();
    button->setAccessibilityIdentifier(identifier);
    button->setTitle(title);
    button->setTitleColor(platform::UIColor::white());
    button->setBackgroundColor(background);
    return button;
}

} // namespace

PopupUpload::PopupUpload() : contentView(std::make_shared<platform::UIView>()) {
    contentView->setAccessibilityIdentifier(kIdentifier);
    contentView->setBackgroundColor(platform::UIColor(0, 0, 0, 0.6));
    auto card = std::make_shared<platform::UIView>();
    card->setAccessibilityIdentifier("popupUpload.card");
    card->setBackgroundColor(platform::UIColor(0.15, 0.15, 0.15, 1));
    card->layer()->setCornerRadius(12);
    auto title = std::make_shared<platform::UILabel>();
    title->setText("Upload your video");
    title->setTextColor(platform::UIColor::white());
    title->setFont(platform::UIFont::boldSystemFont(17));
    title->setTextAlignment(platform::NSTextAlignment::center);
    title->setFrame({0, 24, kCardWidth, 28});
    uploadingButton =
        popupButton("Upload Video", "popupUpload.upload", platform::UIColor::rgb255(250, 38, 47));
    uploadingButton->setFrame({24, 72, kCardWidth - 48, 40});
    closeButton = popupButton("Close", "popupUpload.close", platform::UIColor(0.3, 0.3, 0.3, 1));
    closeButton->setFrame({24, 124, kCardWidth - 48, 40});
    platform::WeakRef<PopupUpload> self = this;
    uploadingButton->addAction(platform::touchUpInside, [self](platform::UIControl&) {
        if (auto* popup = self.get())
            popup->uploadingTapped();
    });
    closeButton->addAction(platform::touchUpInside, [self](platform::UIControl&) {
        if (auto* popup = self.get())
            popup->closeUploadingTapped();
    });
    card->addSubview(title);
    card->addSubview(uploadingButton);
    card->addSubview(closeButton);
    contentView->addSubview(card);
}

void PopupUpload::show() {
    auto view = contentView;
    platform::RunLoop::main().async([view] {
        auto* window = platform::UIApplication::shared().keyWindow();
        if (!window)
            return;
        const auto frame = window->bounds();
        view->setFrame(frame);
        if (auto card = view->subviews().empty() ? nullptr : view->subviews().front())
            card->setFrame({(frame.size.width - kCardWidth) / 2, (frame.size.height - kCardHeight) / 2,
                            kCardWidth, kCardHeight});
        view->setAlpha(0);
        window->addSubview(view);
        platform::UIView::animate(0.5, 0, 1.0, 1.0, 0, [view] { view->setAlpha(1); });
    });
}

void PopupUpload::uploadingTapped() {
    if (auto* target = delegate.get())
        target->didTapUploading();
    contentView->removeFromSuperview();
}

void PopupUpload::closeUploadingTapped() {
    contentView->removeFromSuperview();
}

} // namespace orvo
