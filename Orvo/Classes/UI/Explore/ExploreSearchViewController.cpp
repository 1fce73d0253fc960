#include "Classes/UI/Explore/ExploreSearchViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"

namespace orvo {

ExploreSearchViewController::ExploreSearchViewController() : UIViewController("ExploreSearchViewController") {
    registerTitledScreenNib(nibName(), "Search");
}

} // namespace orvo
