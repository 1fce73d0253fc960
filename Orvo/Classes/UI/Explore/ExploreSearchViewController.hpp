#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// The programme search screen.
class ExploreSearchViewController : public platform::UIViewController {
public:
    ExploreSearchViewController();

    std::optional<std::int64_t> genreId;
    std::string searchKeyword;
};

} // namespace orvo
