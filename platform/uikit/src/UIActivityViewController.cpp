/*
 * Presents a sheet that lists the shared items as text and reports how it was closed. The simulate
 * calls stand for the user's choice, and both go through finish, which dismisses the sheet and
 * then hands the outcome to the completion.
 */
#include "platform/uikit/UIActivityViewController.hpp"

#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace platform {

UIActivityViewController::UIActivityViewController(std::vector<std::string> activityItems)
    : items_(std::move(activityItems)) {
    setModalPresentationStyle(UIModalPresentationStyle::pageSheet);
}

void UIActivityViewController::simulateShare(const std::string& activityType) {
    finish(activityType, true);
}

void UIActivityViewController::simulateCancel() {
    finish(std::nullopt, false);
}

void UIActivityViewController::finish(std::optional<std::string> activityType, bool completed) {
    // The completion is copied into the closure, so it can run after the dismissal without
    // touching this controller.
    Completion completion = completion_;
    dismiss(true, [completion, activityType, completed] {
        if (completion)
            completion(activityType, completed);
    });
}

void UIActivityViewController::loadView() {
    auto root = std::make_shared<UIView>(UIScreen::main().bounds());
    root->setBackgroundColor(UIColor::white(0.95));
    auto label = std::make_shared<UILabel>(CGRect{16, 16, root->bounds().width() - 32, 0});
    std::string text;
    // Items are joined with line breaks, and zero lines lets the label grow to hold them when
    // sizeToFit runs.
    for (const auto& item : items_)
        text += (text.empty() ? "" : "\n") + item;
    label->setText(text);
    label->setNumberOfLines(0);
    label->sizeToFit();
    root->addSubview(label);
    setView(root);
}

} // namespace platform
