#include "Classes/UI/Radio/FennoWebViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"

namespace orvo {

FennoWebViewController::FennoWebViewController() : UIViewController("FennoWebViewController") {
    registerTitledScreenNib(nibName(), "Radio+");
}

void FennoWebViewController::loadRadioPage(const std::string& url) {
    loadedURL_ = url;
}

} // namespace orvo
