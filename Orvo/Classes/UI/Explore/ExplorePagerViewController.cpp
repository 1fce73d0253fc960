#include "Classes/UI/Explore/ExplorePagerViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"

namespace orvo {

ExplorePagerViewController::ExplorePagerViewController() : BaseViewController("ExplorePagerViewController") {
    registerTitledScreenNib(nibName(), "Explore");
}

std::shared_ptr<ExplorePagerViewController>
ExplorePagerViewController::instantiate(std::optional<std::int64_t> selectedGenreId,
                                        TypeAnalytic typeAnalytic) {
    auto screen = std::make_shared<ExplorePagerViewController>();
    screen->selectedGenreId = selectedGenreId;
    screen->typeAnalytic = typeAnalytic;
    return screen;
}

} // namespace orvo
