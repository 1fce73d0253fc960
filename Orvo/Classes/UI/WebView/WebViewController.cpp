#include "Classes/UI/WebView/WebViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"

namespace orvo {

WebViewController::WebViewController() : UIViewController("WebViewController") {
    registerTitledScreenNib(nibName(), "Web");
}

} // namespace orvo
