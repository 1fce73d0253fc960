/*
 * Shows a web address as plain text: make refuses what is not http(s) with a host, and loadView
 * puts the address in a wrapping label on a white root view.
 */
#include "platform/web/SFSafariViewController.hpp"

#include "platform/foundation/URL.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace platform {

bool isWebAddress(const std::string& url) {
    auto parsed = URL::parse(url);
    return parsed && (parsed->scheme() == "http" || parsed->scheme() == "https") && !parsed->host().empty();
}

std::shared_ptr<SFSafariViewController> SFSafariViewController::make(const std::string& url) {
    // Callers must expect null, for instance for a "mailto:" address.
    if (!isWebAddress(url)) {
        return nullptr;
    }
    return std::make_shared<SFSafariViewController>(url);
}

void SFSafariViewController::loadView() {
    auto root = std::make_shared<UIView>(UIScreen::main().bounds());
    root->setBackgroundColor(UIColor::white(1.0));
    // The height starts at 0 and sizeToFit sets it once the text is in; a 390-point screen leaves
    // 358 for the width.
    auto label = std::make_shared<UILabel>(CGRect{16, 48, root->bounds().width() - 32, 0});
    label->setText(url_);
    label->setNumberOfLines(0);
    label->sizeToFit();
    root->addSubview(label);
    setView(root);
}

} // namespace platform
