/*
 * Registers the titled screen layout under this controller's own nib name as it is constructed.
 */
#include "Classes/UI/WebView/LibraryTempViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"

namespace orvo {

LibraryTempViewController::LibraryTempViewController() : UIViewController("LibraryTempViewController") {
    registerTitledScreenNib(nibName(), "ROZUDU");
}

} // namespace orvo
