#include "Classes/UI/WebView/SmartWKWebViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"

namespace orvo {

SmartWKWebViewController::SmartWKWebViewController() : UIViewController("SmartWKWebViewController") {
    registerTitledScreenNib(nibName(), "Browser");
}

} // namespace orvo
