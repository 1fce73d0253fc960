/*
 * Sets up the shared web page as its partner music kind.
 */
#include "Classes/UI/Trending/LibraryTempViewController.hpp"

namespace orvo {

LibraryTempViewController::LibraryTempViewController()
    : NewsWebPage(Kind::partnerMusic, "LibraryTempViewController") {}

} // namespace orvo
